// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "core/algorithm.h"
#include "sample_visitor.h"
#include "scripted_http_server.h"
#include "service/health_api.h"
#include "settings/app_settings.h"
#include "settings_reset.h"
#include "ui/visitor/home_screen_state.h"
#include "ui/visitor/remote_scoring.h"
#include "ui/widgets/translations.h"
#include "warning_guard.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace zelvar;

namespace {

// Drives a HomeScreenState directly, with no screen around it, and checks what it then holds:
// result, findings, answers, field texts, busy flag and error. A test that needs a server address
// or an answer mode sets it in the shared AppSettings, then makes a Form, edits it and reads the
// state back. Without a server address the score is there as soon as the edit returns; with the
// address of a ScriptedHttpServer it comes through the event loop, so those tests wait with QTRY
// macros. Settings outlive a test, so they are reset around each one.
const QByteArray remoteResult = R"({"practices":6,"zelvar":33.3,"potential":31.0,"add_years":4.4,)"
                                R"("pot_add_years":6.7,"recommendations":["weight"]})";

// A state as the screen makes it, with a short wait before a remote computation: only the
// test of the wait itself waits the real 800 ms.
struct Form
{
    // Both times are set before a test's first edit, since that edit can already start the wait.
    Form()
    {
        state->remote().setDebounce(std::chrono::milliseconds(20));
        state->remote().setSpacing(std::chrono::milliseconds(0));
    }

    // Held by pointer, so the const helpers below can still edit the state: the constness of Form
    // does not reach through it.
    std::unique_ptr<HomeScreenState> state = std::make_unique<HomeScreenState>();

    void type(FormField field, const QString& text) const { state->onPersonalEdit(field, text); }

    // The man of fifty: 90 kg, 180 cm, body fat 28, codes 2 2 2 3 1 2.
    void fillManOfFifty(const QString& fat = QStringLiteral("28")) const
    {
        // Works on a copy of the sample, so only the body fat differs from the standard man; an
        // empty text leaves that field out.
        SampleVisitor visitor = manOfFifty();
        visitor.fat = fat;
        fill(*state, visitor);
    }
};

} // namespace

// QtTest calls the private slots by name: init and cleanup run around each test and each data row,
// and a slot ending in _data fills the table for its namesake.
class TestHomeScreenState : public QObject
{
    Q_OBJECT

private slots:
    // Holds for the whole run; disposalDuringRequest counts on it to turn a warning into a
    // failure.
    void initTestCase() { failOnWarnings(); }
    void init();
    void cleanup();

    void nothingIsComputedAtStart();
    void incompleteFormGivesNoResult();
    void completeFormScoresLocally_data();
    void completeFormScoresLocally();
    void findingsBlockTheResult();
    void blankServerAddressStaysLocal();
    void refreshRequestsAreCoalesced();
    void clearAllEmptiesEverything();
    void typedQuantitySelectsOption();
    void optionWritesCanonicalText();
    void modeChangeRewritesTexts();
    void sexFieldFollowsTheAnswer();

    void remoteWaitsThenSendsOnce();
    void remoteResultAndErrors_data();
    void remoteResultAndErrors();
    void remoteFailureKeepsResultUntilIncomplete();
    void staleOutcomeIsDropped_data();
    void staleOutcomeIsDropped();
    void disposalDuringRequest();
};

// The tests that set no server address expect local scoring, so an address left by an earlier test
// would break them.
void TestHomeScreenState::init()
{
    resetSettings();
}

// Resets once more afterwards, so that the last test leaves no settings behind either.
void TestHomeScreenState::cleanup()
{
    init();
}

void TestHomeScreenState::nothingIsComputedAtStart()
{
    Form form;
    QVERIFY(!form.state->result());
    QVERIFY(form.state->issues().empty());
    QVERIFY(!form.state->busy());
    QVERIFY(!form.state->error());
}

// Covers both ways to be incomplete: a form just begun, and a complete one that loses an answer,
// whose result must go within the same call.
void TestHomeScreenState::incompleteFormGivesNoResult()
{
    Form form;
    form.type(FormField::name, QStringLiteral("Ala"));
    QVERIFY(!form.state->result());
    QVERIFY(form.state->issues().empty());

    form.fillManOfFifty();
    QVERIFY(form.state->result());
    form.state->onAnswerInput(Habit::sleep, QString()); // emptied answer field
    QVERIFY(!form.state->answer(Habit::sleep));
    QVERIFY(!form.state->result());
}

// The body fat moves the score from 49.2 to 49.1, which tells whether it was used: "." must score
// 49.2, as an empty field does. The last two rows spell 90 as "90,0" and "90." and must score as
// plain "90" does.
void TestHomeScreenState::completeFormScoresLocally_data()
{
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("fat");
    QTest::addColumn<double>("zelvar");

    QTest::newRow("with body fat") << QStringLiteral("90") << QStringLiteral("28") << 49.1;
    QTest::newRow("no body fat") << QStringLiteral("90") << QString() << 49.2;
    QTest::newRow("unreadable body fat counts as none")
        << QStringLiteral("90") << QStringLiteral(".") << 49.2;
    QTest::newRow("decimal comma") << QStringLiteral("90,0") << QString() << 49.2;
    QTest::newRow("trailing point") << QStringLiteral("90.") << QString() << 49.2;
}

void TestHomeScreenState::completeFormScoresLocally()
{
    QFETCH(QString, weight);
    QFETCH(QString, fat);
    QFETCH(double, zelvar);
    Form form;
    form.fillManOfFifty(fat);
    // Typed over the 90 that the filling wrote, so the row's own spelling is the last edit scored.
    // The result is read without running the event loop: local scoring finishes inside the call.
    form.type(FormField::weight, weight);
    QVERIFY(form.state->result());
    QCOMPARE(form.state->result()->zelvar, zelvar);
    QVERIFY(!form.state->busy());
}

void TestHomeScreenState::findingsBlockTheResult()
{
    Form form;
    form.fillManOfFifty();
    // The form stays complete here; it is the finding alone, for an age of 3, that takes the
    // result away.
    form.type(FormField::age, QStringLiteral("3"));
    QVERIFY(!form.state->result());
    QCOMPARE(form.state->issues().size(), std::size_t{1});
    QCOMPARE(form.state->issues().front().field, std::string("age"));

    // Findings show for what is present even before the form is complete.
    form.state->clearAll();
    form.type(FormField::weight, QStringLiteral("500"));
    QCOMPARE(form.state->issues().size(), std::size_t{1});

    // A value in range removes the finding at once, though the form still holds nothing but a
    // weight.
    form.type(FormField::weight, QStringLiteral("80"));
    QVERIFY(form.state->issues().empty());
}

void TestHomeScreenState::blankServerAddressStaysLocal()
{
    // Three spaces must count as no address. Taken as one, they would leave the form busy and
    // without a result right after filling.
    AppSettings::instance().setServerUrl(QStringLiteral("   "));
    Form form;
    form.fillManOfFifty();
    QVERIFY(form.state->result());
    QVERIFY(!form.state->busy());
}

void TestHomeScreenState::refreshRequestsAreCoalesced()
{
    Form form;
    QSignalSpy changed(form.state.get(), &HomeScreenState::changed);
    form.fillManOfFifty();
    QCOMPARE(changed.count(), 0); // nothing redrawn inside the calls
    QTRY_COMPARE(changed.count(), 1);
    // QTRY_COMPARE returns at the first signal; another turn of the event loop lets a surplus one
    // show itself.
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), 1);
}

void TestHomeScreenState::clearAllEmptiesEverything()
{
    Form form;
    form.fillManOfFifty();
    // Gives the sex field a typed text. It is the 1 in the sum below, beside five personal fields
    // and six answers: 12 signals in all.
    form.state->onPlecInput(QStringLiteral("m"));
    // Made after the filling, so the texts written there are not counted.
    QSignalSpy rewritten(form.state.get(), &HomeScreenState::textRewritten);
    form.state->clearAll();
    for (std::size_t i = 0; i < formFieldCount; ++i)
        QVERIFY2(form.state->text(static_cast<FormField>(i)).isEmpty(), qPrintable(QString::number(i)));
    // Each field that held text is told at once, so the screen empties it.
    QCOMPARE(rewritten.count(), 5 + 1 + 6);
    QVERIFY(!form.state->plec());
    for (const Habit q : allHabits)
        QVERIFY(!form.state->answer(q));
    QVERIFY(!form.state->result());
    QVERIFY(form.state->issues().empty());
    QVERIFY(!form.state->busy());
}

void TestHomeScreenState::typedQuantitySelectsOption()
{
    AppSettings::instance().setDisplayMode(DisplayMode::zKalkulatorami);
    Form form;
    // In this mode the field takes a quantity: 8 hours select option 3, and the text must not turn
    // into that option's own "7".
    form.state->onSenInput(QStringLiteral("8"));
    QCOMPARE(form.state->answer(Habit::sleep), std::optional<qint64>(3));
    QCOMPARE(form.state->text(answerFieldOf(Habit::sleep)), QStringLiteral("8")); // kept as typed

    form.state->onPalenieInput(QStringLiteral("X"));
    QCOMPARE(form.state->answer(Habit::smoking), std::optional<qint64>(2));
    // "x1" is neither the mark nor a number, so the answer 2 chosen just before is dropped instead
    // of kept.
    form.state->onPalenieInput(QStringLiteral("x1"));
    QVERIFY(!form.state->answer(Habit::smoking));

    // In this mode the field takes the option's code itself, so "3" gives 3; a 5 is no code for
    // sleep and leaves that question without an answer.
    AppSettings::instance().setDisplayMode(DisplayMode::klasyczny);
    form.state->onSniadanieInput(QStringLiteral("3"));
    QCOMPARE(form.state->answer(Habit::breakfast), std::optional<qint64>(3));
    form.state->onSenInput(QStringLiteral("5"));
    QVERIFY(!form.state->answer(Habit::sleep));
}

void TestHomeScreenState::optionWritesCanonicalText()
{
    AppSettings::instance().setDisplayMode(DisplayMode::zKalkulatorami);
    Form form;
    // Option 3 covers more than one quantity, since a typed 8 selects it too; choosing the option
    // writes its one fixed text, "7".
    form.state->setSen(3);
    QCOMPARE(form.state->text(answerFieldOf(Habit::sleep)), QStringLiteral("7"));
    // Even in the standard mode, where no field shows, the texts keep in step.
    AppSettings::instance().setDisplayMode(DisplayMode::standardowy);
    form.state->setAlkohol(4);
    QCOMPARE(form.state->text(answerFieldOf(Habit::alcohol)), QStringLiteral("15"));
}

void TestHomeScreenState::modeChangeRewritesTexts()
{
    AppSettings::instance().setDisplayMode(DisplayMode::zKalkulatorami);
    Form form;
    form.state->onSenInput(QStringLiteral("8"));
    form.state->setPrzekaski(1);
    form.state->onPalenieInput(QStringLiteral("x"));
    form.state->setPlec(QStringLiteral("K"));
    // The refresh asked for by the edits above is still queued, as the event loop has not run. The
    // mode change joins it, so one signal covers both.
    QSignalSpy changed(form.state.get(), &HomeScreenState::changed);

    AppSettings::instance().setDisplayMode(DisplayMode::klasyczny);
    QCOMPARE(form.state->text(answerFieldOf(Habit::sleep)), QStringLiteral("3"));
    QCOMPARE(form.state->text(answerFieldOf(Habit::snacking)), QStringLiteral("1"));
    QCOMPARE(form.state->text(answerFieldOf(Habit::smoking)), QStringLiteral("2"));
    QCOMPARE(form.state->text(FormField::sex), QStringLiteral("K"));
    QTRY_COMPARE(changed.count(), 1);

    // The texts are written anew from the answers, so what was typed is lost: "8" became code 3,
    // and code 3 comes back as "7". The mark "x" survives, because code 2 is written as "x".
    AppSettings::instance().setDisplayMode(DisplayMode::zKalkulatorami);
    QCOMPARE(form.state->text(answerFieldOf(Habit::sleep)), QStringLiteral("7"));
    QCOMPARE(form.state->text(answerFieldOf(Habit::snacking)), QStringLiteral("2"));
    QCOMPARE(form.state->text(answerFieldOf(Habit::smoking)), QStringLiteral("x"));
}

void TestHomeScreenState::sexFieldFollowsTheAnswer()
{
    Form form;
    form.state->setPlec(QStringLiteral("K"));
    QCOMPARE(form.state->text(FormField::sex), QStringLiteral("K"));

    form.state->onPlecInput(QStringLiteral("f"));
    form.state->setPlec(QStringLiteral("K")); // "f" already stands for K: kept as typed
    QCOMPARE(form.state->text(FormField::sex), QStringLiteral("f"));

    // M is not what "f" stands for, so this time the typed text is replaced.
    form.state->setPlec(QStringLiteral("M"));
    QCOMPARE(form.state->text(FormField::sex), QStringLiteral("M"));
    form.state->setPlec(std::nullopt);
    QCOMPARE(form.state->text(FormField::sex), QString());
}

void TestHomeScreenState::remoteWaitsThenSendsOnce()
{
    ScriptedHttpServer server;
    server.respond(200, "application/json", remoteResult);
    AppSettings::instance().setServerUrl(server.baseUrl());
    Form form;
    form.state->remote().setDebounce(RemoteScoring::defaultDebounce); // the real wait, once
    form.fillManOfFifty();
    // Busy from the edit on, while the wait still runs and before anything is sent.
    QVERIFY(form.state->busy());
    QVERIFY(!form.state->result());
    // Changes in quick succession restart the wait: still one request for the last state.
    form.type(FormField::name, QStringLiteral("Janek"));
    QElapsedTimer sinceLastChange; // started first, so it can only overstate the wait
    sinceLastChange.start();
    form.type(FormField::weight, QStringLiteral("91"));
    QCOMPARE(server.requests().size(), 0);

    // Made before the event loop runs again, so the request cannot slip past it.
    QSignalSpy received(&server, &ScriptedHttpServer::requestReceived);
    QTRY_COMPARE(received.count(), 1);
    QVERIFY2(sinceLastChange.elapsed() >= RemoteScoring::defaultDebounce.count(),
             qPrintable(QString::number(sinceLastChange.elapsed())));
    // The server has the request by now, but the reply still has to travel back and be read.
    QTRY_VERIFY(form.state->result());
    QCOMPARE(server.requests().size(), 1);
    // 91 was the last edit, so the single request carries the final state and not the 90 of the
    // filling.
    QVERIFY(server.lastRequestBody().contains(R"("weight":91.0)"));
    // 33.3 is the scripted reply's figure; the same man scores about 49 locally, so a local result
    // cannot pass for it.
    QCOMPARE(form.state->result()->zelvar, 33.3);
    QVERIFY(!form.state->busy());
    QVERIFY(!form.state->error());
}

// A 429 gets the program's own text, a 500 shows the message from its body, and a 200 whose body
// is no JSON object counts as a failed connection.
void TestHomeScreenState::remoteResultAndErrors_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("error");
    QTest::newRow("429") << 429 << QByteArray() << QStringLiteral("Za szybko — limit 1 req/sek");
    QTest::newRow("500 with message")
        << 500 << QByteArray(R"({"message":"Awaria"})") << QStringLiteral("Awaria");
    QTest::newRow("unusable result") << 200 << QByteArray("[]")
                                     << QStringLiteral("Błąd połączenia: nieprawidłowa odpowiedź serwera: "
                                                       "treść nie jest obiektem JSON");
}

void TestHomeScreenState::remoteResultAndErrors()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, error);
    ScriptedHttpServer server;
    server.respond(status, "application/json", body);
    AppSettings::instance().setServerUrl(server.baseUrl());
    Form form;
    form.fillManOfFifty();
    QTRY_VERIFY(form.state->error());
    QCOMPARE(translated(*form.state->error()), error);
    QVERIFY(!form.state->busy());
}

void TestHomeScreenState::remoteFailureKeepsResultUntilIncomplete()
{
    ScriptedHttpServer server;
    server.respond(200, "application/json", remoteResult);
    AppSettings::instance().setServerUrl(server.baseUrl());
    Form form;
    form.fillManOfFifty();
    QTRY_VERIFY(form.state->result());

    quint16 closedPort = 0;
    {
        // Lives just long enough to lend its port: once it is destroyed nothing of the test
        // listens there, so the connection fails.
        ScriptedHttpServer gone;
        closedPort = gone.port();
    }
    AppSettings::instance().setServerUrl(QStringLiteral("http://127.0.0.1:%1").arg(closedPort));
    QVERIFY(form.state->busy()); // the new address recomputes at once
    QTRY_VERIFY(form.state->error());
    QVERIFY(translated(*form.state->error()).startsWith(QStringLiteral("Błąd połączenia: ")));
    QCOMPARE(form.state->result()->zelvar, 33.3); // the earlier result stays

    // An emptied required field takes away both the error and the result that had outlived the
    // failure.
    form.type(FormField::age, QString());
    QVERIFY(!form.state->error());
    QVERIFY(!form.state->result());
}

void TestHomeScreenState::staleOutcomeIsDropped_data()
{
    QTest::addColumn<bool>("clear");
    QTest::newRow("after clearing") << true;
    QTest::newRow("after a change to an incomplete form") << false;
}

// A reply that was asked for by an earlier visitor must not land on the form of the next one.
void TestHomeScreenState::staleOutcomeIsDropped()
{
    QFETCH(bool, clear);
    ScriptedHttpServer server;
    server.respond(200, "application/json", remoteResult);
    // The request arrives but its reply is held, so the form can change while the request is under
    // way.
    server.holdReplies();
    QSignalSpy received(&server, &ScriptedHttpServer::requestReceived);
    AppSettings::instance().setServerUrl(server.baseUrl());
    Form form;
    form.fillManOfFifty();
    QTRY_COMPARE(received.count(), 1);

    if (clear)
        form.state->clearAll();
    else
        form.type(FormField::height, QString());
    QVERIFY(!form.state->busy());
    // The clearing's own refresh, before anything is watched.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();

    // Watches only from here, when the form's own refresh is over: a signal counted now could come
    // only from the late reply.
    QSignalSpy changed(form.state.get(), &HomeScreenState::changed);
    server.release();
    // Let the reply arrive and be handled; nothing may change.
    QTRY_VERIFY_WITH_TIMEOUT(form.state->remote().findChildren<HealthApi*>().isEmpty(), 3000);
    QVERIFY(!form.state->result());
    QVERIFY(!form.state->error());
    QVERIFY(!form.state->busy());
    QCOMPARE(changed.count(), 0);
}

void TestHomeScreenState::disposalDuringRequest()
{
    ScriptedHttpServer server;
    // With no answer coming, the request is still open when the state is destroyed.
    server.staySilent();
    QSignalSpy received(&server, &ScriptedHttpServer::requestReceived);
    AppSettings::instance().setServerUrl(server.baseUrl());
    auto form = std::make_unique<Form>();
    form->fillManOfFifty();
    QTRY_COMPARE(received.count(), 1);
    const QList<HealthApi*> clients = form->state->remote().findChildren<HealthApi*>();
    QCOMPARE(clients.size(), 1);
    // A QPointer turns null when its object is deleted, so it can be asked about the client
    // afterwards without touching freed memory.
    const QPointer<HealthApi> client = clients.constFirst();
    form.reset(); // no crash, no warning (which fails the test); the client goes with the state
    // Gives events still queued a chance to run after the state is gone.
    QCoreApplication::processEvents();
    QVERIFY(client.isNull());
}

// The Q_OBJECT class is defined in this .cpp, so the moc output has to be included after it.
QTEST_MAIN(TestHomeScreenState)
#include "tst_home_screen_state.moc"

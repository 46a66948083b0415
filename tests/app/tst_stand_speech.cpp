// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
// A stand that speaks, as a visitor who cannot see meets it: speech turned on without sight and
// never left by accident, the whole questionnaire by touch (swipes and double taps) or by keys
// alone, in each language, hearing each step, each answer, each number with its unit, what is
// wrong and the result only when asked for; the idle prompt; nothing of it left for the next
// visitor. The voice is a recording stand-in: the test knows only what it says.
#include "app/idle_banner.h"
#include "app/idle_watcher.h"
#include "app/zelvar_app.h"
#include "core/algorithm.h"
#include "heard_spelled.h"
#include "recording_speech.h"
#include "sample_visitor.h"
#include "settings_reset.h"
#include "stand_window.h"
#include "ui/entry/question_table.h"
#include "ui/result/card_actions.h"
#include "ui/result/phone_code.h"
#include "ui/result/result_texts.h"
#include "ui/stand/control_reader.h"
#include "ui/stand/speech_guide.h"
#include "ui/stand/spoken_text.h"
#include "ui/stand/stand_flow.h"
#include "ui/stand/touch_explorer.h"
#include "ui/visitor/form_field.h"
#include "ui/visitor/home_screen_state.h"
#include "ui/widgets/keypad.h"
#include "ui/widgets/translations.h"

#include <memory>
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QPointingDevice>
#include <QTest>
#include <QWindow>

using namespace zelvar;
using namespace std::chrono_literals;

namespace {

QString text(const char* context, const char* source)
{
    return QCoreApplication::translate(context, source);
}

QString guideSaysIn(Language language, const char* source)
{
    return translatedIn(language, "zelvar::SpokenText", source);
}

QString guideSays(const char* source, int count = -1)
{
    return QCoreApplication::translate("zelvar::SpeechGuide", source, nullptr, count);
}

// What the voice says of a text the screen shows, to the visitor the walks take (a man).
QString said(const QString& shown)
{
    return spoken::text(shown, currentLanguage(), spoken::Sex::male);
}

// Everything heard, through espeak-ng's own phonemes in the voice it was said in: no unit, sign,
// slash or letter spelled, no script in a voice that spells it.
void nothingHeardSpelled(const RecordingSpeech& ears)
{
    for (const RecordingSpeech::Heard& heard : ears.heard) {
        const std::optional<Language> language = languageFromCode(heard.language);
        QVERIFY(language);
        const QStringList spelled = spelledIn(heard.text, *language);
        QVERIFY2(spelled.isEmpty(), qPrintable(heard.language + u' ' + heard.text +
                                               QStringLiteral(" — spelled: ") + spelled.join(u' ')));
        QVERIFY2(!heard.text.contains(u'/'), qPrintable(heard.text));
    }
}

// One touch screen for the whole run: Qt keeps each device registered until it is deleted.
QPointingDevice* theTouchScreen()
{
    static const std::unique_ptr<QPointingDevice> device(QTest::createTouchDevice());
    return device.get();
}

// A visitor who cannot see: a finger anywhere on the screen, or the keys, and their ears. The
// finger sends touch events, or the mouse events many touch screens send instead.
struct BlindVisitor
{
    explicit BlindVisitor(QSize screen, Language start = Language::pl, bool touch = false)
        : stand(screen, start), touchScreen(touch ? theTouchScreen() : nullptr)
    {
        auto voice = std::make_unique<RecordingSpeech>();
        ears = voice.get();
        stand.flow()->setSpeech(std::move(voice));
        guide()->explorer()->setHoldTime(100);
        // A quicker finger than a person's, so that the walks take seconds, not minutes.
        guide()->explorer()->setDoubleTapTime(doubleTapMs);
    }

    [[nodiscard]] SpeechGuide* guide() const { return stand.flow()->speechGuide(); }
    // What a sighted helper beside the visitor sees, saved when ZELVAR_SPEECH_SHOTS names a folder.
    void shoot(const QString& name) const
    {
        const QString folder = qEnvironmentVariable("ZELVAR_SPEECH_SHOTS");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        QCoreApplication::processEvents();
        stand.window->grab().save(folder + u'/' +
                                  QString::fromUtf8(QTest::currentDataTag()).replace(u' ', u'_') + u'-' +
                                  name + QStringLiteral(".png"));
    }
    [[nodiscard]] QWindow* handle() const { return stand.window->windowHandle(); }
    [[nodiscard]] QPoint middle() const { return stand.window->rect().center(); }
    [[nodiscard]] QString heard(std::size_t from = 0) const { return ears->since(from); }
    // The last few things said, for a failure's message.
    [[nodiscard]] QString lately() const
    {
        return ears->since(ears->heard.size() > 8 ? ears->heard.size() - 8 : 0);
    }

    void down(QPoint at) const
    {
        if (touchScreen)
            QTest::touchEvent(handle(), touchScreen).press(0, at, handle());
        else
            QTest::mousePress(handle(), Qt::LeftButton, {}, at);
    }
    void moveTo(QPoint at) const
    {
        if (touchScreen)
            QTest::touchEvent(handle(), touchScreen).move(0, at, handle());
        else
            QTest::mouseMove(handle(), at);
    }
    void up(QPoint at) const
    {
        if (touchScreen)
            QTest::touchEvent(handle(), touchScreen).release(0, at, handle());
        else
            QTest::mouseRelease(handle(), Qt::LeftButton, {}, at);
    }
    void tapAt(QPoint at) const
    {
        down(at);
        up(at);
        QCoreApplication::processEvents();
        QTest::qWait(doubleTapMs + 20);
    }
    void hold()
    {
        down(middle());
        QTest::qWait(200);
        up(middle());
        QTest::qWait(doubleTapMs + 20);
    }
    void doubleTap()
    {
        down(middle());
        up(middle());
        QTest::qWait(50);
        down(middle());
        up(middle());
        QCoreApplication::processEvents();
        // Past the double tap's time, so that the next touch is one of its own.
        QTest::qWait(doubleTapMs + 20);
    }
    void swipe(int direction)
    {
        const QPoint from = middle();
        const QPoint to = from + QPoint(direction * stand.window->width() / 4, 0);
        down(from);
        moveTo((from + to) / 2);
        moveTo(to);
        up(to);
        QCoreApplication::processEvents();
    }
    // Swipes on until the voice says what the visitor is looking for.
    bool swipeTo(const QString& wanted)
    {
        for (int i = 0; i < 150; ++i) {
            swipe(1);
            if (ears->lastText().contains(wanted))
                return true;
        }
        return false;
    }
    bool tabTo(const QString& wanted)
    {
        for (int i = 0; i < 150; ++i) {
            const std::size_t before = ears->heard.size();
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : stand.window.get(),
                            Qt::Key_Tab);
            // What one press said, in one voice or several.
            if (ears->since(before).contains(wanted))
                return true;
        }
        return false;
    }
    void key(Qt::Key key, const QString& text = {})
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : stand.window.get();
        QTest::keyClick(target, key);
        Q_UNUSED(text);
        QCoreApplication::processEvents();
    }
    void typeDigits(const QString& digits)
    {
        for (const QChar digit : digits) {
            QWidget* target = QApplication::focusWidget();
            QVERIFY(target);
            QTest::keyClick(target, digit.toLatin1());
            QCoreApplication::processEvents();
        }
    }

    static constexpr int doubleTapMs = 250;
    StandWindow stand;
    QPointingDevice* touchScreen;
    RecordingSpeech* ears = nullptr;
};

// The answers of the visitor the walks take: 47, a man, 92 kg, 181 cm, the last answer of each
// habit.
ZelvarResult expectedResult(const HomeScreenState& state)
{
    ZelvarInput input{.age = 47, .sex = "M", .weight = 92.0, .height = 181.0};
    for (const Habit habit : allHabits)
        input.*answerField(habit) = *state.answer(habit);
    return zelvarStrict(input);
}

} // namespace

class TestStandSpeech : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepareAppTest(); }
    void init() { resetSettings(); }
    void turnedOnWithoutSight_data();
    void turnedOnWithoutSight();
    void aSightedVisitorLeavesAtOnce();
    void aBlindVisitorDoesNotLeaveByAccident();
    void byTouchAlone_data();
    void byTouchAlone();
    void byKeysAlone_data();
    void byKeysAlone();
    void theLanguagesAreSaidInTheirOwnVoice();
    void errorsAreSaidWithTheirField();
    void theIdlePromptIsSaid();
    void speechEndsWithTheVisitor_data();
    void speechEndsWithTheVisitor();
};

void TestStandSpeech::turnedOnWithoutSight_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<Language>("start");
    for (const Language start : allLanguages) {
        for (const char* how : {"held", "held, touch events", "key", "button"})
            QTest::addRow("%s, %s", how, qPrintable(languageCode(start)))
                << QString::fromLatin1(how) << start;
    }
}

// On the start screen a finger held still, any key or the speaker button: then how to choose the
// language, in each language in its own voice, the stand's own first.
void TestStandSpeech::turnedOnWithoutSight()
{
    QFETCH(QString, how);
    QFETCH(Language, start);
    BlindVisitor visitor({1366, 768}, start, how.contains(u"touch"));
    QVERIFY(!visitor.guide()->isOn());
    QVERIFY(!visitor.stand.find(QStringLiteral("speechBar")));
    if (how.startsWith(u"held"))
        visitor.hold();
    else if (how == u"key")
        visitor.key(Qt::Key_5);
    else
        visitor.stand.tap(visitor.stand.find(QStringLiteral("speechOnButton")));
    QTRY_VERIFY(visitor.guide()->isOn());
    QVERIFY(visitor.stand.find(QStringLiteral("speechBar")));
    QCOMPARE(visitor.stand.flow()->step(), 0); // nothing else was done with the touch or the key
    visitor.shoot(QStringLiteral("start"));
    // The bar takes the speaker button's room, which has nothing left to do (the screens looked at
    // in each language at 1366 x 768: the start page's texts whole).
    QVERIFY(!visitor.stand.find(QStringLiteral("speechOnButton")));
    const auto& heard = visitor.ears->heard;
    QVERIFY(heard.size() >= 4);
    QCOMPARE(heard[0].language, languageCode(start));
    QStringList languages;
    for (std::size_t i = 0; i < 3; ++i) {
        languages << heard[i].language;
        const auto language = languageFromCode(heard[i].language);
        QVERIFY(language);
        QCOMPARE(heard[i].text,
                 translatedIn(*language, "zelvar::SpeechGuide",
                              "Mówię po polsku. Dotknij przycisku Polski i stuknij dwukrotnie, albo "
                              "naciskaj Tab, aż usłyszysz „Polski”, a potem Enter."));
    }
    languages.sort();
    QCOMPARE(languages, (QStringList{QStringLiteral("en"), QStringLiteral("pl"), QStringLiteral("uk")}));

    // Read along with the arrows, the start page's promise in the other two languages is said in
    // their own voices.
    const std::size_t reading = heard.size();
    for (int i = 0; i < 8; ++i)
        visitor.key(Qt::Key_Down);
    QStringList promises;
    for (std::size_t i = reading; i < heard.size(); ++i) {
        if (heard[i].language != languageCode(start) && heard[i].text.size() > 60)
            promises << heard[i].language;
    }
    promises.sort();
    QCOMPARE(promises.size(), 2);
    QVERIFY(!promises.contains(languageCode(start)));
}

// Started by chance, by someone who can see: one plain tap on "Wyłącz czytanie" ends it.
void TestStandSpeech::aSightedVisitorLeavesAtOnce()
{
    BlindVisitor visitor({1366, 768});
    visitor.stand.tap(visitor.stand.find(QStringLiteral("speechOnButton")));
    QTRY_VERIFY(visitor.guide()->isOn());
    QWidget* off = visitor.stand.find(QStringLiteral("speechOffButton"));
    QVERIFY(off);
    visitor.tapAt(off->mapTo(visitor.stand.window.get(), off->rect().center()));
    QVERIFY(!visitor.guide()->isOn());
    QCOMPARE(visitor.ears->lastText(), guideSays("Mowa wyłączona."));
    QTRY_VERIFY(!visitor.stand.find(QStringLiteral("speechBar")));
}

// Once the visitor moves by speech's gestures, a tap on the same button only says what it is.
void TestStandSpeech::aBlindVisitorDoesNotLeaveByAccident()
{
    BlindVisitor visitor({1366, 768});
    visitor.hold();
    QTRY_VERIFY(visitor.guide()->isOn());
    visitor.swipe(1);
    QWidget* off = visitor.stand.find(QStringLiteral("speechOffButton"));
    visitor.tapAt(off->mapTo(visitor.stand.window.get(), off->rect().center()));
    QVERIFY(visitor.guide()->isOn());
    QVERIFY(visitor.ears->lastText().startsWith(text("zelvar::StandFlow", "Wyłącz czytanie")));
    // A double tap on it is meant: then it goes.
    visitor.doubleTap();
    QVERIFY(!visitor.guide()->isOn());
}

void TestStandSpeech::byTouchAlone_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<Language>("language");
    QTest::addColumn<bool>("touch");
    for (const Language language : allLanguages)
        QTest::addRow("1366x768, %s", qPrintable(languageCode(language)))
            << QSize(1366, 768) << language << false;
    QTest::newRow("1920x1080, en, touch events") << QSize(1920, 1080) << Language::en << true;
    QTest::newRow("1080x1920, uk") << QSize(1080, 1920) << Language::uk << false;
}

// The whole questionnaire without looking: swipes along, double taps to choose, and what each
// step, answer, number and the result are, heard in the visitor's language.
void TestStandSpeech::byTouchAlone()
{
    QFETCH(QSize, screen);
    QFETCH(Language, language);
    QFETCH(bool, touch);
    BlindVisitor visitor(screen, Language::pl, touch);
    visitor.hold();
    QTRY_VERIFY(visitor.guide()->isOn());
    visitor.shoot(QStringLiteral("0-start"));
    QVERIFY(visitor.swipeTo(languageName(language)));
    visitor.doubleTap();
    QTRY_COMPARE(visitor.stand.flow()->step(), 1);
    QCOMPARE(currentLanguage(), language);
    const QString code = languageCode(language);
    QTRY_VERIFY(visitor.heard().contains(
        said(text("zelvar::StandFlow", "Krok %1 z %2").arg(1).arg(StandFlow::stepCount))));
    QCOMPARE(visitor.ears->heard.back().language, code);

    // The keys come with the age's field, which the step put the cursor in. A key's double tap
    // says what it typed, and the deleting key what is left, not the key again.
    const QString key = QStringLiteral(", ") + text("zelvar::ControlReader", "klawisz");
    QVERIFY(visitor.swipeTo(QStringLiteral("4") + key));
    visitor.doubleTap();
    QTRY_COMPARE(visitor.ears->lastText(), QStringLiteral("4"));
    QVERIFY(visitor.swipeTo(text("zelvar::Keypad", "Usuń ostatni znak") + key));
    visitor.doubleTap();
    QTRY_COMPARE(visitor.ears->lastText(), guideSays("Usunięto. Pole jest puste."));
    const QString age = QStringLiteral("47");
    for (const QChar digit : age) {
        QVERIFY(visitor.swipeTo(QString(digit) + QStringLiteral(", ") +
                                text("zelvar::ControlReader", "klawisz")));
        visitor.doubleTap();
    }
    // Forty-seven is a whole age: on to the weight, the age said with its unit.
    QTRY_VERIFY(visitor.heard().contains(
        fieldText("Wiek") + QStringLiteral(": ") +
        QCoreApplication::translate("zelvar::SpeechGuide", "%n lat", "an age said aloud", 47)));
    for (const QString& number : {QStringLiteral("92"), QStringLiteral("181")}) {
        for (const QChar digit : number) {
            QVERIFY(visitor.swipeTo(QString(digit) + QStringLiteral(", ") +
                                    text("zelvar::ControlReader", "klawisz")));
            visitor.doubleTap();
        }
        QVERIFY(visitor.swipeTo(Keypad::nextText() + QStringLiteral(", ") +
                                text("zelvar::ControlReader", "klawisz")));
        visitor.doubleTap();
    }
    QVERIFY(visitor.heard().contains(fieldText("Waga") + QStringLiteral(": ") +
                                     QCoreApplication::translate("zelvar::SpeechGuide", "%n kilogramów",
                                                                 "a whole weight said aloud", 92)));
    const QString man = text("zelvar::SexRow", "Mężczyzna");
    QVERIFY(visitor.swipeTo(man));
    visitor.doubleTap();
    QTRY_COMPARE(visitor.stand.state().plec(), std::optional<QString>(QStringLiteral("M")));
    visitor.shoot(QStringLiteral("1-about"));
    QVERIFY2(visitor.heard().contains(guideSays("Wybrano: %1.").arg(man)), qPrintable(visitor.lately()));
    QVERIFY(visitor.swipeTo(text("zelvar::StandFlow", "Dalej") + QStringLiteral(", ")));
    visitor.doubleTap();
    QTRY_COMPARE(visitor.stand.flow()->step(), 2);

    for (int step = 2; step < StandFlow::stepCount; ++step) {
        QTRY_VERIFY(visitor.heard().contains(
            said(text("zelvar::StandFlow", "Krok %1 z %2").arg(step).arg(StandFlow::stepCount))));
        // The last answer of each: the worst habits.
        QList<QAbstractButton*> answers;
        for (auto* answer : visitor.stand.window->findChildren<QAbstractButton*>(QStringLiteral("choice"))) {
            if (answer->isVisible())
                answers << answer;
        }
        QVERIFY2(visitor.heard().contains(
                     said(guideSays("%n odpowiedzi. Pierwsza: %1", static_cast<int>(answers.size()))
                              .arg(answers.constFirst()->text()))),
                 qPrintable(visitor.lately()));
        const QString last = said(answers.constLast()->text());
        QVERIFY(visitor.swipeTo(last));
        const std::size_t before = visitor.ears->heard.size();
        visitor.doubleTap();
        QTRY_COMPARE(visitor.stand.flow()->step(), step + 1);
        QTRY_VERIFY(
            visitor.heard(before).contains(said(guideSays("Wybrano: %1.").arg(answers.constLast()->text()))));
    }

    // A question keeps its own mark, with no full stop said after it.
    QVERIFY2(!visitor.heard().contains(QStringLiteral("?.")), qPrintable(visitor.lately()));

    // The result, only once asked for.
    const ZelvarResult expected = expectedResult(visitor.stand.state());
    QTRY_VERIFY(visitor.heard().contains(guideSays(
        "Wynik jest gotowy. Przeczytam go na głos: jeśli ktoś obok mógłby go usłyszeć, załóż słuchawki. "
        "Stuknij dwukrotnie albo naciśnij Enter, aby go wysłuchać.")));
    const QString figure = controlReader::forTheEar(formatNumber(expected.zelvar, false), language);
    QVERIFY(!visitor.heard().contains(figure));
    // A finger on the age of health, and swipes along the screen, say where the result is, never
    // what it holds; a double tap then reads it.
    QWidget* tile = visitor.stand.find(QStringLiteral("zelvarTile"));
    QVERIFY(tile);
    const QPoint onTile = tile->mapTo(visitor.stand.window.get(), tile->rect().center());
    const std::size_t exploring = visitor.ears->heard.size();
    for (int i = 0; i < 12; ++i)
        visitor.swipe(1);
    visitor.tapAt(onTile);
    QVERIFY2(!visitor.heard(exploring).contains(figure), qPrintable(visitor.heard(exploring)));
    QCOMPARE(visitor.ears->lastText(),
             guideSays("Tu jest wynik. Stuknij dwukrotnie albo naciśnij Enter, aby go wysłuchać."));
    const std::size_t before = visitor.ears->heard.size();
    visitor.doubleTap();
    visitor.shoot(QStringLiteral("8-result"));
    const QString result = visitor.heard(before);
    QVERIFY2(result.contains(figure), qPrintable(result));
    // The age of health first, as the desktop's screen reader is told it.
    std::size_t heading = before;
    while (heading < visitor.ears->heard.size() && visitor.ears->heard[heading].text != guideSays("Wynik."))
        ++heading;
    QVERIFY(heading + 1 < visitor.ears->heard.size());
    QVERIFY2(visitor.ears->heard[heading + 1].text.startsWith(
                 text("zelvar::ResultTexts", "Wiek Twojego zdrowia") + QStringLiteral(": ") + figure),
             qPrintable(visitor.ears->heard[heading + 1].text));
    QVERIFY(result.contains(improveListHeading()));
    // What each habit takes away, with its minus and its unit, as the chart shows it.
    QVERIFY(expected.contributions);
    for (const Habit habit : allHabits) {
        const double part = expected.contributions->habits[indexOf(habit)];
        const QString line = said(questionText(questionConfig(habit).label)) + QStringLiteral(": ") +
                             spoken::years(part, true, language);
        QVERIFY2(result.contains(line), qPrintable(line + QStringLiteral("\n") + result));
        if (part < 0)
            QVERIFY(heardWord(line, guideSaysIn(language, "minus"), language));
    }
    for (std::size_t i = before; i < visitor.ears->heard.size(); ++i)
        QCOMPARE(visitor.ears->heard[i].language, code);
    // Touched once it was read, a tile and a line of the chart say their figure from the result,
    // with its sign and unit.
    visitor.tapAt(onTile);
    QVERIFY2(visitor.ears->lastText().startsWith(
                 spoken::tile(expected, highlightedTile, QStringLiteral("47"), language, spoken::Sex::male)),
             qPrintable(visitor.ears->lastText()));
    const std::string_view smokingKey = practiceKeys()[1 + indexOf(Habit::smoking)];
    QWidget* smoking = visitor.stand.find(QStringLiteral("contribution_") +
                                          QString::fromUtf8(smokingKey.data(), qsizetype(smokingKey.size())));
    QVERIFY(smoking);
    visitor.tapAt(smoking->mapTo(visitor.stand.window.get(), smoking->rect().center()));
    QCOMPARE(visitor.ears->lastText(),
             spoken::chartLine(expected, 2 + indexOf(Habit::smoking), language, spoken::Sex::male));
    QVERIFY(heardWord(visitor.ears->lastText(), guideSaysIn(language, "minus"), language));
    // And what the code to take home holds, its day as a date and its figures with their signs
    // and units, line by line.
    QVERIFY(visitor.swipeTo(PhoneCode::buttonText()));
    visitor.doubleTap();
    QTRY_VERIFY2(visitor.heard().contains(spoken::date(QDate::currentDate(), language)),
                 qPrintable(visitor.lately()));
    QVERIFY2(visitor.heard().contains(spoken::years(expected.add_years, true, language)),
             qPrintable(visitor.lately()));
    QVERIFY(!visitor.heard().contains(u'·'));
    nothingHeardSpelled(*visitor.ears);
}

void TestStandSpeech::byKeysAlone_data()
{
    QTest::addColumn<Language>("language");
    for (const Language language : allLanguages)
        QTest::addRow("%s", qPrintable(languageCode(language))) << language;
}

// A keyboard or keypad alone: Tab along, Enter to choose, the digits typed and said, Backspace
// saying what is left, the help, the volume, the last words again.
void TestStandSpeech::byKeysAlone()
{
    QFETCH(Language, language);
    BlindVisitor visitor({1920, 1080});
    visitor.key(Qt::Key_Space);
    QTRY_VERIFY(visitor.guide()->isOn());
    QVERIFY(visitor.tabTo(languageName(language)));
    visitor.key(Qt::Key_Return);
    QTRY_COMPARE(visitor.stand.flow()->step(), 1);
    QTRY_VERIFY(visitor.heard().contains(fieldText("Wiek")));
    // Twelve could still become 120: the age's field keeps the cursor.
    visitor.typeDigits(QStringLiteral("12"));
    QTRY_COMPARE(visitor.ears->lastText(), QStringLiteral("2"));
    visitor.key(Qt::Key_Backspace);
    QTRY_COMPARE(visitor.ears->lastText(), guideSays("Usunięto. Zostało: %1").arg(QStringLiteral("1")));
    visitor.key(Qt::Key_Backspace);
    QTRY_COMPARE(visitor.ears->lastText(), guideSays("Usunięto. Pole jest puste."));
    visitor.typeDigits(QStringLiteral("47"));
    QTRY_VERIFY(visitor.heard().contains(
        fieldText("Wiek") + QStringLiteral(": ") +
        QCoreApplication::translate("zelvar::SpeechGuide", "%n lat", "an age said aloud", 47)));
    visitor.typeDigits(QStringLiteral("92"));
    visitor.key(Qt::Key_Return);
    visitor.typeDigits(QStringLiteral("181"));
    visitor.key(Qt::Key_Return);
    // The last field's Enter goes nowhere while the sex is missing: the value, and what is missing.
    QTRY_VERIFY2(visitor.heard().contains(fieldText("Wzrost") + QStringLiteral(": ") +
                                          QCoreApplication::translate("zelvar::SpeechGuide", "%n centymetrów",
                                                                      "a whole height said aloud", 181)),
                 qPrintable(visitor.lately()));
    QVERIFY(visitor.heard().contains(
        text("zelvar::StandFlow", "Uzupełnij pola: %1").arg(text("zelvar::SexRow", "Płeć"))));
    // Tab passes the on-screen keys by: a keyboard types for itself.
    const std::size_t beforeTabs = visitor.ears->heard.size();
    QVERIFY(visitor.tabTo(text("zelvar::SexRow", "Mężczyzna")));
    QVERIFY(
        !visitor.heard(beforeTabs).contains(QStringLiteral(", ") + text("zelvar::ControlReader", "klawisz")));
    visitor.key(Qt::Key_Return);
    QTRY_COMPARE(visitor.stand.state().plec(), std::optional<QString>(QStringLiteral("M")));
    // Help, louder, the last words again.
    visitor.key(Qt::Key_F1);
    QVERIFY(visitor.ears->lastText().contains(u"F1"));
    const double volume = visitor.ears->voice().volume;
    visitor.key(Qt::Key_Minus);
    QVERIFY(visitor.ears->voice().volume < volume);
    QCOMPARE(visitor.ears->lastText(), guideSays("Ciszej."));
    const std::size_t count = visitor.ears->heard.size();
    visitor.key(Qt::Key_Slash);
    QCOMPARE(visitor.ears->heard.size(), count + 1);
    QCOMPARE(visitor.ears->lastText(), guideSays("Ciszej."));
    QVERIFY(visitor.tabTo(text("zelvar::StandFlow", "Dalej") + QStringLiteral(", ")));
    visitor.key(Qt::Key_Return);
    QTRY_COMPARE(visitor.stand.flow()->step(), 2);
    for (int step = 2; step < StandFlow::stepCount; ++step) {
        QList<QAbstractButton*> answers;
        for (auto* answer : visitor.stand.window->findChildren<QAbstractButton*>(QStringLiteral("choice"))) {
            if (answer->isVisible())
                answers << answer;
        }
        QVERIFY(visitor.tabTo(said(answers.constLast()->text())));
        visitor.key(Qt::Key_Return);
        QTRY_COMPARE(visitor.stand.flow()->step(), step + 1);
    }
    const ZelvarResult expected = expectedResult(visitor.stand.state());
    QCOMPARE(visitor.stand.state().result()->zelvar, expected.zelvar);
    const QString figure = controlReader::forTheEar(formatNumber(expected.zelvar, false), language);
    QTest::qWait(20);
    QVERIFY(!visitor.heard().contains(figure));
    visitor.key(Qt::Key_Return);
    QVERIFY(visitor.heard().contains(figure));
    nothingHeardSpelled(*visitor.ears);
}

// The languages over every step are languages, not answers to the step's question: each name in
// its own voice, what it is in the screen's, the one on screen said as chosen.
void TestStandSpeech::theLanguagesAreSaidInTheirOwnVoice()
{
    BlindVisitor visitor({1366, 768});
    visitor.key(Qt::Key_Space);
    QVERIFY(visitor.tabTo(languageName(Language::pl)));
    visitor.key(Qt::Key_Return);
    QTRY_COMPARE(visitor.stand.flow()->step(), 1);
    const std::size_t before = visitor.ears->heard.size();
    QVERIFY(visitor.tabTo(languageName(Language::uk)));
    const auto& heard = visitor.ears->heard;
    std::size_t at = before;
    while (at < heard.size() && heard[at].text != languageName(Language::uk))
        ++at;
    QVERIFY2(at + 1 < heard.size(), qPrintable(visitor.heard(before)));
    QCOMPARE(heard[at].language, QStringLiteral("uk"));
    QCOMPARE(heard[at + 1].language, QStringLiteral("pl"));
    QCOMPARE(heard[at + 1].text, text("zelvar::ControlReader", "przycisk języka"));
    QVERIFY(spelledIn(heard[at].text, Language::uk).isEmpty());
    // The language on screen, chosen.
    QVERIFY(visitor.tabTo(languageName(Language::pl)));
    QCOMPARE(visitor.ears->lastText(), text("zelvar::ControlReader", "przycisk języka") +
                                           QStringLiteral(", ") + text("zelvar::ControlReader", "wybrany"));
    QCOMPARE(visitor.ears->heard[visitor.ears->heard.size() - 2].language, QStringLiteral("pl"));
}

// A value out of range is said with its field and the range, as the field is left.
void TestStandSpeech::errorsAreSaidWithTheirField()
{
    BlindVisitor visitor({1366, 768});
    visitor.key(Qt::Key_Space);
    QVERIFY(visitor.tabTo(languageName(Language::pl)));
    visitor.key(Qt::Key_Return);
    QTRY_COMPARE(visitor.stand.flow()->step(), 1);
    QTRY_VERIFY(visitor.heard().contains(fieldText("Wiek")));
    visitor.typeDigits(QStringLiteral("3"));
    visitor.key(Qt::Key_Return);
    QTRY_VERIFY2(visitor.heard().contains(QStringLiteral("Wiek: 3 lata. Wpisz wiek pomiędzy 5 a 120 lat.")),
                 qPrintable(visitor.lately()));
}

// The countdown is said; any touch, which speech keeps from the widgets, still keeps the visitor.
void TestStandSpeech::theIdlePromptIsSaid()
{
    BlindVisitor visitor({1366, 768});
    ZelvarApp& window = *visitor.stand.window;
    window.idleWatcher()->setCountdownStep(100ms);
    window.setIdleReset(300ms);
    visitor.hold();
    QTRY_VERIFY(visitor.guide()->isOn());
    QVERIFY(visitor.swipeTo(languageName(Language::pl)));
    visitor.doubleTap();
    QTRY_COMPARE(visitor.stand.flow()->step(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(visitor.heard().contains(text("zelvar::IdleBanner", "Czy nadal tu jesteś?")),
                             5000);
    QVERIFY(visitor.heard().contains(
        text("zelvar::IdleBanner", "Dotknij ekranu albo naciśnij dowolny klawisz, aby kontynuować.")));
    // From the seconds the countdown starts with.
    QVERIFY2(
        visitor.heard().contains(said(
            text("zelvar::IdleBanner", "Za %1 s zaczniemy od nowa.").arg(IdleWatcher::countdownSeconds))),
        qPrintable(visitor.lately()));
    visitor.swipe(1);
    QTRY_VERIFY(!window.idleWatcher()->isCountingDown());
    QCOMPARE(visitor.stand.flow()->step(), 1);
    window.setIdleReset(0ms);
}

void TestStandSpeech::speechEndsWithTheVisitor_data()
{
    addFarewellRows();
}

// Speech, its loudness and its pace end with the visitor, however they leave.
void TestStandSpeech::speechEndsWithTheVisitor()
{
    QFETCH(Farewell, farewell);
    BlindVisitor visitor({1366, 768});
    visitor.key(Qt::Key_Space);
    QTRY_VERIFY(visitor.guide()->isOn());
    visitor.key(Qt::Key_Plus);
    QVERIFY(visitor.ears->voice().volume > Voice{}.volume);
    QVERIFY(visitor.tabTo(languageName(Language::pl)));
    visitor.key(Qt::Key_Return);
    QTRY_COMPARE(visitor.stand.flow()->step(), 1);
    if (farewell == Farewell::startAgain) {
        // As the visitor who cannot see leaves: the button and its question by keys, each said.
        QVERIFY(visitor.tabTo(text("zelvar::StandFlow", "Zacznij od nowa")));
        visitor.key(Qt::Key_Return);
        QTRY_VERIFY(visitor.heard().contains(
            text("zelvar::RestartQuestion", "Zacząć od nowa? Twoje odpowiedzi znikną.")));
        QVERIFY(visitor.tabTo(text("zelvar::RestartQuestion", "Tak, od nowa")));
        visitor.key(Qt::Key_Return);
        QTRY_COMPARE(visitor.stand.flow()->step(), 0);
    } else {
        sayFarewell(visitor.stand, farewell);
    }
    QVERIFY(!visitor.guide()->isOn());
    QCOMPARE(visitor.ears->voice(), Voice{});
    QVERIFY(!visitor.stand.find(QStringLiteral("speechBar")));
}

QTEST_MAIN(TestStandSpeech)
#include "tst_stand_speech.moc"

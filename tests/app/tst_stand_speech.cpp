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
#include "ui/stand/about_step.h"
#include "ui/stand/choice_button.h"
#include "ui/stand/control_reader.h"
#include "ui/stand/speech_guide.h"
#include "ui/stand/spoken_text.h"
#include "ui/stand/stand_flow.h"
#include "ui/stand/touch_explorer.h"
#include "ui/visitor/form_field.h"
#include "ui/visitor/home_screen_state.h"
#include "ui/widgets/keypad.h"
#include "ui/widgets/translations.h"
#include "voice/audio_sink.h"
#include "voice/speech_engine.h"

#include <atomic>
#include <functional>
#include <memory>
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointingDevice>
#include <QTest>
#include <QWindow>

using namespace zelvar;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(zelvar::FormField)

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

// How long the stand's own voice (espeak-ng at the stand's pace) takes to say each text heard, for
// a visitor who listens to every answer to its end: what they spend listening.
class ListeningClock
{
public:
    // espeak-ng's data where the stand finds it: beside the program where it ships so (Windows).
    ListeningClock()
        : m_engine(QDir(QCoreApplication::applicationDirPath()).exists(QStringLiteral("espeak-ng-data"))
                       ? QCoreApplication::applicationDirPath().toStdString()
                       : std::string(),
                   std::make_unique<Counter>(m_samples))
    {}

    [[nodiscard]] double seconds(const std::vector<RecordingSpeech::Heard>& heard, std::size_t from,
                                 std::size_t to)
    {
        double total = 0;
        for (std::size_t i = from; i < to && i < heard.size(); ++i) {
            const QString key = heard[i].language + u'\t' + heard[i].text;
            if (!m_known.contains(key)) {
                const std::size_t before = m_samples.load();
                m_engine.say({{heard[i].text.toStdString(), heard[i].language.toStdString()}}, Voice{});
                m_engine.waitUntilIdle(std::chrono::seconds(30));
                const int rate = m_engine.sampleRate();
                m_known.insert(key, rate > 0 ? static_cast<double>(m_samples.load() - before) / rate : 0.0);
            }
            total += m_known.value(key);
            if (qEnvironmentVariableIsSet("ZELVAR_LISTENING_LOG"))
                qInfo("%.2f s %s", m_known.value(key), qPrintable(key));
        }
        return total;
    }
    [[nodiscard]] bool speaks() const { return m_engine.ready(); }

private:
    class Counter : public AudioSink
    {
    public:
        explicit Counter(std::atomic<std::size_t>& samples) : m_samples(samples) {}
        bool open(int) override { return true; }
        void play(const std::int16_t*, std::size_t count) override { m_samples += count; }
        void drop() override {}
        void drain() override {}

    private:
        std::atomic<std::size_t>& m_samples;
    };

    std::atomic<std::size_t> m_samples{0};
    SpeechEngine m_engine;
    QHash<QString, double> m_known;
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
    void errorsAreSaidWithTheirField_data();
    void errorsAreSaidWithTheirField();
    void theIdlePromptIsSaid();
    void speechEndsWithTheVisitor_data();
    void speechEndsWithTheVisitor();
    void aListenerHearsTheAgeOfHealth_data();
    void aListenerHearsTheAgeOfHealth();
    void tabGoesThroughTheStepFirst_data();
    void tabGoesThroughTheStepFirst();
    void speechOffAndBackFromAStep_data();
    void speechOffAndBackFromAStep();
    void helpSaysWhereAndEveryKey_data();
    void helpSaysWhereAndEveryKey();
    void aFingerMovesNoFocus();
    void aKeyAtTheIdlePromptSaysWhereAgain();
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
        // Keys are told keys, a finger touches.
        QCOMPARE(heard[i].text,
                 how == u"key"
                     ? translatedIn(*language, "zelvar::SpeechGuide",
                                    "Mówię po polsku. Naciskaj Tab, aż usłyszysz „Polski”, a potem Enter.")
                     : translatedIn(*language, "zelvar::SpeechGuide",
                                    "Mówię po polsku. Dotknij przycisku Polski i stuknij dwukrotnie."));
    }
    languages.sort();
    QCOMPARE(languages, (QStringList{QStringLiteral("en"), QStringLiteral("pl"), QStringLiteral("uk")}));
    // How to move, told as the visitor started: keys to one who pressed a key, touches to a finger.
    QCOMPARE(heard[3].text,
             how == u"key"
                 ? guideSays("Tab i strzałki przenoszą między elementami, Enter wybiera. F1 to pomoc.")
                 : guideSays("Dotykaj ekranu jednym palcem, a usłyszysz, co jest pod nim; stuknij "
                             "dwukrotnie w dowolnym miejscu, aby to wybrać. F1 to pomoc."));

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
    QVERIFY2(visitor.ears->lastText().startsWith(text("zelvar::StandFlow", "Wyłącz czytanie")),
             qPrintable(visitor.lately()));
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
        QVERIFY2(
            visitor.swipeTo(QString(digit) + QStringLiteral(", ") + text("zelvar::ControlReader", "klawisz")),
            qPrintable(visitor.lately()));
        visitor.doubleTap();
    }
    // Forty-seven is a whole age: on to the sex, as the screen reads, the age said with its unit
    // and the sex said as where the visitor now is.
    const QString man = text("zelvar::SexRow", "Mężczyzna");
    QTRY_VERIFY(visitor.heard().contains(
        fieldText("Wiek") + QStringLiteral(": ") +
        QCoreApplication::translate("zelvar::SpeechGuide", "%n lat", "an age said aloud", 47)));
    QVERIFY2(visitor.ears->lastText().startsWith(text("zelvar::SexRow", "Kobieta") + QStringLiteral(", ")),
             qPrintable(visitor.lately()));
    QVERIFY(visitor.swipeTo(man));
    visitor.doubleTap();
    QTRY_COMPARE(visitor.stand.state().plec(), std::optional<QString>(QStringLiteral("M")));
    visitor.shoot(QStringLiteral("1-about"));
    // Then the weight, with its keys.
    QTRY_VERIFY2(visitor.ears->lastText().startsWith(fieldText("Waga") + QStringLiteral(", ")),
                 qPrintable(visitor.lately()));
    QVERIFY2(visitor.heard().contains(guideSays("Wybrano: %1.").arg(man)), qPrintable(visitor.lately()));
    for (const QString& number : {QStringLiteral("92"), QStringLiteral("181")}) {
        for (const QChar digit : number) {
            QVERIFY2(visitor.swipeTo(QString(digit) + QStringLiteral(", ") +
                                     text("zelvar::ControlReader", "klawisz")),
                     qPrintable(visitor.lately()));
            visitor.doubleTap();
        }
        QVERIFY(visitor.swipeTo(Keypad::nextText() + QStringLiteral(", ") +
                                text("zelvar::ControlReader", "klawisz")));
        visitor.doubleTap();
    }
    QVERIFY(visitor.heard().contains(fieldText("Waga") + QStringLiteral(": ") +
                                     QCoreApplication::translate("zelvar::SpeechGuide", "%n kilogramów",
                                                                 "a whole weight said aloud", 92)));
    // The step complete, its last field's "Dalej" goes on.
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
        QVERIFY(!answers.isEmpty());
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
    // On to the sex, as the screen reads: digits there type into no field.
    QTRY_VERIFY(
        visitor.ears->lastText().startsWith(text("zelvar::SexRow", "Kobieta") + QStringLiteral(", ")));
    visitor.typeDigits(QStringLiteral("3"));
    QCOMPARE(visitor.stand.about()->field(FormField::age)->text(), QStringLiteral("47"));
    // Tab passes the on-screen keys by: a keyboard types for itself.
    const std::size_t beforeTabs = visitor.ears->heard.size();
    QVERIFY(visitor.tabTo(text("zelvar::SexRow", "Mężczyzna")));
    QVERIFY(
        !visitor.heard(beforeTabs).contains(QStringLiteral(", ") + text("zelvar::ControlReader", "klawisz")));
    visitor.key(Qt::Key_Return);
    QTRY_COMPARE(visitor.stand.state().plec(), std::optional<QString>(QStringLiteral("M")));
    // Then the weight.
    QTRY_VERIFY(visitor.ears->lastText().startsWith(fieldText("Waga") + QStringLiteral(", ")));
    visitor.typeDigits(QStringLiteral("92"));
    visitor.key(Qt::Key_Return);
    visitor.typeDigits(QStringLiteral("181"));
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
    // Left by Tab, the height is said with its unit.
    QVERIFY(visitor.tabTo(text("zelvar::StandFlow", "Dalej") + QStringLiteral(", ")));
    QVERIFY2(
        visitor.heard(count).contains(fieldText("Wzrost") + QStringLiteral(": ") +
                                      QCoreApplication::translate("zelvar::SpeechGuide", "%n centymetrów",
                                                                  "a whole height said aloud", 181)),
        qPrintable(visitor.lately()));
    QVERIFY(visitor.tabTo(text("zelvar::StandFlow", "Dalej") + QStringLiteral(", ")));
    visitor.key(Qt::Key_Return);
    QTRY_COMPARE(visitor.stand.flow()->step(), 2);
    for (int step = 2; step < StandFlow::stepCount; ++step) {
        QList<QAbstractButton*> answers;
        for (auto* answer : visitor.stand.window->findChildren<QAbstractButton*>(QStringLiteral("choice"))) {
            if (answer->isVisible())
                answers << answer;
        }
        QVERIFY(!answers.isEmpty());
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
void TestStandSpeech::errorsAreSaidWithTheirField_data()
{
    QTest::addColumn<FormField>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("leftBy");
    for (const char* leftBy : {"Enter", "Tab", "a swipe"}) {
        QTest::addRow("age 3, %s", leftBy)
            << FormField::age << QStringLiteral("3") << QString::fromLatin1(leftBy);
        QTest::addRow("weight 7, %s", leftBy)
            << FormField::weight << QStringLiteral("7") << QString::fromLatin1(leftBy);
        QTest::addRow("height 30, %s", leftBy)
            << FormField::height << QStringLiteral("30") << QString::fromLatin1(leftBy);
    }
}

// A value out of range is said with its field and the range as the field is left, however it is
// left, for every field alike.
void TestStandSpeech::errorsAreSaidWithTheirField()
{
    QFETCH(FormField, field);
    QFETCH(QString, typed);
    QFETCH(QString, leftBy);
    BlindVisitor visitor({1366, 768});
    visitor.key(Qt::Key_Space);
    QVERIFY(visitor.tabTo(languageName(Language::pl)));
    visitor.key(Qt::Key_Return);
    QTRY_COMPARE(visitor.stand.flow()->step(), 1);
    QTRY_VERIFY(visitor.heard().contains(fieldText("Wiek")));
    const QString label = fieldText(personalFieldInfo(field).label);
    if (field != FormField::age)
        QVERIFY(visitor.tabTo(label + QStringLiteral(", ") + text("zelvar::ControlReader", "pole")));
    visitor.typeDigits(typed);
    const std::size_t typing = visitor.ears->heard.size();
    if (leftBy == u"Enter")
        visitor.key(Qt::Key_Return);
    else if (leftBy == u"Tab")
        visitor.key(Qt::Key_Tab);
    else
        visitor.swipe(1);
    const Message* finding = visitor.stand.state().findingAt(field);
    QVERIFY(finding);
    const QString said = label + QStringLiteral(": ");
    QTRY_VERIFY2(std::any_of(visitor.ears->heard.begin() + static_cast<std::ptrdiff_t>(typing),
                             visitor.ears->heard.end(),
                             [&](const RecordingSpeech::Heard& heard) {
                                 return heard.text.startsWith(said) &&
                                        heard.text.contains(spoken::text(translated(*finding), Language::pl));
                             }),
                 qPrintable(visitor.heard(typing)));
    if (field == FormField::age)
        QVERIFY(visitor.heard(typing).startsWith(
            QStringLiteral("Wiek: 3 lata. Wpisz wiek pomiędzy 5 a 120 lat.")));
    // And what keeps the step names the field, not a mark only the eye sees.
    auto* reason = visitor.stand.find<QLabel>(QStringLiteral("nextReason"));
    QVERIFY(reason);
    QCOMPARE(reason->text(), text("zelvar::StandFlow", "Popraw: %1.").arg(label));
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
        QTRY_VERIFY2(visitor.heard().contains(
                         text("zelvar::RestartQuestion", "Zacząć od nowa? Twoje odpowiedzi znikną.")),
                     qPrintable(visitor.lately()));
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

void TestStandSpeech::aListenerHearsTheAgeOfHealth_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<Language>("language");
    QTest::addColumn<bool>("byTouch");
    // The most actions such a visitor needs: a step that hides where they are, or a control out of
    // reach, shows here as many more.
    QTest::addColumn<int>("most");
    for (const QSize screen : {QSize(1920, 1080), QSize(1366, 768)}) {
        for (const Language language : allLanguages)
            QTest::addRow("%s, %s, keys", qPrintable(sizeName(screen)), qPrintable(languageCode(language)))
                << screen << language << false << 60;
    }
    QTest::newRow("1366x768, pl, touch") << QSize(1366, 768) << Language::pl << true << 250;
}

// A visitor who only listens, from the first key or touch to the age of health: each action decided
// from the last words heard (what the cursor is on, what was said to be missing), the answers the
// walks take (47, a man, 92 kg, 181 cm, the last answer of each habit). Prints the actions and the
// seconds they took, for comparing one build with another.
void TestStandSpeech::aListenerHearsTheAgeOfHealth()
{
    QFETCH(QSize, screen);
    QFETCH(Language, language);
    QFETCH(bool, byTouch);
    QFETCH(int, most);
    BlindVisitor visitor(screen);
    int actions = 0;
    const auto heardLast = [&visitor] { return visitor.ears->lastText(); };
    const auto press = [&](Qt::Key key) {
        ++actions;
        visitor.key(key);
    };
    // Until the last words start with what is wanted, by Tab or by swipes.
    const auto moveUntil = [&](const std::function<bool(const QString&)>& wanted) {
        for (int i = 0; i < 150 && actions < most; ++i) {
            if (wanted(heardLast()))
                return true;
            ++actions;
            if (byTouch)
                visitor.swipe(1);
            else
                visitor.key(Qt::Key_Tab);
        }
        return wanted(heardLast());
    };
    const auto startsWith = [](const QString& start) {
        return [start](const QString& said) { return said.startsWith(start); };
    };
    const auto choose = [&] {
        ++actions;
        if (byTouch)
            visitor.doubleTap();
        else
            visitor.key(Qt::Key_Return);
    };
    const QString key = QStringLiteral(", ") + text("zelvar::ControlReader", "klawisz");

    QElapsedTimer clock;
    clock.start();
    if (byTouch) {
        ++actions;
        visitor.hold();
    } else {
        press(Qt::Key_Space);
    }
    QTRY_VERIFY(visitor.guide()->isOn());
    QVERIFY(moveUntil(startsWith(languageName(language))));
    choose();
    QTRY_COMPARE(visitor.stand.flow()->step(), 1);
    QCoreApplication::processEvents();

    struct Wanted
    {
        FormField field;
        QString value;
        bool done = false;
    };
    std::array<Wanted, 3> fields{Wanted{FormField::age, QStringLiteral("47")},
                                 Wanted{FormField::weight, QStringLiteral("92")},
                                 Wanted{FormField::height, QStringLiteral("181")}};
    bool sexDone = false;
    const QString man = text("zelvar::SexRow", "Mężczyzna");
    const auto fieldSaid = [](FormField field) {
        return fieldText(personalFieldInfo(field).label) + QStringLiteral(", ") +
               text("zelvar::ControlReader", "pole");
    };
    // The field the visitor was last told the cursor is in.
    const auto fieldHeard = [&]() -> Wanted* {
        for (std::size_t i = visitor.ears->heard.size(); i-- > 0;) {
            for (Wanted& wanted : fields) {
                if (visitor.ears->heard[i].text.contains(fieldSaid(wanted.field)))
                    return wanted.done ? nullptr : &wanted;
            }
            if (visitor.ears->heard[i].text.contains(QStringLiteral(", ") +
                                                     text("zelvar::ControlReader", "pole")))
                return nullptr;
        }
        return nullptr;
    };
    while (actions < most && visitor.stand.flow()->step() == 1) {
        const bool allDone =
            sexDone && std::all_of(fields.begin(), fields.end(), [](const Wanted& w) { return w.done; });
        if (allDone) {
            QVERIFY2(moveUntil(startsWith(text("zelvar::StandFlow", "Dalej") + QStringLiteral(", ") +
                                          text("zelvar::ControlReader", "przycisk"))),
                     qPrintable(visitor.lately()));
            choose();
            break;
        }
        if (Wanted* typing = fieldHeard();
            typing && QApplication::focusWidget() == visitor.stand.about()->field(typing->field)) {
            const std::size_t before = visitor.ears->heard.size();
            for (const QChar digit : std::as_const(typing->value)) {
                if (byTouch) {
                    QVERIFY2(moveUntil(startsWith(QString(digit) + key)), qPrintable(visitor.lately()));
                    choose();
                } else {
                    ++actions;
                    visitor.typeDigits(QString(digit));
                }
            }
            typing->done = true;
            QCoreApplication::processEvents();
            // Told the cursor moved on by itself (more than the last digit said back), the visitor
            // goes on from there; otherwise Enter.
            if (visitor.ears->heard.size() > before && heardLast() == typing->value.right(1)) {
                if (byTouch) {
                    QVERIFY2(moveUntil(startsWith(Keypad::nextText() + key)), qPrintable(visitor.lately()));
                    choose();
                } else {
                    press(Qt::Key_Return);
                }
            }
            QCoreApplication::processEvents();
            continue;
        }
        if (!sexDone && heardLast().startsWith(man)) {
            choose();
            QTRY_COMPARE(visitor.stand.state().plec(), std::optional<QString>(QStringLiteral("M")));
            sexDone = true;
            continue;
        }
        // A field the visitor still has to fill, heard as they pass it: a double tap puts the
        // cursor in it (Tab already has).
        bool onWanted = false;
        for (Wanted& wanted : fields) {
            if (!wanted.done && heardLast().startsWith(fieldSaid(wanted.field)) &&
                QApplication::focusWidget() != visitor.stand.about()->field(wanted.field)) {
                choose();
                onWanted = true;
                break;
            }
        }
        if (onWanted)
            continue;
        ++actions;
        if (byTouch)
            visitor.swipe(1);
        else
            visitor.key(Qt::Key_Tab);
    }
    QTRY_VERIFY2(visitor.stand.flow()->step() == 2, qPrintable(visitor.lately()));
    for (int step = 2; step < StandFlow::stepCount; ++step) {
        QList<QAbstractButton*> answers;
        for (auto* answer : visitor.stand.window->findChildren<QAbstractButton*>(QStringLiteral("choice"))) {
            if (answer->isVisible())
                answers << answer;
        }
        QCoreApplication::processEvents();
        QVERIFY2(moveUntil(startsWith(answers.constLast()->text() + QStringLiteral(", "))),
                 qPrintable(visitor.lately()));
        choose();
        QTRY_COMPARE(visitor.stand.flow()->step(), step + 1);
    }
    QTRY_VERIFY(visitor.heard().contains(guideSays(
        "Wynik jest gotowy. Przeczytam go na głos: jeśli ktoś obok mógłby go usłyszeć, załóż słuchawki. "
        "Stuknij dwukrotnie albo naciśnij Enter, aby go wysłuchać.")));
    const std::size_t asked = visitor.ears->heard.size();
    choose();
    const QString figure =
        controlReader::forTheEar(formatNumber(visitor.stand.state().result()->zelvar, false), language);
    QTRY_VERIFY2(visitor.heard(asked).contains(figure), qPrintable(visitor.lately()));
    // Heard to the age of health, which leads the result.
    std::size_t headline = asked;
    while (headline < visitor.ears->heard.size() && !visitor.ears->heard[headline].text.contains(figure))
        ++headline;
    ListeningClock listening;
    const double seconds = listening.seconds(visitor.ears->heard, 0, headline + 1);
    qInfo("%s: %d actions, %.1f s of listening to the age of health (%s; %.1f s of the test's own)",
          QTest::currentDataTag(), actions, seconds, listening.speaks() ? "espeak-ng" : "no voice",
          static_cast<double>(clock.elapsed()) / 1000.0);
    QVERIFY2(actions <= most, qPrintable(QString::number(actions)));
}

void TestStandSpeech::tabGoesThroughTheStepFirst_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("where");
    for (const QSize screen : {QSize(1366, 768), QSize(1080, 1920)}) {
        for (const char* where : {"O Tobie", "a habit", "the result", "Zacząć od nowa?"})
            QTest::addRow("%s, %s", qPrintable(sizeName(screen)), where)
                << screen << QString::fromLatin1(where);
    }
}

// Tab from where a step leaves the visitor: the step's own controls first, in the order the screen
// shows them, then the header (Wstecz, Duży tekst, the languages, Zacznij od nowa), then Wyłącz
// czytanie, and round again; the keyboard's focus with it. On "O Tobie" every field, the name's
// letters up or not.
void TestStandSpeech::tabGoesThroughTheStepFirst()
{
    QFETCH(QSize, screen);
    QFETCH(QString, where);
    BlindVisitor visitor(screen);
    StandWindow& stand = visitor.stand;
    visitor.key(Qt::Key_Space);
    QTRY_VERIFY(visitor.guide()->isOn());
    QVERIFY(visitor.tabTo(languageName(Language::pl)));
    visitor.key(Qt::Key_Return);
    QTRY_COMPARE(stand.flow()->step(), 1);
    QList<QWidget*> header;
    for (const char* name : {"backButton", "largeTextButton", "language_pl", "language_en", "language_uk",
                             "restartButton", "speechOffButton"})
        header << stand.find(QString::fromLatin1(name));
    const auto shownAnswers = [&stand] {
        QList<QWidget*> answers;
        for (QWidget* answer : stand.window->findChildren<QWidget*>(QStringLiteral("choice"))) {
            if (answer->isVisible())
                answers << answer;
        }
        return answers;
    };
    QList<QWidget*> expected;
    if (where == u"O Tobie") {
        AboutStep* about = stand.about();
        QTRY_COMPARE(visitor.guide()->current(), about->field(FormField::age));
        expected << about->sexChoice(QStringLiteral("K")) << about->sexChoice(QStringLiteral("M"))
                 << about->field(FormField::weight) << about->field(FormField::height)
                 << about->field(FormField::fat) << about->field(FormField::name) << header
                 << about->field(FormField::age);
    } else if (where == u"a habit") {
        fill(stand.state(), manOfFifty());
        stand.flow()->goTo(3);
        const QList<QWidget*> answers = shownAnswers();
        QTRY_COMPARE(visitor.guide()->current(), answers.constFirst());
        expected << answers.mid(1) << stand.find(QStringLiteral("nextButton")) << header
                 << answers.constFirst();
    } else if (where == u"the result") {
        stand.showResultOf(manOfFifty());
        QTRY_VERIFY(visitor.heard().contains(guideSays(
            "Wynik jest gotowy. Przeczytam go na głos: jeśli ktoś obok mógłby go usłyszeć, załóż słuchawki. "
            "Stuknij dwukrotnie albo naciśnij Enter, aby go wysłuchać.")));
        // The result's own buttons, whichever it shows, then the header.
        for (const char* name : {"phoneButton", "printButton", "saveButton", "finishButton"}) {
            if (QWidget* button = stand.find(QString::fromLatin1(name)); button && button->isEnabled())
                expected << button;
        }
        expected << header << expected.constFirst();
    } else {
        QVERIFY(visitor.tabTo(text("zelvar::StandFlow", "Zacznij od nowa")));
        visitor.key(Qt::Key_Return);
        QTRY_VERIFY(stand.find(QStringLiteral("restartConfirmation")));
        // Only the question's answers, as they stand.
        expected << stand.find(QStringLiteral("restartNo")) << stand.find(QStringLiteral("restartYes"))
                 << stand.find(QStringLiteral("restartNo"));
    }
    for (QWidget* control : std::as_const(expected))
        QVERIFY(control);
    QStringList met;
    QStringList wanted;
    for (QWidget* control : std::as_const(expected)) {
        const std::size_t before = visitor.ears->heard.size();
        visitor.key(Qt::Key_Tab);
        QWidget* now = visitor.guide()->current();
        met << (now ? now->objectName() + u':' + controlReader::describe(now).text : QStringLiteral("-"));
        wanted << control->objectName() + u':' + controlReader::describe(control).text;
        if (now != control)
            break;
        QVERIFY(visitor.ears->heard.size() > before);
        // The keyboard's focus goes where the voice does: typing reaches only the field said.
        QCOMPARE(QApplication::focusWidget(), control);
        // Every field of the first step stays within reach, the name's letters up too.
        if (where == u"O Tobie") {
            if (control == stand.about()->field(FormField::name))
                visitor.shoot(QStringLiteral("name"));
            for (const FormField field : personalFields)
                QVERIFY2(stand.about()->field(field)->isVisible(), qPrintable(met.join(u'\n')));
        }
    }
    QCOMPARE(met, wanted);
}

void TestStandSpeech::speechOffAndBackFromAStep_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<bool>("byTouch");
    QTest::newRow("pl, keys") << Language::pl << false;
    QTest::newRow("en, touch") << Language::en << true;
    QTest::newRow("uk, keys") << Language::uk << false;
}

// "Wyłącz czytanie" on a step asks once; anything else in between, and it stays on. Ended, speech
// says how to bring it back, and the help key or a finger held still does, in the language on screen.
void TestStandSpeech::speechOffAndBackFromAStep()
{
    QFETCH(Language, language);
    QFETCH(bool, byTouch);
    BlindVisitor visitor({1366, 768});
    visitor.hold();
    QTRY_VERIFY(visitor.guide()->isOn());
    QVERIFY(visitor.swipeTo(languageName(language)));
    visitor.doubleTap();
    QTRY_COMPARE(visitor.stand.flow()->step(), 1);
    QTRY_VERIFY(visitor.heard().contains(fieldText("Wiek")));
    const QString offName = text("zelvar::StandFlow", "Wyłącz czytanie") + QStringLiteral(", ");
    const auto goToOff = [&] { return byTouch ? visitor.swipeTo(offName) : visitor.tabTo(offName); };
    const auto press = [&] {
        if (byTouch)
            visitor.doubleTap();
        else
            visitor.key(Qt::Key_Return);
        QCoreApplication::processEvents();
    };
    const QString asked = byTouch ? guideSays("Wyłączyć czytanie? Stuknij dwukrotnie jeszcze raz")
                                  : guideSays("Wyłączyć czytanie? Naciśnij Enter jeszcze raz");
    // Pressed once, then the visitor moves on: still on, and asked again the next time.
    QVERIFY(goToOff());
    press();
    QTRY_COMPARE(visitor.ears->lastText(), asked);
    QVERIFY(visitor.guide()->isOn());
    QVERIFY(goToOff());
    press();
    QTRY_COMPARE(visitor.ears->lastText(), asked);
    press();
    QTRY_VERIFY(!visitor.guide()->isOn());
    QCOMPARE(
        visitor.ears->lastText(),
        guideSays("Aby znów ją włączyć, przytrzymaj palec na ekranie przez 3 sekundy albo naciśnij F1."));
    QCOMPARE(visitor.ears->heard.back().language, languageCode(language));
    // Off, keys and touches are the screen's again, and say nothing.
    const std::size_t off = visitor.ears->heard.size();
    visitor.key(Qt::Key_Tab);
    QCOMPARE(visitor.ears->heard.size(), off);
    if (byTouch)
        visitor.hold();
    else
        visitor.key(Qt::Key_F1);
    QTRY_VERIFY(visitor.guide()->isOn());
    QCOMPARE(visitor.stand.flow()->step(), 1);
    const QString step =
        spoken::text(text("zelvar::StandFlow", "Krok %1 z %2").arg(1).arg(StandFlow::stepCount), language);
    QTRY_VERIFY2(visitor.heard(off).contains(step), qPrintable(visitor.heard(off)));
    const QString back = visitor.heard(off);
    QVERIFY2(back.contains(guideSays("Mowa włączona.")) &&
                 back.indexOf(guideSays("Mowa włączona.")) < back.indexOf(step),
             qPrintable(back));
    for (std::size_t i = off; i < visitor.ears->heard.size(); ++i)
        QCOMPARE(visitor.ears->heard[i].language, languageCode(language));
}

void TestStandSpeech::helpSaysWhereAndEveryKey_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QStringList>("said");
    QTest::newRow("the start screen")
        << QStringLiteral("start")
        << QStringList{guideSays("Jesteś na ekranie startowym. Wybierz język, aby zacząć.")};
    QTest::newRow("O Tobie")
        << QStringLiteral("about")
        << QStringList{
               guideSays("Jesteś tu: %1.")
                   .arg(text("zelvar::StandFlow", "Krok %1 z %2").arg(1).arg(StandFlow::stepCount)),
               guideSays("Wpisz wiek, wybierz płeć, wpisz wagę i wzrost; tkanka tłuszczowa i imię nie są "
                         "wymagane. Potem wybierz Dalej.")};
    QTest::newRow("a habit")
        << QStringLiteral("habit")
        << QStringList{
               text("zelvar::StandFlow", "Krok %1 z %2").arg(3).arg(StandFlow::stepCount),
               guideSays(
                   "Wybierz jedną odpowiedź: po wyborze przejdziesz do następnego kroku. Wstecz wraca do "
                   "poprzedniego.")};
    QTest::newRow("the result")
        << QStringLiteral("result")
        << QStringList{guideSays(
               "Tu jest wynik. Aby go wysłuchać, naciśnij Enter albo stuknij dwukrotnie, zanim wybierzesz "
               "coś innego. Potem możesz zabrać wynik na telefon, wydrukować go, jeśli stoisko ma "
               "drukarkę, albo wybrać Zakończ. Wstecz wraca do pytań, Zacznij od nowa usuwa odpowiedzi.")};
    QTest::newRow("Zacząć od nowa?")
        << QStringLiteral("question")
        << QStringList{guideSays("Jesteś przy pytaniu: %1")
                           .arg(text("zelvar::RestartQuestion", "Zacząć od nowa? Twoje odpowiedzi znikną.")),
                       guideSays("Do wyboru: %1.")
                           .arg(text("zelvar::RestartQuestion", "Nie") + QStringLiteral(", ") +
                                text("zelvar::RestartQuestion", "Tak, od nowa"))};
}

// F1 says where the visitor is, what can be done there, and every key: by keys, the keys alone.
void TestStandSpeech::helpSaysWhereAndEveryKey()
{
    QFETCH(QString, where);
    QFETCH(QStringList, said);
    BlindVisitor visitor({1366, 768});
    StandWindow& stand = visitor.stand;
    visitor.key(Qt::Key_Space);
    QTRY_VERIFY(visitor.guide()->isOn());
    if (where != u"start") {
        QVERIFY(visitor.tabTo(languageName(Language::pl)));
        visitor.key(Qt::Key_Return);
        QTRY_COMPARE(stand.flow()->step(), 1);
    }
    if (where == u"habit") {
        stand.flow()->goTo(3);
    } else if (where == u"result") {
        stand.showResultOf(manOfFifty());
    } else if (where == u"question") {
        QVERIFY(visitor.tabTo(text("zelvar::StandFlow", "Zacznij od nowa")));
        visitor.key(Qt::Key_Return);
        QTRY_VERIFY(stand.find(QStringLiteral("restartConfirmation")));
    }
    QCoreApplication::processEvents();
    const std::size_t before = visitor.ears->heard.size();
    visitor.key(Qt::Key_F1);
    const QString help = visitor.heard(before);
    for (const QString& words : std::as_const(said))
        QVERIFY2(help.contains(words), qPrintable(help));
    QCOMPARE(
        visitor.ears->lastText(),
        guideSays("Na klawiaturze: Tab i strzałki przenoszą między elementami, Enter wybiera, F1 powtarza tę "
                  "pomoc, F2 powtarza ostatnie słowa, plus i minus zmieniają głośność, a Escape przerywa "
                  "czytanie. Na klawiaturze numerycznej gwiazdka to pomoc, a ukośnik powtarza."));
    // Told by keys, a keyboard visitor is not told to double tap.
    QVERIFY2(!help.contains(guideSays(
                 "Dotykaj ekranu jednym palcem, a usłyszysz, co jest pod nim. Stuknij dwukrotnie w "
                 "dowolnym miejscu, aby wybrać to, co słychać. Przesuń palcem w prawo albo w lewo, aby "
                 "przejść dalej albo wrócić.")),
             qPrintable(help));
}

// A touch, a drag and a swipe say what they pass and move no cursor, even one that starts on a
// field; the double tap does.
void TestStandSpeech::aFingerMovesNoFocus()
{
    BlindVisitor visitor({1366, 768});
    visitor.hold();
    QTRY_VERIFY(visitor.guide()->isOn());
    QVERIFY(visitor.swipeTo(languageName(Language::pl)));
    visitor.doubleTap();
    QTRY_COMPARE(visitor.stand.flow()->step(), 1);
    QLineEdit* age = visitor.stand.about()->field(FormField::age);
    QLineEdit* weight = visitor.stand.about()->field(FormField::weight);
    QTRY_COMPARE(QApplication::focusWidget(), age);
    const QPoint onWeight = weight->mapTo(visitor.stand.window.get(), weight->rect().center());
    visitor.tapAt(onWeight);
    QVERIFY(visitor.ears->lastText().startsWith(fieldText("Waga") + QStringLiteral(", ")));
    QCOMPARE(QApplication::focusWidget(), age);
    // A swipe from the weight's field along the screen.
    visitor.down(onWeight);
    visitor.moveTo(onWeight + QPoint(visitor.stand.window->width() / 8, 0));
    visitor.moveTo(onWeight + QPoint(visitor.stand.window->width() / 4, 0));
    visitor.up(onWeight + QPoint(visitor.stand.window->width() / 4, 0));
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), age);
    QVERIFY(age->text().isEmpty() && weight->text().isEmpty());
    // The double tap presses what was said: the weight, whose keys then type into it.
    visitor.tapAt(onWeight);
    visitor.doubleTap();
    QTRY_COMPARE(QApplication::focusWidget(), weight);
}

// A key that keeps the visitor at the idle prompt says where they are again, and does nothing
// else; F2 then repeats that, not the countdown that is over.
void TestStandSpeech::aKeyAtTheIdlePromptSaysWhereAgain()
{
    BlindVisitor visitor({1366, 768});
    ZelvarApp& window = *visitor.stand.window;
    window.idleWatcher()->setCountdownStep(100ms);
    window.setIdleReset(300ms);
    QTest::keyClick(visitor.handle(), Qt::Key_Space);
    QTRY_VERIFY(visitor.guide()->isOn());
    QVERIFY(visitor.tabTo(languageName(Language::pl)));
    visitor.key(Qt::Key_Return);
    QTRY_COMPARE(visitor.stand.flow()->step(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(visitor.heard().contains(text("zelvar::IdleBanner", "Czy nadal tu jesteś?")),
                             5000);
    const std::size_t prompt = visitor.ears->heard.size();
    QWidget* before = visitor.guide()->current();
    QTest::keyClick(visitor.handle(), Qt::Key_Tab);
    QTRY_VERIFY(!window.idleWatcher()->isCountingDown());
    const QString where =
        guideSays("Jesteś tu: %1.")
            .arg(text("zelvar::StandFlow", "Krok %1 z %2").arg(1).arg(StandFlow::stepCount));
    QTRY_VERIFY2(visitor.heard(prompt).contains(where), qPrintable(visitor.lately()));
    // The key kept the visitor, and moved nothing.
    QCOMPARE(visitor.guide()->current(), before);
    const std::size_t again = visitor.ears->heard.size();
    QTest::keyClick(visitor.handle(), Qt::Key_F2);
    QTRY_VERIFY(visitor.ears->heard.size() > again);
    QVERIFY2(visitor.heard(again).contains(where), qPrintable(visitor.lately()));
    QVERIFY(!visitor.heard(again).contains(text("zelvar::IdleBanner", "Czy nadal tu jesteś?")));
    window.setIdleReset(0ms);
}

QTEST_MAIN(TestStandSpeech)
#include "tst_stand_speech.moc"

// The stand's walk-up flow as a visitor meets it, by taps alone, at the three screens stands have
// and in the three languages: the start screen, one step at a time with nothing to scroll, the
// keys never over the field they type into, findings at the field, the result the scoring's own,
// a code any phone reads, and nothing left for the next visitor. ZELVAR_FLOW_SHOTS=folder saves
// what each step looks like.
// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "app/idle_banner.h"
#include "app/idle_watcher.h"
#include "app/theme.h"
#include "app/zelvar_app.h"
#include "core/algorithm.h"
#include "paperless_printer.h"
#include "qr_reader.h"
#include "reading_order.h"
#include "sample_visitor.h"
#include "settings_reset.h"
#include "stand_window.h"
#include "ui/result/card_actions.h"
#include "ui/result/card_printer.h"
#include "ui/result/contributions_chart.h"
#include "ui/result/phone_code.h"
#include "ui/result/result_cell.h"
#include "ui/result/result_panel.h"
#include "ui/stand/about_step.h"
#include "ui/stand/choice_button.h"
#include "ui/stand/result_step.h"
#include "ui/stand/stand_flow.h"
#include "ui/visitor/home_screen_state.h"
#include "ui/widgets/divider.h"
#include "ui/widgets/keypad.h"
#include "ui/widgets/metrics.h"
#include "ui/widgets/qr_code.h"
#include "ui/widgets/tip_bubble.h"
#include "ui/widgets/translations.h"
#include "warning_guard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWindow>

using namespace zelvar;

Q_DECLARE_METATYPE(zelvar::SampleVisitor)
using namespace std::chrono_literals;

namespace {

// How long a finger rests on the screen in a tap. The flow's layouts run between the press and
// the lift whatever the hold; a real one matters where a timer may run out under the finger.
constexpr std::chrono::milliseconds fingerHold{100};

// The flow's stand, and what these tests look at on it.
struct FlowStand : StandWindow
{
    using StandWindow::StandWindow;

    // Nothing of the step is cut off or out of the window: it needs no scrolling.
    void checkNothingScrolls(const QString& where) const;
    void shoot(const QString& name) const
    {
        const QString folder = qEnvironmentVariable("ZELVAR_FLOW_SHOTS");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        QCoreApplication::processEvents();
        window->grab().save(folder + u'/' + name + QStringLiteral(".png"));
    }
};

const QList<QSize>& standScreens = StandWindow::screens;

// The widget's own ancestor that cuts it off, if one does: a widget laid out beyond its parent
// is painted only as far as the parent reaches (a frame without its bottom edge).
const QWidget* cutBy(const QWidget* widget)
{
    for (const QWidget* parent = widget->parentWidget(); parent && !parent->isWindow();
         widget = parent, parent = parent->parentWidget()) {
        if (!parent->rect().contains(widget->geometry()))
            return parent;
    }
    return nullptr;
}

// What a visitor types, field by field.
using Typed = QList<std::pair<FormField, QString>>;

void FlowStand::checkNothingScrolls(const QString& where) const
{
    // As painted: the layouts the last tap asked for done.
    QCoreApplication::processEvents();
    QWidget* page = flow();
    for (QScrollArea* area : page->findChildren<QScrollArea*>())
        QVERIFY2(!area->isVisible(), qPrintable(where + QStringLiteral(": a scroll area")));
    const QRect shown = window->rect();
    QList<std::pair<QWidget*, QRect>> placed;
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->width() == 0 ||
            !(qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget) ||
              qobject_cast<QLineEdit*>(widget)))
            continue;
        const QRect rect(widget->mapTo(window.get(), QPoint(0, 0)), widget->size());
        // A widget that keeps its minimum in a layout out of room spills over its neighbour.
        for (const auto& [other, otherRect] : std::as_const(placed)) {
            QVERIFY2(
                !rect.intersects(otherRect) || widget->isAncestorOf(other) || other->isAncestorOf(widget),
                qPrintable(where +
                           QStringLiteral(": %1 over %2").arg(widget->objectName(), other->objectName())));
        }
        placed.emplace_back(widget, rect);
        if (const QWidget* parent = cutBy(widget))
            QVERIFY2(false,
                     qPrintable(where + QStringLiteral(": %1 cut by %2 %3")
                                            .arg(widget->objectName(), parent->objectName(),
                                                 QString::fromLatin1(parent->metaObject()->className()))));
        QVERIFY2(
            shown.contains(rect),
            qPrintable(where + QStringLiteral(": ") + widget->objectName() + u' ' +
                       (qobject_cast<QLabel*>(widget) ? qobject_cast<QLabel*>(widget)->text() : QString())));
        // Below its own minimum, a layout out of room has squeezed it (a minimum set outright
        // is the widget's own choice); wrapped text needs its lines at the width it has.
        const int least = widget->minimumHeight() > 0   ? widget->minimumHeight()
                          : widget->hasHeightForWidth() ? widget->heightForWidth(widget->width())
                                                        : widget->minimumSizeHint().height();
        QVERIFY2(widget->height() >= least - 1,
                 (where +
                  QStringLiteral(": squeezed %1 %2 (%3 of %4 px) %5")
                      .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName())
                      .arg(widget->height())
                      .arg(least)
                      .arg(qobject_cast<QLabel*>(widget) ? qobject_cast<QLabel*>(widget)->text() : QString()))
                     .toUtf8()
                     .constData());
        if (keypad()->isVisible())
            QVERIFY2(!rect.intersects(QRect(keypad()->mapTo(window.get(), QPoint(0, 0)), keypad()->size())),
                     qPrintable(where + QStringLiteral(": under the keys ") + widget->objectName()));
    }
}

// The sex choices end where the fields of their column do: beside them the room of a unit, as
// wide as the widest in the language.
void checkChoicesEndWithTheFields(const AboutStep* about)
{
    const QWidget* first = about->sexChoice(QStringLiteral("K"));
    const QWidget* last = about->sexChoice(QStringLiteral("M"));
    const int left = first->mapTo(about, QPoint(0, 0)).x();
    const int end = last->mapTo(about, QPoint(last->width(), 0)).x();
    int inColumn = 0;
    for (const FormField field :
         {FormField::age, FormField::weight, FormField::height, FormField::fat, FormField::name}) {
        const QWidget* edit = about->field(field);
        if (!edit->isVisible() || edit->mapTo(about, QPoint(0, 0)).x() != left)
            continue;
        ++inColumn;
        QCOMPARE(edit->mapTo(about, QPoint(edit->width(), 0)).x(), end);
    }
    QVERIFY(inColumn > 0);
}

// A rule divides each list from what is above it; beside the chart the first list goes without,
// its heading level with the chart's title.
void checkListRules(const QWidget* panel)
{
    const QWidget* chart = panel->findChild<ContributionsChart*>();
    const QWidget* lists = panel->findChild<QWidget*>(QStringLiteral("resultLists"));
    QVERIFY(chart && lists);
    const bool beside =
        chart->mapTo(panel, QPoint(chart->width(), 0)).x() <= lists->mapTo(panel, QPoint(0, 0)).x();
    bool first = true;
    for (const QString& name : {QStringLiteral("goodBlock"), QStringLiteral("improveBlock")}) {
        const QWidget* block = panel->findChild<QWidget*>(name);
        if (!block->isVisible())
            continue;
        const QList<Divider*> rules = block->findChildren<Divider*>();
        QCOMPARE(rules.size(), 1);
        QVERIFY2(
            rules.front()->isVisibleTo(block) == !(beside && first),
            qPrintable(name + (beside ? QStringLiteral(" beside the chart") : QStringLiteral(" under it"))));
        first = false;
    }
}

} // namespace

class TestStandFlow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepareAppTest(); }
    void init() { resetSettings(); }
    void byTapsAlone_data();
    void byTapsAlone();
    void findingsAtTheField();
    void oneTapOneThing_data();
    void oneTapOneThing();
    void resultWhole_data();
    void resultWhole();
    void everyKeyOnScreen_data();
    void everyKeyOnScreen();
    void findingsWithTheKeysUp_data();
    void findingsWithTheKeysUp();
    void startingAgainAsksFirst();
    void theEndForgetsTheVisitor();
    void theNextVisitorsFirstTap_data();
    void theNextVisitorsFirstTap();
    void stillThere();
    void resultIsReadAsItIsSeen_data();
    void resultIsReadAsItIsSeen();
    void stepsAfterTheFirstFrame();
    void keysAfterTheFirstFrame();
};

void TestStandFlow::byTapsAlone_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<Language>("language");
    QTest::addColumn<bool>("sexLast");
    for (const QSize screen : standScreens) {
        for (const Language language : allLanguages) {
            for (const bool sexLast : {false, true})
                QTest::addRow("%s, %s, sex %s", qPrintable(sizeName(screen)),
                              qPrintable(languageCode(language)), sexLast ? "last" : "first")
                    << screen << language << sexLast;
        }
    }
}

// The questionnaire the issue times: 47, a man, 92 kg, 181 cm, no body fat, six habits (the
// worst answers, for the longest texts), then the code on screen. The sex is chosen first, the
// keys' own "Dalej" going on; or last, the step's "Dalej" going on with the keys still up.
void TestStandFlow::byTapsAlone()
{
    QFETCH(QSize, screen);
    QFETCH(Language, language);
    QFETCH(bool, sexLast);
    FlowStand stand(screen);
    // ZELVAR_FINGER_HOLD_MS=100 walks it as a finger does, a tenth of a second on each tap.
    stand.hold = std::chrono::milliseconds(qEnvironmentVariableIntValue("ZELVAR_FINGER_HOLD_MS"));
    const QString tag = sizeName(screen) + u'-' + languageCode(language);
    QCOMPARE(stand.flow()->step(), 0);
    stand.checkNothingScrolls(QStringLiteral("start"));
    stand.shoot(tag + QStringLiteral("-0-start"));
    QElapsedTimer clock;
    clock.start();

    stand.tap(stand.find(QStringLiteral("start_") + languageCode(language)));
    QCOMPARE(currentLanguage(), language);
    QCOMPARE(stand.flow()->step(), 1);
    AboutStep* about = stand.flow()->aboutStep();
    QTRY_COMPARE(stand.keypad()->field(), about->field(FormField::age));
    stand.checkNothingScrolls(QStringLiteral("about, the keys up"));
    if (!sexLast) {
        stand.tap(about->sexChoice(QStringLiteral("M")));
        QCOMPARE(stand.keypad()->field(), about->field(FormField::age)); // the cursor stays
    }
    stand.tapKeys(QStringLiteral("47"));
    QTRY_COMPARE(stand.keypad()->field(), about->field(FormField::weight)); // no third digit makes an age
    stand.tapKeys(QStringLiteral("92"));
    stand.tapKey(Keypad::nextText());
    QTRY_COMPARE(stand.keypad()->field(), about->field(FormField::height));
    stand.tapKeys(QStringLiteral("181"));
    if (sexLast)
        stand.tap(about->sexChoice(QStringLiteral("M")));
    stand.checkNothingScrolls(QStringLiteral("about, filled"));
    checkChoicesEndWithTheFields(about);
    if (!sexLast)
        stand.shoot(tag + QStringLiteral("-1-about"));
    if (sexLast)
        stand.tap(stand.find<QPushButton>(QStringLiteral("nextButton")));
    else
        stand.tapKey(Keypad::nextText());
    QTRY_COMPARE(stand.flow()->step(), 2);

    for (int step = 2; step < StandFlow::stepCount; ++step) {
        QCOMPARE(stand.flow()->step(), step);
        QCOMPARE(stand.find<QLabel>(QStringLiteral("progress"))->text().contains(QString::number(step)),
                 true);
        stand.checkNothingScrolls(QStringLiteral("habit step %1").arg(step));
        if (step == 4)
            stand.shoot(tag + QStringLiteral("-4-smoking"));
        // The last answer of each: the worst habits, so that there is most to improve.
        QList<ChoiceButton*> shown;
        for (ChoiceButton* choice : stand.window->findChildren<ChoiceButton*>(QStringLiteral("choice"))) {
            if (choice->isVisible())
                shown << choice;
        }
        QVERIFY(!shown.isEmpty());
        for (const ChoiceButton* choice : std::as_const(shown))
            QVERIFY(choice->height() >= ChoiceButton::minimumHeight);
        stand.tapChoice(static_cast<int>(shown.size()) - (step == 7 ? static_cast<int>(shown.size()) : 1));
    }
    QTRY_COMPARE(stand.flow()->step(), StandFlow::stepCount);
    const auto& result = stand.state().result();
    QVERIFY(result);
    // The scoring's own result for these answers.
    ZelvarInput input{.age = 47, .sex = "M", .weight = 92.0, .height = 181.0};
    for (const Habit habit : allHabits)
        input.*answerField(habit) = *stand.state().answer(habit);
    const ZelvarResult expected = zelvarStrict(input);
    QCOMPARE(result->zelvar, expected.zelvar);
    QCOMPARE(result->recommendations, expected.recommendations);
    if (screen.width() > screen.height())
        stand.checkNothingScrolls(QStringLiteral("result"));
    stand.shoot(tag + QStringLiteral("-8-result"));

    stand.tap(stand.find(QStringLiteral("phoneButton")));
    PhoneCode* code = stand.flow()->card()->phoneCode();
    QVERIFY(code && code->isVisible());
    const qint64 seconds = clock.elapsed();
    stand.shoot(tag + QStringLiteral("-9-code"));
    qInfo("%s: %d taps, no drag, %lld ms by script", QTest::currentDataTag(), stand.taps, seconds);
    QVERIFY2(stand.taps <= 18, qPrintable(QString::number(stand.taps)));

    // A phone reads it from a step away: at most version 10, modules of six pixels or more, the
    // quiet zone on screen; the figures in the visitor's language, never a name.
    const auto image = qrCodeImage(code->text(), readableQrVersion);
    QVERIFY(image);
    QVERIFY(qrCodeVersion(*image) <= readableQrVersion);
    QVERIFY2(code->moduleSize() >= 6, qPrintable(QString::number(code->moduleSize())));
    const QRect shown(code->codeLabel()->mapTo(stand.window.get(), QPoint(0, 0)),
                      code->codeLabel()->pixmap().size());
    QVERIFY(stand.window->rect().contains(shown));
    QVERIFY(code->text().contains(formatNumber(result->zelvar, false)));
    QVERIFY(code->text().count(u'\n') >= 6);
    if (!canReadQrCodes())
        QSKIP("zbarimg (zbar-tools) reads the code; not on this system");
    QCOMPARE(readQrCode(stand.window->grab().toImage()), code->text());
}

// Over the first habit: each way of saying "I am here" hides the prompt and answers nothing.
void checkThePromptKeepsItsTaps(FlowStand& stand)
{
    IdleBanner* banner = stand.window->idleBanner();
    const QWidget* sleepStep = stand.flow()->findChild<QWidget*>(QStringLiteral("senStep"));
    const QList<ChoiceButton*> choices = sleepStep->findChildren<ChoiceButton*>();
    QVERIFY(!choices.isEmpty());
    const QPoint underPrompt =
        choices.constLast()->mapTo(stand.window.get(), choices.constLast()->rect().center());
    // The countdown runs while the finger is down, as it would; the prompt comes again only after
    // a quiet spell, long after the lift.
    stand.window->idleWatcher()->setCountdownStep(10s);
    stand.window->setIdleReset(300ms);
    QTRY_VERIFY(banner->isVisible());
    stand.tap(banner->findChild<QPushButton*>(QStringLiteral("continueButton")), fingerHold);
    QVERIFY(!banner->isVisible());
    QTRY_VERIFY(banner->isVisible());
    stand.press(underPrompt);
    QVERIFY(!banner->isVisible());
    QTRY_VERIFY(banner->isVisible());
    // A touch screen's pointer moves to where the finger lands, then the press comes.
    QTest::mouseMove(stand.window->windowHandle(), underPrompt + QPoint(3, 3));
    stand.press(underPrompt);
    QVERIFY(!banner->isVisible());
    stand.window->setIdleReset(0s);
}

void TestStandFlow::oneTapOneThing_data()
{
    addScreenAndLanguageRows();
}

// A tap does what it was aimed at and nothing else, at every screen in every language: the step's
// "Dalej" while the keys go away under the finger, the idle prompt's "Tak" and any tap on the
// prompt (never reaching the answers beneath), and a tile's explanation, which only a tap opens
// and which covers no control.
void TestStandFlow::oneTapOneThing()
{
    QFETCH(QSize, screen);
    QFETCH(Language, language);
    FlowStand stand(screen);
    stand.tap(stand.find(QStringLiteral("start_") + languageCode(language)));
    AboutStep* about = stand.flow()->aboutStep();
    stand.tap(about->sexChoice(QStringLiteral("K")));
    stand.tapKeys(QStringLiteral("47"));
    QTRY_COMPARE(stand.keypad()->field(), about->field(FormField::weight));
    stand.tapKeys(QStringLiteral("92"));
    stand.tap(about->field(FormField::height));
    stand.tapKeys(QStringLiteral("181"));
    QVERIFY(stand.keypad()->isVisible());
    stand.tap(stand.find<QPushButton>(QStringLiteral("nextButton")), fingerHold);
    QCOMPARE(stand.flow()->step(), 2);
    QTRY_VERIFY(!stand.keypad()->isVisible());

    // The prompt over the first habit (once a screen: the words do not move it): "Tak", a tap beside
    // it, and a pointer that moves before it taps all keep the visitor, and none of them answers
    // the question under the prompt.
    if (language == Language::pl)
        checkThePromptKeepsItsTaps(stand);
    QCOMPARE(stand.flow()->step(), 2);
    QVERIFY(!stand.state().answer(Habit::sleep));

    // On to the result, the finger resting where it last tapped; then each tile's explanation.
    for (int step = 2; step < StandFlow::stepCount; ++step)
        stand.tapChoice(0);
    QTRY_COMPARE(stand.flow()->step(), StandFlow::stepCount);
    const QList<ResultCell*> tiles = stand.window->findChildren<ResultCell*>();
    const auto anyExplanation = [&tiles] {
        return std::any_of(tiles.cbegin(), tiles.cend(),
                           [](ResultCell* tile) { return tile->tip()->isShown(); });
    };
    for (ResultCell* tile : tiles) {
        tile->tip()->setDelays(20, TipBubble::shownAfterTapMs);
        if (tile->isVisible())
            QTest::mouseMove(stand.window->windowHandle(),
                             tile->mapTo(stand.window.get(), tile->rect().center()));
    }
    QTest::qWait(100);
    QVERIFY2(!anyExplanation(), "an explanation opened without a tap");
    QList<QRect> controls;
    for (const QWidget* widget : stand.window->findChildren<QWidget*>()) {
        if (widget->isVisible() &&
            (qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget)))
            controls << QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    }
    const QRect screenArea(stand.window->mapToGlobal(QPoint(0, 0)), screen);
    for (ResultCell* tile : tiles) {
        if (!tile->isVisible())
            continue;
        stand.tap(tile, fingerHold);
        QVERIFY(tile->tip()->isShown());
        const QRect bubble = tile->tip()->window()->geometry();
        QVERIFY2(screenArea.contains(bubble), qPrintable(tile->objectName()));
        for (const QRect& control : std::as_const(controls))
            QVERIFY2(!bubble.intersects(control),
                     qPrintable(tile->objectName() + QStringLiteral(" covers a control")));
    }
}

void TestStandFlow::resultWhole_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<Language>("language");
    QTest::addColumn<SampleVisitor>("visitor");
    // The longest name taken, in the language's own letters, and the most lines: both lists with
    // the most lines that wrap (one kept, six to improve), two kept, and all seven to improve.
    const std::map<Language, QString> names{
        {Language::pl, QStringLiteral("Maksymilian Władysław Grzegorzewski-Kołłątaj")},
        {Language::en, QStringLiteral("Wilhelmina Montgomery-Worthington-Wallace")},
        {Language::uk, QStringLiteral("Олександра Костянтинівна Шевчук-Хмельницька")}};
    const std::array<std::pair<int, SampleVisitor>, 3> visitors{{
        {5,
         {{},
          QStringLiteral("47"),
          QStringLiteral("M"),
          QStringLiteral("75"),
          QStringLiteral("180"),
          {},
          {1, 3, 4, 4, 3, 3}}},
        {6,
         {{},
          QStringLiteral("47"),
          QStringLiteral("M"),
          QStringLiteral("75"),
          QStringLiteral("180"),
          {},
          {1, 3, 4, 4, 3, 1}}},
        {7,
         {{},
          QStringLiteral("47"),
          QStringLiteral("M"),
          QStringLiteral("130"),
          QStringLiteral("170"),
          {},
          {1, 3, 4, 4, 3, 1}}},
    }};
    for (const QSize screen : standScreens) {
        for (const Language language : allLanguages) {
            for (const auto& [count, sample] : visitors) {
                SampleVisitor visitor = sample;
                visitor.name = names.at(language).left(AboutStep::maxNameLength);
                QTest::addRow("%s, %s, %d to improve", qPrintable(sizeName(screen)),
                              qPrintable(languageCode(language)), count)
                    << screen << language << visitor;
            }
        }
    }
}

// The result with the longest name and the most lines at every stand screen in every language:
// every line, button and the panel's frame on screen, nothing over anything, nothing scrolled.
void TestStandFlow::resultWhole()
{
    QFETCH(QSize, screen);
    QFETCH(Language, language);
    QFETCH(SampleVisitor, visitor);
    FlowStand stand(screen);
    stand.tap(stand.find(QStringLiteral("start_") + languageCode(language)));
    fill(*stand.flow()->state(), visitor);
    stand.flow()->goTo(StandFlow::stepCount);
    QTRY_VERIFY(stand.state().result());
    QCOMPARE(stand.state().result()->recommendations.size(),
             practiceCount - static_cast<std::size_t>(stand.state().result()->practices));
    const QString tag =
        QString::fromLatin1(QTest::currentDataTag()).replace(QStringLiteral(", "), QStringLiteral("-"));
    stand.shoot(tag);
    stand.checkNothingScrolls(QStringLiteral("result"));
    auto* panel = stand.find<ResultPanel>(QStringLiteral("resultPanel"));
    QVERIFY(panel);
    QVERIFY2(
        stand.window->rect().contains(QRect(panel->mapTo(stand.window.get(), QPoint(0, 0)), panel->size())),
        "the panel's frame is cut");
    const QWidget* step = stand.flow()->resultStep();
    // What its lines need at its width, against the room the step has.
    const int needs = panel->layout()->totalMinimumHeightForWidth(panel->width());
    qInfo("%s: the panel needs %d px of the %d its area has", QTest::currentDataTag(), needs, step->height());
    QVERIFY(needs <= step->height());
    checkListRules(panel);
    const QWidget* cut = cutBy(panel);
    QVERIFY2(!cut, qPrintable(QStringLiteral("the panel's frame is cut by ") +
                              (cut ? cut->objectName() : QString()) +
                              QStringLiteral(": %1 px high, %2 px below its top")
                                  .arg(panel->height())
                                  .arg(cut ? cut->height() - panel->mapTo(cut, QPoint(0, 0)).y() : 0)));
}

void TestStandFlow::everyKeyOnScreen_data()
{
    addScreenAndLanguageRows();
}

// Every key of every kind on the screen, whole, in every language: the window is the screen's
// size, never widened by keys that ask for more than it has (Polish letters in rows of 15 pushed
// 'L' and 'W' past the right edge of a portrait screen, and a name with them could not be typed).
void TestStandFlow::everyKeyOnScreen()
{
    QFETCH(QSize, screen);
    QFETCH(Language, language);
    FlowStand stand(screen);
    stand.startIn(language);
    AboutStep* about = stand.about();
    const QRect shown(QPoint(0, 0), screen);
    for (const auto& [field, keys] : {std::pair{FormField::age, Keypad::Keys::digits},
                                      std::pair{FormField::weight, Keypad::Keys::decimal},
                                      std::pair{FormField::name, Keypad::Keys::letters}}) {
        stand.tap(about->field(field));
        QTRY_COMPARE(stand.keypad()->field(), about->field(field));
        QCOMPARE(stand.keypad()->keys(), keys);
        QCoreApplication::processEvents();
        // Keys that need more than the screen has would widen the window past it where a window
        // manager takes its minimum (X11 does), or overlap where nothing does.
        QVERIFY2(stand.window->minimumSizeHint().width() <= screen.width(),
                 qPrintable(QString::number(stand.window->minimumSizeHint().width())));
        QCOMPARE(stand.window->size(), screen);
        int right = 0;
        int count = 0;
        for (const QToolButton* key : stand.keypad()->findChildren<QToolButton*>()) {
            if (!key->isVisible())
                continue;
            ++count;
            const QRect rect(key->mapTo(stand.window.get(), QPoint(0, 0)), key->size());
            right = std::max(right, rect.right() + 1);
            QVERIFY2(shown.contains(rect),
                     qPrintable(key->text() + QStringLiteral(" at ") + QString::number(rect.x()) + u',' +
                                QString::number(rect.right() + 1)));
            QVERIFY2(key->width() >= Keypad::keySide && key->height() >= Keypad::keySide,
                     qPrintable(key->text()));
            // Within the row that holds it: beyond, it is painted cut.
            QVERIFY2(key->parentWidget()->rect().contains(key->geometry()), qPrintable(key->text()));
        }
        QVERIFY(count > 10);
        if (keys == Keypad::Keys::letters)
            qInfo("%s: the letters end at %d of %d px", QTest::currentDataTag(), right, screen.width());
    }
}

// A value out of range is marked where it was typed and said beside it; the way on stays closed,
// saying why; the keys take one decimal sign.
void TestStandFlow::findingsAtTheField()
{
    FlowStand stand({1366, 768});
    stand.tap(stand.find(QStringLiteral("start_pl")));
    AboutStep* about = stand.flow()->aboutStep();
    auto* next = stand.find<QPushButton>(QStringLiteral("nextButton"));
    QVERIFY(!next->isEnabled());
    QCOMPARE(stand.find<QLabel>(QStringLiteral("nextReason"))->text(),
             QStringLiteral("Uzupełnij pola: Wiek, Płeć, Waga, Wzrost"));
    stand.tapKeys(QStringLiteral("3"));
    stand.tapKey(Keypad::nextText());
    QTRY_VERIFY(about->field(FormField::age)->property("invalid").toBool());
    auto* finding =
        about->field(FormField::age)->parentWidget()->findChild<QLabel*>(QStringLiteral("finding"));
    QVERIFY(finding && finding->isVisible());
    QCOMPARE(finding->text(), QStringLiteral("Wpisz wiek pomiędzy 5 a 120 lat."));
    QVERIFY(about->field(FormField::age)->accessibleDescription().contains(finding->text()));
    // Named by its field: a mark is seen, not heard.
    QCOMPARE(stand.find<QLabel>(QStringLiteral("nextReason"))->text(), QStringLiteral("Popraw: Wiek."));
    QVERIFY(!next->isEnabled());
    // The keys: "80,,5" is "80,5".
    QCOMPARE(stand.keypad()->field(), about->field(FormField::weight));
    stand.tapKeys(QStringLiteral("80,,5,"));
    QCOMPARE(about->field(FormField::weight)->text(), QStringLiteral("80,5"));
    // Mended, and the rest given: the way on opens.
    stand.tap(about->field(FormField::age));
    QCOMPARE(stand.keypad()->field(), about->field(FormField::age));
    stand.tapKey(QStringLiteral("5"));
    QTRY_VERIFY(!about->field(FormField::age)->property("invalid").toBool());
    stand.tap(about->sexChoice(QStringLiteral("K")));
    stand.tap(about->field(FormField::height));
    stand.tapKeys(QStringLiteral("170"));
    QTRY_VERIFY(next->isEnabled());
    QVERIFY(stand.find<QLabel>(QStringLiteral("nextReason"))->text().isEmpty());
}

// Findings at their fields, the keys up: the step still has room for each field, its finding and
// the keys, at every screen and in every language: four short ones at once, or the longest alone.
void TestStandFlow::findingsWithTheKeysUp_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<Language>("language");
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QList<FormField>>("marked");
    const Typed outOfRange{{FormField::age, QStringLiteral("3")},
                           {FormField::weight, QStringLiteral("7")},
                           {FormField::height, QStringLiteral("40")},
                           {FormField::fat, QStringLiteral("90")}};
    // A body fat that does not fit the weight and height: the longest finding there is.
    const Typed implausible{{FormField::age, QStringLiteral("47")},
                            {FormField::weight, QStringLiteral("92")},
                            {FormField::height, QStringLiteral("181")},
                            {FormField::fat, QStringLiteral("60")}};
    for (const QSize screen : standScreens) {
        for (const Language language : allLanguages) {
            const QString tag = sizeName(screen) + QStringLiteral(", ") + languageCode(language);
            QTest::addRow("%s, out of range", qPrintable(tag))
                << screen << language << outOfRange
                << QList{FormField::age, FormField::weight, FormField::height, FormField::fat};
            QTest::addRow("%s, implausible", qPrintable(tag))
                << screen << language << implausible << QList{FormField::fat};
        }
    }
}

void TestStandFlow::findingsWithTheKeysUp()
{
    QFETCH(QSize, screen);
    QFETCH(Language, language);
    QFETCH(Typed, typed);
    QFETCH(QList<FormField>, marked);
    FlowStand stand(screen);
    stand.tap(stand.find(QStringLiteral("start_") + languageCode(language)));
    AboutStep* about = stand.flow()->aboutStep();
    stand.tap(about->sexChoice(QStringLiteral("M")));
    for (const auto& [field, keys] : typed) {
        stand.tap(about->field(field));
        QTRY_COMPARE(stand.keypad()->field(), about->field(field));
        stand.tapKeys(keys);
    }
    for (const FormField field : marked)
        QTRY_VERIFY(about->field(field)->property("invalid").toBool());
    QVERIFY(stand.keypad()->isVisible());
    const QString tag =
        QString::fromLatin1(QTest::currentDataTag()).replace(QStringLiteral(", "), QStringLiteral("-"));
    stand.shoot(tag);
    stand.checkNothingScrolls(QStringLiteral("about, findings, the keys up"));
    // Each field in turn, the name's letters too: the keys over none of them.
    Typed tapped = typed;
    tapped.append({FormField::name, QString()});
    for (const auto& [field, keys] : tapped) {
        stand.tap(about->field(field));
        QTRY_COMPARE(stand.keypad()->field(), about->field(field));
        QVERIFY(about->field(field)->isVisible());
        stand.checkNothingScrolls(QStringLiteral("about, findings, typing into ") +
                                  about->field(field)->objectName());
    }
    stand.shoot(tag + QStringLiteral("-name"));
    // "Dalej" from the name: back to what is wrong, every field in sight again.
    stand.tapKey(Keypad::nextText());
    QTRY_COMPARE(stand.keypad()->field(), about->field(marked.first()));
    for (const FormField field : personalFields) {
        if (field != FormField::sex)
            QTRY_VERIFY(about->field(field)->isVisible());
    }
    stand.checkNothingScrolls(QStringLiteral("about, back from the name"));
}

void TestStandFlow::startingAgainAsksFirst()
{
    FlowStand stand({1920, 1080});
    stand.tap(stand.find(QStringLiteral("start_pl")));
    stand.tapKeys(QStringLiteral("47"));
    stand.tap(stand.find(QStringLiteral("restartButton")));
    QWidget* confirmation = stand.find(QStringLiteral("restartConfirmation"));
    QVERIFY(confirmation);
    stand.tap(stand.find(QStringLiteral("restartNo")));
    QVERIFY(!confirmation->isVisible());
    QCOMPARE(stand.state().text(FormField::age), QStringLiteral("47"));
    stand.tap(stand.find(QStringLiteral("restartButton")));
    stand.tap(stand.find(QStringLiteral("restartYes")));
    QCOMPARE(stand.flow()->step(), 0);
    QVERIFY(stand.state().text(FormField::age).isEmpty());
}

// "Zakończ": a thank-you, then the start screen in the start language, nothing of the visitor.
void TestStandFlow::theEndForgetsTheVisitor()
{
    FlowStand stand({1920, 1080}, Language::en);
    stand.flow()->setThanksTime(100ms);
    HomeScreenState& state = *stand.flow()->state();
    stand.tap(stand.find(QStringLiteral("start_uk")));
    fill(state, manOfFifty());
    stand.flow()->goTo(StandFlow::stepCount);
    QTRY_VERIFY(state.result());
    stand.tap(stand.find(QStringLiteral("finishButton")));
    QVERIFY(stand.find(QStringLiteral("thanksText")));
    QVERIFY(!state.result());
    QTRY_COMPARE(stand.flow()->step(), 0);
    QCOMPARE(currentLanguage(), Language::en);
    QVERIFY(state.text(FormField::name).isEmpty());
    QVERIFY(!state.plec());
}

void TestStandFlow::theNextVisitorsFirstTap_data()
{
    QTest::addColumn<bool>("finished");
    QTest::newRow("Zakończ") << true;
    QTest::newRow("Zacznij od nowa, Tak, od nowa") << false;
}

// The tap that ended a visit is not a touch of the next one: no "Czy nadal tu jesteś?" over the
// start screen a quiet spell later (which would eat the newcomer's first tap), and a pointer
// passing over it touches nothing. The next visitor's own first tap starts the wait.
void TestStandFlow::theNextVisitorsFirstTap()
{
    QFETCH(bool, finished);
    FlowStand stand({1366, 768});
    IdleWatcher* watcher = stand.window->idleWatcher();
    IdleBanner* banner = stand.window->idleBanner();
    watcher->setCountdownStep(10ms);
    constexpr auto idle = 300ms;
    // The visit under a wait no busy machine outlasts: at the short one, the prompt could come
    // between two of its taps and cover the next. Whether the ending tap left a wait behind does
    // not depend on its length.
    stand.window->setIdleReset(1h);
    stand.flow()->setThanksTime(100ms);
    stand.startIn(Language::uk);
    if (finished) {
        SampleVisitor visitor = manOfFifty();
        stand.showResultOf(visitor);
        stand.tap(stand.find(QStringLiteral("finishButton")), fingerHold);
    } else {
        stand.tapKeys(QStringLiteral("47"));
        stand.tap(stand.find(QStringLiteral("restartButton")));
        stand.tap(stand.find(QStringLiteral("restartYes")), fingerHold);
    }
    QTRY_COMPARE(stand.flow()->step(), 0);
    QVERIFY(!watcher->isWaiting());
    QVERIFY(!watcher->isCountingDown());
    stand.window->setIdleReset(idle);
    QVERIFY(!watcher->isWaiting());
    QTest::mouseMove(stand.window->windowHandle(), QPoint(stand.window->width() / 2, 40));
    QVERIFY(!watcher->isWaiting());
    // As a stand lives it: several quiet spells, and no prompt.
    QSignalSpy countdown(watcher, &IdleWatcher::countdown);
    QVERIFY(!countdown.wait(static_cast<int>(4 * idle.count())));
    QVERIFY(!banner->isVisible());
    stand.tap(stand.find(QStringLiteral("start_en")));
    // Waiting, or already counting where the language's change took longer than the wait (Wine).
    QVERIFY(watcher->isWaiting() || watcher->isCountingDown());
    QTRY_VERIFY(banner->isVisible());
}

// The quiet spell: a question in the middle of the screen; "Tak" keeps everything, silence goes
// back to the start.
void TestStandFlow::stillThere()
{
    FlowStand stand({1080, 1920});
    stand.window->idleWatcher()->setCountdownStep(20ms);
    stand.tap(stand.find(QStringLiteral("start_pl")));
    stand.tapKeys(QStringLiteral("47"));
    stand.window->setIdleReset(100ms);
    IdleBanner* banner = stand.window->idleBanner();
    QTRY_VERIFY(banner->isVisible());
    QVERIFY(banner->isPrompt());
    // The question, the seconds and a "Tak" a finger cannot miss; nothing of the desktop's strip.
    auto* stay = banner->findChild<QPushButton*>(QStringLiteral("continueButton"));
    QVERIFY2(stay->height() >= ChoiceButton::minimumHeight &&
                 stay->width() >= 2 * ChoiceButton::minimumHeight,
             qPrintable(QStringLiteral("%1 x %2").arg(stay->width()).arg(stay->height())));
    const QWidget* card = banner->findChild<QWidget*>(QStringLiteral("idleCard"));
    for (const QWidget* shown : card->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (shown->isVisible()) {
            QVERIFY2(shown == stay || shown->objectName() == u"idleQuestion" ||
                         shown->objectName() == u"idleBannerText",
                     shown->metaObject()->className());
        }
    }
    stand.tap(stay);
    QVERIFY(!banner->isVisible());
    QCOMPARE(stand.state().text(FormField::age), QStringLiteral("47"));
    // A key keeps the visitor too, and is not typed into the field under the prompt.
    QTRY_VERIFY(banner->isVisible());
    QWidget* typing = QApplication::focusWidget();
    QCOMPARE(typing, stand.flow()->aboutStep()->field(FormField::weight));
    QTest::keyClick(typing, Qt::Key_5);
    QVERIFY(!banner->isVisible());
    QVERIFY(stand.state().text(FormField::weight).isEmpty());
    QCOMPARE(stand.flow()->step(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(stand.flow()->step(), 0, 5000);
    QVERIFY(stand.state().text(FormField::age).isEmpty());
}

void TestStandFlow::resultIsReadAsItIsSeen_data()
{
    QTest::addColumn<QSize>("screen");
    for (const QSize screen : standScreens)
        QTest::addRow("%s", qPrintable(sizeName(screen))) << screen;
}

// The result step as a screen reader meets it: the result in the order the eye reads it, the
// buttons that take it home after it, and what heads the step where it stands: above everything
// on a portrait screen, at the top of the buttons' column on a landscape one.
void TestStandFlow::resultIsReadAsItIsSeen()
{
    QFETCH(QSize, screen);
    FlowStand stand(screen);
    SampleVisitor visitor = manOfFifty();
    visitor.name = QStringLiteral("Jan");
    stand.showResultOf(visitor);
    QCoreApplication::processEvents();
    QCOMPARE(readingOrder(stand.flow()->resultStep(), resultReadingOrder()), resultReadingOrder());
    const QStringList order =
        screen.width() > screen.height()
            ? QStringList{QStringLiteral("improveHeading"), QStringLiteral("progress"),
                          QStringLiteral("phoneButton"), QStringLiteral("finishButton")}
            : QStringList{QStringLiteral("progress"), QStringLiteral("improveHeading"),
                          QStringLiteral("phoneButton"), QStringLiteral("finishButton")};
    QCOMPARE(readingOrder(stand.flow(), order), order);
}

QTEST_MAIN(TestStandFlow)
// The steps after the start screen are made once it is painted; asked for earlier (a first tap,
// a state set before), they are made at once and show what the visitor has done so far, in the
// screen's shape and look of the moment.
void TestStandFlow::stepsAfterTheFirstFrame()
{
    {
        ZelvarApp window(FrontEnd::walkUp);
        window.resize(1366, 768);
        const StandFlow& flow = *window.standFlow();
        QVERIFY(flow.findChildren<AboutStep*>().isEmpty());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(flow.findChildren<AboutStep*>().size(), 1);
        QCOMPARE(flow.findChildren<ResultStep*>().size(), 1);
        QCOMPARE(flow.step(), 0);
    }
    StandFlow flow;
    flow.resize(1080, 1920);
    flow.state()->onPersonalEdit(FormField::age, QStringLiteral("47"));
    flow.setLargeText(true);
    QVERIFY(flow.findChildren<AboutStep*>().isEmpty());
    flow.goTo(1);
    QCOMPARE(flow.findChildren<AboutStep*>().size(), 1);
    AboutStep* about = flow.aboutStep();
    QCOMPARE(about->field(FormField::age)->text(), QStringLiteral("47"));
    QVERIFY(about->isVisibleTo(&flow));
    QCOMPARE(flow.step(), 1);
    flow.setLargeText(false);
}

// The keys likewise: made once the window is painted, or by the first field that asks for them.
void TestStandFlow::keysAfterTheFirstFrame()
{
    {
        ZelvarApp window(FrontEnd::walkUp);
        window.setStandMode(true);
        QVERIFY(window.keypad()->findChildren<QToolButton*>().isEmpty());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(window.keypad()->findChildren<QToolButton*>().size() > 40);
        window.setStandMode(false);
    }
    QWidget window;
    auto* field = new QLineEdit(&window);
    field->setInputMethodHints(Qt::ImhDigitsOnly);
    auto* keypad = new Keypad(&window);
    QVERIFY(!keypad->key(QStringLiteral("7")));
    keypad->attach(field);
    QVERIFY(keypad->key(QStringLiteral("7")));
    QCOMPARE(keypad->keys(), Keypad::Keys::digits);
}

#include "tst_stand_flow.moc"

// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "settings/app_settings.h"
#include "settings_reset.h"
#include "settle.h"
#include "ui/questionnaire/home_screen.h"
#include "ui/result/result_cell.h"
#include "ui/result/result_panel.h"
#include "ui/visitor/home_screen_state.h"
#include "ui/widgets/option_button.h"
#include "warning_guard.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace zelvar;

namespace {

// The screen as a window of its own, shown and active.
struct Screen
{
    explicit Screen(int width, int height = 800)
    {
        screen.resize(width, height);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        screen.activateWindow();
        settle();
    }

    // Looks a widget up by object name and type; a wrong name or type gives null, which the
    // callers use without checking. Object names are thus part of what these tests rely on.
    template <typename T = QWidget> T* find(const char* name) const
    {
        return screen.findChild<T*>(QString::fromUtf8(name));
    }

    QLineEdit* field(const char* name) const { return find<QLineEdit>(name); }

    // Types at the cursor and doesn't clear the field first, so new text is added to the old.
    // Tests that replace a value call clear() beforehand, and panelKeepsItsPlace() uses the
    // appending to turn 4 into 42.
    void type(const char* fieldName, const QString& text) const
    {
        QLineEdit* f = field(fieldName);
        f->setFocus();
        QTest::keyClicks(f, text);
        settle();
    }

    // Works for tool buttons and answer options alike, since it looks for any QAbstractButton. The
    // click needs the button to be visible.
    void click(const char* name) const
    {
        QTest::mouseClick(find<QAbstractButton>(name), Qt::LeftButton);
        settle();
    }

    // Everything a visitor fills in, through the real widgets.
    void fill() const
    {
        // Sex and the six questions are answered by clicking options, so this needs a mode that
        // shows them. A test for the classic mode has to fill the form first and switch
        // afterwards.
        type("imieField", QStringLiteral("Jan"));
        type("wiekField", QStringLiteral("50"));
        click("plecOptionM");
        type("wagaField", QStringLiteral("90"));
        type("wzrostField", QStringLiteral("180"));
        type("tluszczField", QStringLiteral("28"));
        // The number at the end of a name is the answer code. These codes and the values typed
        // above lead to the 49.1 that several tests expect, so changing one of them changes that
        // result.
        for (const char* option : {"senOption2", "ruchOption2", "palenieOption2", "alkoholOption3",
                                   "sniadanieOption1", "przekaskiOption2"})
            click(option);
    }

    HomeScreen screen;
};

// Reads the text shown in the tile rather than a computed number, so comparisons also cover how
// the value is formatted.
QString zelvarShown(const Screen& s)
{
    return s.find<ResultCell>("zelvarTile")->value();
}

} // namespace

// The tests share one piece of state, the application settings, which are reset before and after
// each of them. A test that needs another mode sets it before making its Screen, or afterwards
// when the live switch is what it checks.
class TestHomeScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { failOnWarnings(); }
    void init();
    // Resetting afterwards as well keeps a mode set by the last test from outliving the run.
    void cleanup() { init(); }

    void appBar();
    void arrangementByWidth_data();
    void arrangementByWidth();
    void columnsScrollIndependently();
    void oneColumnPutsPanelAfterForm();
    void narrowRowsShareLines();
    void fillingTheFormShowsAResult();
    void resizeKeepsEverything();
    void enterMovesThroughTheForm_data();
    void enterMovesThroughTheForm();
    void tabOrderFollowsTheForm();
    void modeSwitchRebuildsForm();
    void clearButtonStartsOver();
    void panelKeepsItsPlace();
};

void TestHomeScreen::init()
{
    resetSettings();
}

void TestHomeScreen::appBar()
{
    Screen s(900);
    // The spy must be connected before the click, as it only records signals sent while it exists.
    QSignalSpy settings(&s.screen, &HomeScreen::settingsRequested);
    auto* clear = s.find<QToolButton>("clearButton");
    auto* open = s.find<QToolButton>("settingsButton");
    QCOMPARE(clear->toolTip(), QStringLiteral("Wyczyść / Nowy"));
    QCOMPARE(open->toolTip(), QStringLiteral("Ustawienia"));
    QVERIFY(clear->x() < open->x());
    QTest::mouseClick(open, Qt::LeftButton);
    QCOMPARE(settings.count(), 1);
    QCOMPARE(s.find<QLabel>("appBarTitle")->text(), QStringLiteral("Vivade zoro zivivaz azadoro"));
}

void TestHomeScreen::arrangementByWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("narrow");
    QTest::addColumn<bool>("twoColumns");
    // The widths lie on both sides of the two limits. Below 600 the rows are narrow and from 700
    // there are two columns, which leaves 600 to 699 with wide rows in one column.
    QTest::newRow("599") << 599 << true << false;
    QTest::newRow("600") << 600 << false << false;
    QTest::newRow("699") << 699 << false << false;
    QTest::newRow("700") << 700 << false << true;
}

void TestHomeScreen::arrangementByWidth()
{
    QFETCH(int, width);
    QFETCH(bool, narrow);
    QFETCH(bool, twoColumns);
    Screen s(width);
    QCOMPARE(s.screen.isNarrow(), narrow);
    QCOMPARE(s.screen.isTwoColumns(), twoColumns);
    // The panel's scroll area exists in both arrangements and is merely hidden when there is one
    // column.
    QCOMPARE(s.find("panelScroll")->isVisible(), twoColumns);

    // Narrow rows put the label above the answer, wide rows beside it (a row with room for it).
    auto* option = s.find<OptionButton>("plecOptionK");
    // The option's position is taken relative to its row, so it doesn't depend on where the row
    // lies on the screen. A label above pushes the answer down by more than 10 pixels; a label
    // column beside it pushes it right by at least 140.
    const QPoint answer = option->mapTo(s.find("plecRow"), QPoint(0, 0));
    QCOMPARE(answer.y() > 10, narrow);
    QCOMPARE(answer.x() >= 140, !narrow);

    if (twoColumns) {
        const int form = s.find("formScroll")->width();
        const int panel = s.find("panelScroll")->width();
        // The columns share the width 6 to 4, so form * 4 equals panel * 6 when exact: 420 and 280
        // both give 1680. Moving one pixel across changes the difference by 10, so the limit of 60
        // allows an error of six pixels.
        QVERIFY2(qAbs(form * 4 - panel * 6) <= 10 * 6,
                 qPrintable(QStringLiteral("%1 : %2").arg(form).arg(panel)));
    }
}

void TestHomeScreen::columnsScrollIndependently()
{
    // The window is kept low so that both columns are taller than it, and the form is filled so
    // that the panel holds a full result to scroll.
    Screen s(900, 400);
    s.fill();
    auto* form = s.find<QScrollArea>("formScroll");
    auto* panel = s.find<QScrollArea>("panelScroll");
    // The scroll range is known only after the layout has run, so it is polled before being used.
    QTRY_VERIFY(form->verticalScrollBar()->maximum() > 0);
    form->verticalScrollBar()->setValue(form->verticalScrollBar()->maximum());
    QCOMPARE(panel->verticalScrollBar()->value(), 0);
    QTRY_VERIFY(panel->verticalScrollBar()->maximum() > 0);
    panel->verticalScrollBar()->setValue(30);
    // The form was left at its end, so any movement caused by the panel's scroll bar would show
    // here.
    QCOMPARE(form->verticalScrollBar()->value(), form->verticalScrollBar()->maximum());
}

void TestHomeScreen::oneColumnPutsPanelAfterForm()
{
    Screen s(650);
    auto* page = s.find<QScrollArea>("formScroll")->widget();
    QWidget* form = s.find("form");
    QWidget* panel = s.screen.resultPanel();
    // With one column, the panel moves into the form's scroll page, so a single scroll bar carries
    // both. Sharing a parent also makes their positions directly comparable below.
    QCOMPARE(form->parentWidget(), page);
    QCOMPARE(panel->parentWidget(), page);
    // bottom() is the last pixel row inside the form, so for a form at 0 with height 100 it is 99
    // and the panel may start at 123 at the earliest.
    QVERIFY(panel->y() >= form->geometry().bottom() + 24);
    QCOMPARE(panel->width(), form->width());
}

void TestHomeScreen::narrowRowsShareLines()
{
    Screen s(500);
    QLineEdit* name = s.field("imieField");
    QLineEdit* age = s.field("wiekField");
    // The fields sit in different rows, so their positions are mapped to the screen before being
    // compared. Equal heights mean name and age share a line, and the next check puts age in the
    // right half.
    QCOMPARE(name->mapTo(&s.screen, QPoint()).y(), age->mapTo(&s.screen, QPoint()).y());
    QVERIFY(age->mapTo(&s.screen, QPoint()).x() > s.screen.width() / 2 - 10);
    // Body fat takes only the left half of its line.
    QLineEdit* fat = s.field("tluszczField");
    // Maps the right edge of the field, not its origin: at 500 pixels it must end before 260.
    QVERIFY(fat->mapTo(&s.screen, QPoint(fat->width(), 0)).x() < s.screen.width() / 2 + 10);
}

void TestHomeScreen::fillingTheFormShowsAResult()
{
    Screen s(1000);
    QCOMPARE(s.screen.resultPanel()->view(), ResultPanel::View::placeholder);
    s.fill();
    QCOMPARE(s.screen.resultPanel()->view(), ResultPanel::View::result);
    QCOMPARE(zelvarShown(s), QStringLiteral("49.1"));
    QVERIFY(s.find<OptionButton>("senOption2")->isChecked());
    QVERIFY(s.find<OptionButton>("plecOptionM")->isChecked());

    // Every keystroke recomputes: a finding replaces the result at once.
    s.field("wiekField")->clear();
    s.type("wiekField", QStringLiteral("4"));
    QCOMPARE(s.screen.resultPanel()->view(), ResultPanel::View::findings);
}

void TestHomeScreen::resizeKeepsEverything()
{
    Screen s(1000);
    s.fill();
    QLineEdit* weight = s.field("wagaField");
    weight->setFocus();
    // Selection and focus belong to the widget and would be lost if a resize created new fields.
    // The pointer to the field is also kept through the whole loop, so the arrangement may move
    // widgets but not replace them.
    weight->setSelection(0, 1);
    // The steps cross both limits in both directions: two columns to one, then to narrow rows,
    // straight back to two columns and again to narrow.
    for (const int width : {650, 550, 1000, 560}) {
        s.screen.resize(width, 800);
        settle();
        QCOMPARE(s.screen.isNarrow(), width < 600);
        QCOMPARE(weight->text(), QStringLiteral("90"));
        QCOMPARE(weight->selectedText(), QStringLiteral("9"));
        QVERIFY(weight->hasFocus());
        QCOMPARE(zelvarShown(s), QStringLiteral("49.1"));
        QVERIFY(s.find<OptionButton>("alkoholOption3")->isChecked());
    }
}

void TestHomeScreen::enterMovesThroughTheForm_data()
{
    QTest::addColumn<DisplayMode>("mode");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to"); // empty: the focus stays
    // The sex question has no visible field in this mode, so Enter skips it and goes from age to
    // weight.
    QTest::newRow("age to weight") << DisplayMode::standardowy << QStringLiteral("wiekField")
                                   << QStringLiteral("wagaField");
    QTest::newRow("sex to weight") << DisplayMode::klasyczny << QStringLiteral("plecField")
                                   << QStringLiteral("wagaField");
    QTest::newRow("body fat to sleep")
        << DisplayMode::zKalkulatorami << QStringLiteral("tluszczField") << QStringLiteral("senField");
    QTest::newRow("body fat to sleep, classic")
        << DisplayMode::klasyczny << QStringLiteral("tluszczField") << QStringLiteral("senField");
    // The questions show only options in this mode, so there is no field after body fat and the
    // focus stays where it was.
    QTest::newRow("no sleep field to go to")
        << DisplayMode::standardowy << QStringLiteral("tluszczField") << QStringLiteral("tluszczField");
    QTest::newRow("breakfast to snacks")
        << DisplayMode::klasyczny << QStringLiteral("sniadanieField") << QStringLiteral("przekaskiField");
    QTest::newRow("snacks is the end")
        << DisplayMode::klasyczny << QStringLiteral("przekaskiField") << QStringLiteral("przekaskiField");
}

void TestHomeScreen::enterMovesThroughTheForm()
{
    QFETCH(DisplayMode, mode);
    QFETCH(QString, from);
    QFETCH(QString, to);
    // The mode is set before the screen exists, so the form is built in it from the start.
    AppSettings::instance().setDisplayMode(mode);
    Screen s(900);
    auto* start = s.screen.findChild<QLineEdit*>(from);
    start->setFocus();
    QTRY_VERIFY(start->hasFocus());
    QTest::keyClick(start, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget()->objectName(), to);
}

void TestHomeScreen::tabOrderFollowsTheForm()
{
    // This mode shows a field for sex and for the six questions next to their options, so it has
    // the longest chain of fields and also proves that options are no Tab stops in between.
    AppSettings::instance().setDisplayMode(DisplayMode::zKalkulatorami);
    Screen s(900);
    QStringList visited;
    QWidget* current = s.field("imieField");
    current->setFocus();
    // Twelve is the number of fields. The name is noted before Tab is pressed, so the list starts
    // with the first field, and where the last Tab leads is not checked.
    for (int i = 0; i < 12; ++i) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(visited, (QStringList{QStringLiteral("imieField"), QStringLiteral("wiekField"),
                                   QStringLiteral("plecField"), QStringLiteral("wagaField"),
                                   QStringLiteral("wzrostField"), QStringLiteral("tluszczField"),
                                   QStringLiteral("senField"), QStringLiteral("ruchField"),
                                   QStringLiteral("palenieField"), QStringLiteral("alkoholField"),
                                   QStringLiteral("sniadanieField"), QStringLiteral("przekaskiField")}));
}

void TestHomeScreen::modeSwitchRebuildsForm()
{
    Screen s(900);
    s.fill();
    // The sleep field exists in the starting mode too, but hidden, so visibility is what tells the
    // modes apart here.
    QVERIFY(!s.field("senField")->isVisible());

    AppSettings::instance().setDisplayMode(DisplayMode::klasyczny);
    // The screen is already open, so the new arrangement must be in place before its widgets are
    // inspected. They are looked up by name again after the switch instead of being kept from
    // before.
    settle();
    QVERIFY(s.field("senField")->isVisible());
    // The option clicked in fill() had code 2, and the classic mode writes the code itself.
    QCOMPARE(s.field("senField")->text(), QStringLiteral("2"));
    for (auto* option : s.screen.findChildren<OptionButton*>())
        QVERIFY(!option->isVisible());
    QCOMPARE(s.find<QLabel>("plecCaption")->text(), QStringLiteral("Mężczyzna"));
    QCOMPARE(s.find<QLabel>("senLegend2")->font().weight(), QFont::Bold);

    s.field("senField")->clear();
    // In the classic mode this is code 3, not three hours, which would be code 1.
    s.type("senField", QStringLiteral("3"));
    QCOMPARE(s.find<QLabel>("senLegend3")->font().weight(), QFont::Bold);
    QCOMPARE(zelvarShown(s), QStringLiteral("47.1")); // seven hours of sleep instead of six

    AppSettings::instance().setDisplayMode(DisplayMode::zKalkulatorami);
    settle();
    // Answers are carried between modes as codes, not as text: the 3 typed above is now written as
    // 7, the quantity that stands for code 3.
    QCOMPARE(s.field("senField")->text(), QStringLiteral("7"));
    QVERIFY(s.find<OptionButton>("senOption3")->isChecked());
}

void TestHomeScreen::clearButtonStartsOver()
{
    Screen s(900);
    s.fill();
    // Leaves the cursor inside "50", so that the check for position 0 below has something to undo.
    s.field("wiekField")->setCursorPosition(1);
    s.click("clearButton");
    // Goes through the FormField values by number, so they must run from 0 to formFieldCount - 1
    // without gaps. Hidden fields are included and must be empty as well.
    for (std::size_t i = 0; i < formFieldCount; ++i) {
        QLineEdit* field = s.screen.field(static_cast<FormField>(i));
        QVERIFY2(field->text().isEmpty(), qPrintable(field->objectName()));
        QCOMPARE(field->cursorPosition(), 0);
    }
    for (auto* option : s.screen.findChildren<OptionButton*>())
        QVERIFY2(!option->isChecked(), qPrintable(option->objectName()));
    QCOMPARE(s.screen.resultPanel()->view(), ResultPanel::View::placeholder);
}

// The panel's own loose ends: its margin from the start, no gap for a missing name, scroll
// areas that take no focus, and no jump in height while the visitor retypes a value.
void TestHomeScreen::panelKeepsItsPlace()
{
    Screen s(1000);
    ResultPanel* panel = s.screen.resultPanel();
    // The margin is 24 while the placeholder is shown and drops to 20 with a result, so it has to
    // be updated when the view changes.
    QCOMPARE(panel->contentsMargins(), QMargins(24, 24, 24, 24));
    for (auto* area : s.screen.findChildren<QScrollArea*>())
        QCOMPARE(area->focusPolicy(), Qt::NoFocus);

    s.fill();
    QCOMPARE(panel->contentsMargins(), QMargins(20, 20, 20, 20));
    // Taken while the result is shown, as the height the panel must keep through the findings view
    // that follows.
    const int resultHeight = panel->height();
    s.field("wiekField")->clear();
    s.type("wiekField", QStringLiteral("4"));
    QCOMPARE(panel->view(), ResultPanel::View::findings);
    QCOMPARE(panel->height(), resultHeight);
    // This is added to the 4 already in the field and makes 42, a valid age, so the result comes
    // back. The height is compared in both states because a jump at either moment would move the
    // page while the visitor types.
    s.type("wiekField", QStringLiteral("2"));
    QCOMPARE(panel->view(), ResultPanel::View::result);
    QCOMPARE(panel->height(), resultHeight);

    // Without a name, the tiles start at the top: the gap under the heading goes with it.
    s.field("imieField")->clear();
    // The field is cleared directly rather than through type(), so the wait has to be made here.
    settle();
    auto* firstTile = s.find<ResultCell>("practicesTile");
    // Measured within the result view, so the panel's own margin doesn't count. Any space still
    // reserved for the heading would make this more than 0.
    QCOMPARE(firstTile->mapTo(s.find("resultView"), QPoint()).y(), 0);
}

QTEST_MAIN(TestHomeScreen)
#include "tst_home_screen.moc"

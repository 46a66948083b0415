// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "core/algorithm.h"
#include "sample_request.h"
#include "sample_visitor.h"
#include "ui/result/contributions_chart.h"
#include "ui/result/result_cell.h"
#include "ui/result/result_panel.h"
#include "ui/result/result_texts.h"
#include "ui/widgets/busy_spinner.h"
#include "ui/widgets/elided_label.h"
#include "ui/widgets/tip_bubble.h"
#include "warning_guard.h"
#include "wire/reply_reader.h"

#include <functional>
#include <limits>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>

using namespace zelvar;

using Keys = std::vector<std::string>;
// Test data columns hold their cells by meta-type, so this declaration is what lets
// habitBlocks_data() add a column of Keys. The macro specialises a Qt template and therefore has
// to stay at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(Keys)

namespace {

// Builds a result whose number of kept practices follows from the keys to improve: two keys give
// 5, none give 7. The other numbers are fixed and have more decimals than the panel shows, so the
// tests also see the rounding.
ZelvarResult resultWith(Keys keys, double addYears = 2.04)
{
    // The braces are evaluated left to right, so the size is read before the keys are moved out in
    // the last place. With more than seven keys the unsigned subtraction wraps and the cast turns
    // it into a small negative number: eight keys give -1. The long lists in the tests below rely
    // on this being harmless to build.
    return {static_cast<std::int64_t>(7 - keys.size()), 47.0, 52.26, addYears, -3.44, std::move(keys)};
}

// Collects the texts of the labels with this object name in the order findChildren() gives them,
// so callers can compare both content and order. A hidden label counts as absent, which is how a
// test sees that a line is gone.
QStringList shown(const ResultPanel& panel, const QString& objectName)
{
    QStringList texts;
    for (const QLabel* label : panel.findChildren<QLabel*>(objectName)) {
        // isVisibleTo() asks whether the label would be seen if the panel were. Several tests
        // never show their panel, and there isVisible() would be false for all labels.
        if (!label->isVisibleTo(&panel))
            continue;
        // A heading that may be cut short on screen still holds the whole text.
        const auto* elided = qobject_cast<const ElidedLabel*>(label);
        texts << (elided ? elided->fullText() : label->text());
    }
    return texts;
}

// Reads which habits are listed as good from the object names of the lines, not from their Polish
// texts, so a change of wording does not touch the tests that use it.
QStringList goodHabits(const ResultPanel& panel)
{
    QStringList keys;
    for (const QWidget* line : panel.findChildren<QWidget*>()) {
        // The underscore matters: it keeps out "goodBlock", the container of these lines. The
        // prefix is five characters long, so mid(5) turns "good_sleep" into "sleep".
        if (line->objectName().startsWith(QStringLiteral("good_")) && line->isVisibleTo(&panel))
            keys << line->objectName().mid(5);
    }
    return keys;
}

// Reads the value without asking whether the tile is visible. The name must be the object name of
// a ResultCell in the panel, since the found pointer is used at once.
QString tile(const ResultPanel& panel, const char* name)
{
    return panel.findChild<ResultCell*>(QString::fromUtf8(name))->value();
}

const std::vector<ValidationIssue> ageIssue{{InputField::age, "Wpisz wiek pomiędzy 5 a 120 lat."}};

} // namespace

// The tests drive a panel through setContent() and then read its child widgets by object name, so
// those names are part of what is tested. Panels are local to a test and carry no state into the
// next one. QtTest pairs a slot with the slot of the same name ending in _data and runs it once
// per row.
class TestResultPanel : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this once, before the first test, so the guard is in place for all of them.
    void initTestCase() { failOnWarnings(); }
    void viewPriority_data();
    void viewPriority();
    void placeholderBusyOrHint();
    void tilesAndNumbers();
    void numberFormatting_data();
    void numberFormatting();
    void nameAndAge_data();
    void nameAndAge();
    void habitBlocks_data();
    void habitBlocks();
    void outsideTextIsNeverMarkup();
    void floodFromTheService();
    void whatShapesTheResult();
    void tooltipAboveTheTile();
};

// The rows switch on several states at once to pin which one wins: findings, then error, then
// result, then the placeholder. The view travels as an int, so the enum needs no meta-type of its
// own.
void TestResultPanel::viewPriority_data()
{
    QTest::addColumn<bool>("withIssues");
    QTest::addColumn<bool>("withError");
    QTest::addColumn<bool>("withResult");
    QTest::addColumn<bool>("busy");
    QTest::addColumn<int>("view");

    using V = ResultPanel::View;
    QTest::newRow("findings win over everything") << true << true << true << true << int(V::findings);
    QTest::newRow("error over result") << false << true << true << false << int(V::error);
    QTest::newRow("no result: placeholder") << false << false << false << true << int(V::placeholder);
    QTest::newRow("result stays while busy") << false << false << true << true << int(V::result);
}

void TestResultPanel::viewPriority()
{
    QFETCH(bool, withIssues);
    QFETCH(bool, withError);
    QFETCH(bool, withResult);
    QFETCH(bool, busy);
    QFETCH(int, view);

    ResultPanel panel;
    panel.show();
    ResultPanelContent content;
    // Fields that a row does not ask for stay unset instead of being set to something empty. That
    // matters for the error, because an empty one still selects the error view.
    if (withIssues)
        content.issues = ageIssue;
    if (withError)
        content.error = QStringLiteral("Awaria");
    if (withResult)
        content.result = resultWith({});
    content.busy = busy;
    panel.setContent(content);
    QCOMPARE(int(panel.view()), view);
    // The frame is painted in the colours of what it shows.
    panel.resize(300, 300);
    const QImage image = panel.grab().toImage();
    // The samples are taken at the middle of the top edge, away from the corners: row 0 is the
    // border and row 3 lies inside it. The column fits the width of 300 set above, so the two have
    // to change together.
    QCOMPARE(image.pixelColor(150, 3), toneOf(static_cast<ResultPanel::View>(view)).fill);
    QCOMPARE(image.pixelColor(150, 0), toneOf(static_cast<ResultPanel::View>(view)).border);
    // An implication written as "hidden or placeholder": it fails when the spinner is visible in
    // another view, as it might be in the row where a result stays while busy. It does not demand
    // a spinner in the placeholder view; the next test covers that.
    QVERIFY(!panel.findChild<BusySpinner*>()->isVisible() || view == int(ResultPanel::View::placeholder));

    if (withIssues)
        QCOMPARE(shown(panel, QStringLiteral("findingText")),
                 QStringList{QStringLiteral("Wpisz wiek pomiędzy 5 a 120 lat.")});
}

// One panel goes from busy to idle to error, so the test checks the transitions and not just fresh
// panels. It has to be shown first, because isVisible() is false for children of a window that is
// not.
void TestResultPanel::placeholderBusyOrHint()
{
    ResultPanel panel;
    panel.show();
    // The braces fill the content by position: result, name, age, busy, error, findings. The other
    // tests use the same order.
    panel.setContent({std::nullopt, {}, {}, true, std::nullopt, {}});
    auto* spinner = panel.findChild<BusySpinner*>();
    QVERIFY(spinner->isVisible());
    QVERIFY(spinner->isSpinning());
    QVERIFY(!panel.findChild<QWidget*>(QStringLiteral("hint"))->isVisible());

    panel.setContent({});
    QVERIFY(!spinner->isVisible());
    QVERIFY(!spinner->isSpinning());
    QVERIFY(panel.findChild<QWidget*>(QStringLiteral("hint"))->isVisible());

    // An empty error still chooses the error view, with an empty message line.
    panel.setContent({std::nullopt, {}, {}, false, QString(), {}});
    QCOMPARE(panel.view(), ResultPanel::View::error);
    // QString treats null and empty as equal, so this accepts either for the empty line.
    QCOMPARE(panel.findChild<QLabel*>(QStringLiteral("errorText"))->text(), QString());
}

void TestResultPanel::tilesAndNumbers()
{
    ResultPanel panel;
    panel.setContent({resultWith({"weight", "sleep"}),
                      QStringLiteral("Ala"),
                      QStringLiteral("42"),
                      false,
                      std::nullopt,
                      {}});
    // Two keys to improve leave 7 - 2 = 5 practices. The expected texts below come from the fixed
    // numbers in resultWith(), rounded to one decimal: 52.26 becomes 52.3, and 2.04 becomes +2.0
    // because added years carry a sign while ages do not.
    QCOMPARE(tile(panel, "practicesTile"), QStringLiteral("5 / 7"));
    QCOMPARE(tile(panel, "ageTile"), QStringLiteral("42"));
    QCOMPARE(tile(panel, "zelvarTile"), QStringLiteral("47.0"));
    QCOMPARE(tile(panel, "potentialTile"), QStringLiteral("52.3"));
    QCOMPARE(tile(panel, "addYearsTile"), QStringLiteral("+2.0"));
    QCOMPARE(tile(panel, "potAddYearsTile"), QStringLiteral("-3.4"));
    QCOMPARE(panel.findChild<ResultCell*>(QStringLiteral("zelvarTile"))->label(),
             QStringLiteral("Wiek Twojego zdrowia"));

    panel.setContent({resultWith({}), {}, {}, false, std::nullopt, {}});
    QCOMPARE(tile(panel, "practicesTile"), QStringLiteral("7 / 7"));
}

void TestResultPanel::numberFormatting_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("signedValue");
    QTest::addColumn<QString>("text");
    // Zero gets no plus sign even when a sign is asked for.
    QTest::newRow("zero") << 0.0 << true << QStringLiteral("0.0");
    QTest::newRow("positive") << 2.04 << true << QStringLiteral("+2.0");
    QTest::newRow("negative") << -3.44 << true << QStringLiteral("-3.4");
    QTest::newRow("age never signed") << 47.0 << false << QStringLiteral("47.0");
    // This row rounds up, while 2.04 and -3.44 round towards zero. No row sits on a half, so the
    // treatment of ties is not pinned here.
    QTest::newRow("point, not comma") << 52.26 << false << QStringLiteral("52.3");
}

void TestResultPanel::numberFormatting()
{
    QFETCH(double, value);
    QFETCH(bool, signedValue);
    QFETCH(QString, text);
    QCOMPARE(formatNumber(value, signedValue), text);
}

void TestResultPanel::nameAndAge_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("age");
    QTest::addColumn<QString>("heading"); // null for none
    QTest::addColumn<QString>("ageValue");
    // The null third cell means that no heading is expected. An empty age is shown as a dash, so
    // the tile is never blank.
    QTest::newRow("blank name, empty age")
        << QStringLiteral("   ") << QString() << QString() << QStringLiteral("–");
    QTest::newRow("trimmed") << QStringLiteral("  Ala ") << QStringLiteral(" 42 ") << QStringLiteral("Ala")
                             << QStringLiteral("42");
    // The age is text for display: "4x" is not a number and still appears unchanged, apart from
    // the trimming seen in the row above.
    QTest::newRow("age as typed") << QStringLiteral("Ola") << QStringLiteral("4x") << QStringLiteral("Ola")
                                  << QStringLiteral("4x");
}

void TestResultPanel::nameAndAge()
{
    QFETCH(QString, name);
    QFETCH(QString, age);
    QFETCH(QString, heading);
    QFETCH(QString, ageValue);
    ResultPanel panel;
    panel.setContent({resultWith({}), name, age, false, std::nullopt, {}});
    // A null heading becomes an empty list, not a list with one empty text. A heading label left
    // visible with nothing in it would therefore fail.
    QCOMPARE(shown(panel, QStringLiteral("resultName")),
             heading.isNull() ? QStringList() : QStringList{heading});
    QCOMPARE(tile(panel, "ageTile"), ageValue);
}

// The keys name habits to improve. The good column holds what remains of the seven known habits in
// their fixed order, while the improve column follows the order of the keys.
void TestResultPanel::habitBlocks_data()
{
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<QStringList>("good");
    QTest::addColumn<QStringList>("improve");

    const QStringList all{QStringLiteral("weight"),  QStringLiteral("sleep"),   QStringLiteral("exercise"),
                          QStringLiteral("smoking"), QStringLiteral("alcohol"), QStringLiteral("breakfast"),
                          QStringLiteral("snacking")};
    QTest::newRow("nothing to improve") << Keys{} << all << QStringList{};
    QTest::newRow("everything to improve")
        << Keys{"snacking", "weight", "sleep", "exercise", "smoking", "alcohol", "breakfast"} << QStringList{}
        << QStringList{QStringLiteral("Ogranicz przekąski między posiłkami"),
                       QStringLiteral("Zadbaj o prawidłową wagę ciała"),
                       QStringLiteral("Wysypiaj się (7–8 godzin)"),
                       QStringLiteral("Wprowadź regularny ruch"),
                       QStringLiteral("Rzuć palenie"),
                       QStringLiteral("Ogranicz alkohol"),
                       QStringLiteral("Jedz codziennie pożywne śniadanie")};
    QTest::newRow("list order, not the fixed one")
        << Keys{"snacking", "weight"}
        << QStringList{QStringLiteral("sleep"), QStringLiteral("exercise"), QStringLiteral("smoking"),
                       QStringLiteral("alcohol"), QStringLiteral("breakfast")}
        << QStringList{QStringLiteral("Ogranicz przekąski między posiłkami"),
                       QStringLiteral("Zadbaj o prawidłową wagę ciała")};
    // A key that is not among the seven takes nothing from the good habits, so all of them stay
    // listed beside it.
    QTest::newRow("unknown key shown bare")
        << Keys{"hydration"} << all << QStringList{QStringLiteral("hydration")};
    // The capital letter makes this an unknown key: it is shown bare, and "weight" still counts as
    // good.
    QTest::newRow("keys compared exactly") << Keys{"Weight"} << all << QStringList{QStringLiteral("Weight")};
    // Four keys give two lines, placed where each key first occurs. Known and unknown keys are
    // treated alike.
    QTest::newRow("a repeated key is one habit")
        << Keys{"sleep", "x", "sleep", "x"}
        << QStringList{QStringLiteral("weight"),  QStringLiteral("exercise"),  QStringLiteral("smoking"),
                       QStringLiteral("alcohol"), QStringLiteral("breakfast"), QStringLiteral("snacking")}
        << QStringList{QStringLiteral("Wysypiaj się (7–8 godzin)"), QStringLiteral("x")};
    Keys seventeen;
    QStringList sixteenAndMore;
    for (int i = 0; i < 17; ++i) {
        seventeen.push_back("k" + std::to_string(i));
        sixteenAndMore << QStringLiteral("k%1").arg(i);
    }
    // Keys k0 to k16 are given; k0 to k15 are expected as they are, and the ellipsis takes the
    // place of k16. That makes 17 lines in all.
    sixteenAndMore.last() = QStringLiteral("…");
    QTest::newRow("past 16 lines, a visible ellipsis") << seventeen << all << sixteenAndMore;
    // Dropping k16 and the ellipsis gives the largest list that is shown whole. The row above
    // keeps its own copies, so changing the two lists here does not alter it.
    seventeen.pop_back();
    sixteenAndMore.removeLast();
    QTest::newRow("16 lines exactly") << seventeen << all << sixteenAndMore;
}

void TestResultPanel::habitBlocks()
{
    QFETCH(Keys, keys);
    QFETCH(QStringList, good);
    QFETCH(QStringList, improve);
    ResultPanel panel;
    // A longer list first, so that lines left from it must disappear.
    panel.setContent({resultWith({"a", "b", "c", "d", "e", "f", "g", "h"}), {}, {}, false, std::nullopt, {}});
    panel.setContent({resultWith(keys), {}, {}, false, std::nullopt, {}});
    QCOMPARE(goodHabits(panel), good);
    // A block disappears together with its last line. The rows with nothing and with everything to
    // improve each empty one of the two blocks.
    QCOMPARE(panel.findChild<QWidget*>(QStringLiteral("goodBlock"))->isVisibleTo(&panel), !good.isEmpty());
    QCOMPARE(shown(panel, QStringLiteral("improveText")), improve);
    QCOMPARE(panel.findChild<QWidget*>(QStringLiteral("improveBlock"))->isVisibleTo(&panel),
             !improve.isEmpty());
}

void TestResultPanel::outsideTextIsNeverMarkup()
{
    ResultPanel panel;
    panel.setContent({resultWith({"<i>x</i>"}),
                      QStringLiteral("<b>Ala</b>"),
                      QStringLiteral("<u>4</u>"),
                      false,
                      std::nullopt,
                      {}});
    // findChildren() also returns hidden labels, so the rule covers labels of views not on show. A
    // label left at Qt's default format would guess from its text and could render these tags.
    for (const QLabel* label : panel.findChildren<QLabel*>())
        QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(shown(panel, QStringLiteral("resultName")), QStringList{QStringLiteral("<b>Ala</b>")});
    // The error needs content of its own, because it replaces the result view that the labels
    // above were checked in.
    panel.setContent({std::nullopt, {}, {}, false, QStringLiteral("<h1>500</h1>"), {}});
    QCOMPARE(panel.findChild<QLabel*>(QStringLiteral("errorText"))->textFormat(), Qt::PlainText);
}

// A service may send a reply as large as the client reads: the panel shows what it bounds itself
// to, whatever the reply holds. (How long it takes is make bench's: flood_bench.)
void TestResultPanel::floodFromTheService()
{
    const std::string body = floodingReply();
    ResultPanel panel;
    panel.resize(400, 800);
    panel.show();
    // Every view built and shown once with ordinary content, as in use before any flood.
    Keys ordinary;
    // Twenty keys exceed the limit of 16 lines, so the result view has already shown its longest
    // list before the flood arrives.
    for (int i = 0; i < 20; ++i)
        ordinary.push_back("key" + std::to_string(i));
    panel.setContent({resultWith(ordinary), {}, {}, false, std::nullopt, {}});
    // Pending layout and paint events are handled before the next content, so each view is really
    // laid out and not skipped over.
    QApplication::processEvents();
    panel.setContent({std::nullopt, {}, {}, false, QStringLiteral("Awaria"), {}});
    QApplication::processEvents();

    panel.setContent({readReply(200, "application/json", body), {}, {}, false, std::nullopt, {}});
    QApplication::processEvents();
    // Sixteen habits and the ellipsis line, the same bound as in habitBlocks_data().
    QCOMPARE(shown(panel, QStringLiteral("improveText")).size(), 17);

    // Seven characters repeated 10,000 times make a message of 70,000, of which the label may hold
    // 501.
    panel.setContent({std::nullopt, {}, {}, false, QStringLiteral("awaria ").repeated(10000), {}});
    QApplication::processEvents();
    QCOMPARE(panel.findChild<QLabel*>(QStringLiteral("errorText"))->text().size(), 501);
}

// The chart's lines, each one object to a screen reader, in the order of the practices; shown
// only when the result says what it is made of.
void TestResultPanel::whatShapesTheResult()
{
    ResultPanel panel;
    panel.resize(420, 900);
    panel.show();
    const ZelvarResult local = zelvarStrict(scoringInput(manOfFifty()));
    panel.setContent({local, {}, {}, false, std::nullopt, {}});
    QWidget* chart = panel.findChild<QWidget*>(QStringLiteral("contributionsChart"));
    QVERIFY(chart->isVisibleTo(&panel));
    QStringList lines;
    for (const auto* line : chart->findChildren<ContributionsChart::Line*>()) {
        // The query takes a pointer to a non-const object, hence the cast. Qt keeps the returned
        // interface in its own cache, so it is not deleted here.
        const QAccessibleInterface* iface =
            QAccessible::queryAccessibleInterface(const_cast<ContributionsChart::Line*>(line));
        lines << iface->text(QAccessible::Name);
    }
    // The lines add up: 9.2 less 0.3, 3.1, 1.8, 1.9, 0.6, 0.0 and 0.2 leaves 1.3. If the scoring
    // or the sample person changes, the numbers have to be replaced as a set. The inner
    // parentheses keep the commas of the list from splitting the macro's arguments.
    QCOMPARE(lines, (QStringList{u"Najlepszy możliwy wynik: +9.2"_qs, u"Waga: -0.3"_qs, u"Sen: -3.1"_qs,
                                 u"Ruch: -1.8"_qs, u"Palenie: -1.9"_qs, u"Alkohol: -0.6"_qs,
                                 u"Śniadanie: 0.0"_qs, u"Przekąski: -0.2"_qs, u"Twój wynik: +1.3"_qs}));
    // The longest bar is the habit that takes most; a habit that takes nothing has none.
    const auto* sleep = chart->findChild<ContributionsChart::Line*>(QStringLiteral("contribution_sleep"));
    const auto* breakfast =
        chart->findChild<ContributionsChart::Line*>(QStringLiteral("contribution_breakfast"));
    // Sleep costs 3.1, the largest loss in the list, so its bar is the full length.
    QCOMPARE(sleep->fraction(), 1.0);
    QCOMPARE(breakfast->fraction(), 0.0);

    // A copy that differs only in its missing contributions, given to the same panel, so the chart
    // must hide again after being shown.
    ZelvarResult remote = local;
    remote.contributions.reset();
    panel.setContent({remote, {}, {}, false, std::nullopt, {}});
    QVERIFY(!chart->isVisibleTo(&panel));
}

void TestResultPanel::tooltipAboveTheTile()
{
    ResultPanel panel;
    panel.resize(420, 600);
    panel.setContent({resultWith({}), {}, {}, false, std::nullopt, {}});
    panel.show();
    // The positions compared below are global ones, so the window has to be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    auto* cell = panel.findChild<ResultCell*>(QStringLiteral("zelvarTile"));
    TipBubble* tip = cell->tip();
    QCOMPARE(tip->text(), QStringLiteral("wynikający z nawyków składających się na styl życia"));
    // The design's 300 ms and 6 s, shortened: what is tested is that the bubble waits and goes.
    constexpr int shortHover = 30;
    constexpr int shortTap = 200;
    tip->setDelays(shortHover, shortTap);
    QVERIFY(!tip->isShown());

    // A click shows the bubble at once, without the hover delay, and it then leaves by itself
    // after the tap time.
    QTest::mouseClick(cell, Qt::LeftButton);
    QVERIFY(tip->isShown());
    const QRect tile(cell->mapToGlobal(QPoint(0, 0)), cell->size());
    // QRect::bottom() is the last row inside the rectangle, so this comparison means that bubble
    // and tile share no row.
    QVERIFY(tip->window()->geometry().bottom() < tile.top());
    QTRY_VERIFY_WITH_TIMEOUT(!tip->isShown(), shortTap + 2000);

    // Resting the mouse shows it after the hover delay.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(cell->mapToGlobal(QPoint(5, 5))));
    // The event is sent straight to the cell, so the test does not depend on where the real
    // pointer is. sendEvent() returns after delivery, which lets the next line check that the
    // bubble is still waiting.
    QCoreApplication::sendEvent(cell, &enter);
    QVERIFY(!tip->isShown());
    QTRY_VERIFY_WITH_TIMEOUT(tip->isShown(), shortHover + 1000);
    QEvent leave(QEvent::Leave);
    // Leaving hides the bubble immediately, so there is no waiting before the last check.
    QCoreApplication::sendEvent(cell, &leave);
    QVERIFY(!tip->isShown());
}

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestResultPanel)
#include "tst_result_panel.moc"

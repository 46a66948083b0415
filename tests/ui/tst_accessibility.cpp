// What a screen reader and a keyboard user meet, through Qt's accessibility layer as AT-SPI
// reads it: roles, names, descriptions, states, relations, the announcements of changes, the
// Tab order, and the contrast of every colour pair the screens paint.
// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "app/zelvar_app.h"
#include "display_mode_printer.h"
#include "reading_order.h"
#include "sample_visitor.h"
#include "settings_reset.h"
#include "settle.h"
#include "stand_window.h"
#include "ui/questionnaire/home_screen.h"
#include "ui/result/panel_state.h"
#include "ui/result/result_panel.h"
#include "ui/settings/settings_screen.h"
#include "ui/visitor/home_screen_state.h"
#include "ui/widgets/announcer.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/option_button.h"
#include "warning_guard.h"

#include <cmath>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace zelvar;

// A column of test data has to be a metatype, and everyControlIsNamed_data() has one of roles.
Q_DECLARE_METATYPE(QAccessible::Role)

namespace {

// The questionnaire as a visitor meets it: shown, active, settled.
struct ShownScreen
{
    // The window has to be active before a test sends keys: QApplication::focusWidget() is null
    // while no window of the application has the focus. Tests that need another display mode set
    // it before they build this, so the screen is in that mode from the start.
    ShownScreen()
    {
        screen.resize(1000, 900);
        screen.show();
        (void)QTest::qWaitForWindowExposed(&screen);
        screen.activateWindow();
        settle();
    }
    HomeScreen screen;
};

// Null in gives null out, so a findChild() that finds nothing can be passed straight in and
// checked afterwards. Qt keeps the interface it returns; the caller must not delete it.
QAccessibleInterface* interfaceOf(QObject* object)
{
    return object ? QAccessible::queryAccessibleInterface(object) : nullptr;
}

// WCAG's relative luminance and contrast ratio; a translucent colour is first laid on its
// background.
double luminance(const QColor& colour)
{
    // Undoes the sRGB curve, so that the channels can be added up as amounts of light. 0 stays 0
    // and 1 stays 1, and the three weights below sum to 1, so black has luminance 0 and white 1.
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// Mixes each channel by the foreground's alpha and returns an opaque colour: black at alpha 0.6 on
// white gives 0 * 0.6 + 1 * 0.4 = 0.4 in each channel. The background's own alpha is ignored, so
// it has to be opaque already.
QColor over(const QColor& colour, const QColor& background)
{
    const double a = colour.alphaF();
    return QColor::fromRgbF(static_cast<float>(colour.redF() * a + background.redF() * (1 - a)),
                            static_cast<float>(colour.greenF() * a + background.greenF() * (1 - a)),
                            static_cast<float>(colour.blueF() * a + background.blueF() * (1 - a)));
}

// Only the foreground is mixed here; a translucent background must be laid on what is behind it
// before the call, as the tooltip row of contrast_data() does.
double contrast(const QColor& foreground, const QColor& background)
{
    const double a = luminance(over(foreground, background));
    const double b = luminance(background);
    // The lighter of the two goes on top, so dark on light and light on dark give the same ratio.
    // It runs from 1 for equal colours to (1 + 0.05) / (0 + 0.05) = 21 for black and white.
    return (qMax(a, b) + 0.05) / (qMin(a, b) + 0.05);
}

} // namespace

// Most tests follow one path: set the mode if it matters, show the screen, change something
// through its state or by a key, settle(), then read what Qt's accessibility layer or the focus
// says. The display mode lives in AppSettings::instance(), which outlasts each screen, so it is
// the one thing a test could leave behind for the next.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyControlIsNamed_data();
    void everyControlIsNamed();
    void tilesAreOneObjectEach();
    void resultIsReadAsItIsSeen();
    void changesAreAnnounced();
    void tabStopsPerMode_data();
    void tabStopsPerMode();
    void arrowsStayWithinTheQuestion();
    void settingsModesAreARadioGroup();
    void contrast_data();
    void contrast();
};

void TestAccessibility::initTestCase()
{
    prepareAppTest();
}

// QtTest calls this before each row of a data-driven test too, so a row in the classic mode does
// not pass its mode on to the next.
void TestAccessibility::init()
{
    resetSettings();
}

// Runs after a failed test as well, where QCOMPARE or QVERIFY has returned early, so the tests
// need not restore the mode themselves.
void TestAccessibility::cleanup()
{
    resetSettings();
}

// Each row finds one widget by its object name in one mode and says how it must present itself.
// The last column is matched with contains(), so a row that gives QString() there leaves the
// description unchecked.
void TestAccessibility::everyControlIsNamed_data()
{
    QTest::addColumn<DisplayMode>("mode");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description"); // a part of it

    const auto standard = DisplayMode::standardowy;
    const auto calculators = DisplayMode::zKalkulatorami;
    const auto classic = DisplayMode::klasyczny;
    using A = QAccessible;
    QTest::newRow("name") << standard << u"imieField"_qs << A::EditableText << u"Imię"_qs
                          << u"pole opcjonalne"_qs;
    QTest::newRow("age") << standard << u"wiekField"_qs << A::EditableText << u"Wiek"_qs
                         << u"jednostka: lat, pole wymagane"_qs;
    QTest::newRow("weight") << standard << u"wagaField"_qs << A::EditableText << u"Waga"_qs
                            << u"jednostka: kg"_qs;
    QTest::newRow("body fat") << standard << u"tluszczField"_qs << A::EditableText << u"Tk. tłuszczowa"_qs
                              << u"jednostka: % (opc.), pole opcjonalne"_qs;
    QTest::newRow("sex options") << standard << u"plecOptions"_qs << A::Grouping << u"Płeć"_qs << QString();
    QTest::newRow("an option of sex")
        << standard << u"plecOptionK"_qs << A::RadioButton << u"Kobieta"_qs << QString();
    QTest::newRow("sleep options") << standard << u"senOptions"_qs << A::Grouping
                                   << u"Sen: Ile godzin śpisz zwykle w nocy?"_qs << QString();
    QTest::newRow("an option of sleep")
        << standard << u"senOption3"_qs << A::RadioButton << u"7-8"_qs << QString();
    // The question moves when the answer is typed: with options it is part of the group's name,
    // here the field is just "Sen" and the question comes in its description.
    QTest::newRow("sleep field") << calculators << u"senField"_qs << A::EditableText << u"Sen"_qs
                                 << u"Ile godzin śpisz zwykle w nocy? Wpisz: godz., pole wymagane"_qs;
    // The same question as the "sex options" row, but in this mode it is a text field and not a
    // group of radio buttons.
    QTest::newRow("sex letter") << classic << u"plecField"_qs << A::EditableText << u"Płeć"_qs
                                << u"pole wymagane"_qs;
    QTest::newRow("legend entry") << classic << u"senLegend2"_qs << A::ListItem << u"2 = 6 godzin"_qs
                                  << QString();
    QTest::newRow("clear") << standard << u"clearButton"_qs << A::Button << u"Wyczyść / Nowy"_qs << QString();
    QTest::newRow("settings") << standard << u"settingsButton"_qs << A::Button << u"Ustawienia"_qs
                              << QString();
}

void TestAccessibility::everyControlIsNamed()
{
    QFETCH(DisplayMode, mode);
    QFETCH(QString, objectName);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, description);

    // Before the screen is built, so that the widgets looked up below are those of this mode.
    AppSettings::instance().setDisplayMode(mode);
    ShownScreen shown;
    HomeScreen& screen = shown.screen;
    QAccessibleInterface* iface = interfaceOf(screen.findChild<QWidget*>(objectName));
    QVERIFY(iface);
    QCOMPARE(iface->role(), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    // On a failure the whole description is printed, as QVERIFY2 would otherwise show only that
    // the part was not in it.
    QVERIFY2(iface->text(QAccessible::Description).contains(description),
             qPrintable(iface->text(QAccessible::Description)));
}

// A tile speaks as one sentence, caption and value together in its name, with the explanation as
// its description.
void TestAccessibility::tilesAreOneObjectEach()
{
    ShownScreen shown;
    HomeScreen& screen = shown.screen;
    fill(*screen.state(), manOfFifty());
    // The panel takes up a change in a refresh that is posted, so without this the tile would be
    // read before it shows the result.
    settle();
    QAccessibleInterface* tile = interfaceOf(screen.findChild<QWidget*>(QStringLiteral("zelvarTile")));
    QCOMPARE(tile->text(QAccessible::Name), QStringLiteral("Wiek Twojego zdrowia: 49.1"));
    QCOMPARE(tile->text(QAccessible::Description),
             QStringLiteral("wynikający z nawyków składających się na styl życia"));
    // The labels inside must not turn up as objects of their own, or a reader would meet the same
    // figure twice.
    QCOMPARE(tile->childCount(), 0);
    QCOMPARE(interfaceOf(screen.findChild<QWidget*>(QStringLiteral("addYearsTile")))->text(QAccessible::Name),
             QStringLiteral("Dodatkowe lata życia: +1.3"));
}

// The name, the six figures, what shapes them, the lists: a screen reader meets the result in the
// order the eye does, whichever way the page stands.
void TestAccessibility::resultIsReadAsItIsSeen()
{
    ShownScreen shown;
    HomeScreen& screen = shown.screen;
    fill(*screen.state(), manOfFifty());
    settle();
    QCOMPARE(readingOrder(screen.resultPanel(), resultReadingOrder()), resultReadingOrder());
}

// A result and a finding each reach the screen reader as a notification. (The offscreen
// platform has no accessibility bridge to send them through: what is said is what counts.)
void TestAccessibility::changesAreAnnounced()
{
    ShownScreen shown;
    HomeScreen& screen = shown.screen;
    Announcer* announcer = screen.resultPanel()->announcer();
    QCOMPARE(interfaceOf(announcer)->role(), QAccessible::Notification);
    // Set up before the form is filled, so that the first announcement is counted too.
    QSignalSpy said(announcer, &Announcer::announced);

    fill(*screen.state(), manOfFifty());
    settle();
    // fill() reports every answer by a call of its own, yet only one announcement may come of it,
    // once the refresh has run.
    QCOMPARE(said.count(), 1);
    // last() is the latest emission and first() its first argument, the text said.
    QCOMPARE(said.last().first().toString(),
             QStringLiteral("Wynik. Wiek Twojego zdrowia: 49.1. Potencjalny wiek Twojego zdrowia: 45.3. "
                            "Dodatkowe lata życia: +1.3. Ilość Twoich dobrych nawyków: 2 / 7."));
    // The announcer keeps the text as its accessible name, so a reader that asks the object gets
    // the same words as the signal carried.
    QCOMPARE(interfaceOf(announcer)->text(QAccessible::Name), said.last().first().toString());

    // 4 is just under the lowest age allowed, 5, so a finding takes the place of the result and is
    // announced in turn.
    screen.state()->onPersonalEdit(FormField::age, QStringLiteral("4"));
    settle();
    QCOMPARE(said.last().first().toString(),
             QStringLiteral("Sprawdź wpisane dane: Wpisz wiek pomiędzy 5 a 120 lat."));

    // A refresh that changes nothing says nothing again.
    screen.state()->recompute();
    settle();
    // Still two: one for the result and one for the finding.
    QCOMPARE(said.count(), 2);
}

// The stops are listed in the order Tab meets them, by object name. The number in an option's name
// is its answer code, not its place in the row: the first option of the snacks question is
// przekaskiOption3.
void TestAccessibility::tabStopsPerMode_data()
{
    QTest::addColumn<DisplayMode>("mode");
    QTest::addColumn<QStringList>("stops");
    // One stop per question: its first option while none is chosen.
    QTest::newRow("standard") << DisplayMode::standardowy
                              << QStringList{
                                     u"imieField"_qs,      u"wiekField"_qs,        u"plecOptionK"_qs,
                                     u"wagaField"_qs,      u"wzrostField"_qs,      u"tluszczField"_qs,
                                     u"senOption1"_qs,     u"ruchOption1"_qs,      u"palenieOption1"_qs,
                                     u"alkoholOption1"_qs, u"sniadanieOption1"_qs, u"przekaskiOption3"_qs};
    // The options are out of the way where the answer is typed.
    QTest::newRow("calculators") << DisplayMode::zKalkulatorami
                                 << QStringList{
                                        u"imieField"_qs,    u"wiekField"_qs,      u"plecField"_qs,
                                        u"wagaField"_qs,    u"wzrostField"_qs,    u"tluszczField"_qs,
                                        u"senField"_qs,     u"ruchField"_qs,      u"palenieField"_qs,
                                        u"alkoholField"_qs, u"sniadanieField"_qs, u"przekaskiField"_qs};
}

// Each turn notes where the focus is and then presses Tab, so the list starts with the name field
// itself, and the press after the last stop is not recorded.
void TestAccessibility::tabStopsPerMode()
{
    QFETCH(DisplayMode, mode);
    QFETCH(QStringList, stops);
    AppSettings::instance().setDisplayMode(mode);
    ShownScreen shown;
    HomeScreen& screen = shown.screen;
    screen.field(FormField::name)->setFocus();
    QStringList visited;
    for (qsizetype i = 0; i < stops.size(); ++i) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(visited, stops);
    // Only this mode is checked further, since in the other one the stops are text fields and have
    // no chosen option.
    if (mode == DisplayMode::standardowy) {
        // Once chosen, the chosen option is the question's stop.
        screen.state()->setSen(3);
        // The stop moves from the first option to the chosen one with the refresh, which has to
        // run before Tab is pressed.
        settle();
        // Body fat is the stop just before sleep, so a single Tab must land on option 3 and not on
        // option 1.
        screen.field(FormField::fat)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("senOption3"));
    }
}

void TestAccessibility::arrowsStayWithinTheQuestion()
{
    ShownScreen shown;
    HomeScreen& screen = shown.screen;
    // The last option of sleep is chosen first, so that Left has a neighbour within the question
    // to go to and a choice to change, from 4 to 3.
    screen.state()->setSen(4);
    settle();
    auto* last = screen.findChild<OptionButton*>(QStringLiteral("senOption4"));
    last->setFocus();
    QTest::keyClick(last, Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("senOption3"));
    settle();
    QCOMPARE(screen.state()->answer(Habit::sleep),
             std::optional<qint64>(3)); // the arrow chooses, as in any radio group
    // Past the last option of sleep the next question does not begin.
    auto* third = screen.findChild<OptionButton*>(QStringLiteral("senOption3"));
    QTest::keyClick(third, Qt::Key_Down);
    // Any option of sleep will do here; what counts is that the focus has not gone to the question
    // of another habit.
    QVERIFY(QApplication::focusWidget()->objectName().startsWith(QStringLiteral("senOption")));
}

// init() has put the mode back to the standard one, so that entry is the checked one when the
// screen opens.
void TestAccessibility::settingsModesAreARadioGroup()
{
    SettingsScreen settings;
    settings.show();
    QVERIFY(QTest::qWaitForWindowExposed(&settings));
    settings.activateWindow();
    auto* standard = settings.findChild<QWidget*>(QStringLiteral("modeEntry_standardowy"));
    QAccessibleInterface* iface = interfaceOf(standard);
    QCOMPARE(iface->role(), QAccessible::RadioButton);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Standardowy"));
    QVERIFY(iface->state().checked);
    QVERIFY(
        !interfaceOf(settings.findChild<QWidget*>(QStringLiteral("modeEntry_klasyczny")))->state().checked);

    standard->setFocus();
    QTest::keyClick(standard, Qt::Key_Down);
    // Moving to an entry applies it at once: the shared setting has changed with the key press
    // alone, with no confirming step.
    QCOMPARE(AppSettings::instance().displayMode(), DisplayMode::zKalkulatorami);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("modeEntry_zKalkulatorami"));
    // The group keeps a single Tab stop that moves with the choice, so the entry just left must
    // have lost its TabFocus bit.
    QCOMPARE(standard->focusPolicy() & Qt::TabFocus, 0);
}

// Each row is a foreground, the background it is painted on and the least ratio allowed. A
// translucent foreground is given as it is, since contrast() lays it on the background. A new
// colour pair on a screen needs its own row here to be checked.
void TestAccessibility::contrast_data()
{
    QTest::addColumn<QColor>("foreground");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<double>("least"); // 4.5 for text, 3 for large text, icons and focus marks

    // Taken from the running application, so the rows test the colours the widgets really get, not
    // a copy of them.
    const QPalette palette = QApplication::palette();
    const QColor window = palette.color(QPalette::Window);
    const QColor base = palette.color(QPalette::Base);
    QTest::newRow("text on window") << palette.color(QPalette::WindowText) << window << 4.5;
    QTest::newRow("text on base") << palette.color(QPalette::Text) << base << 4.5;
    QTest::newRow("placeholder on base") << palette.color(QPalette::PlaceholderText) << base << 4.5;
    QTest::newRow("highlighted text")
        << palette.color(QPalette::HighlightedText) << palette.color(QPalette::Highlight) << 4.5;
    QTest::newRow("button text") << palette.color(QPalette::ButtonText) << palette.color(QPalette::Button)
                                 << 4.5;
    QTest::newRow("link") << palette.color(QPalette::Link) << window << 4.5;
    QTest::newRow("label") << colors::black87 << window << 4.5;
    QTest::newRow("grey text: units, questions, legend, notes") << colors::grey700 << window << 4.5;
    QTest::newRow("chosen legend entry, sex caption") << colors::green800 << window << 4.5;
    QTest::newRow("required star") << colors::red700 << window << 4.5;
    QTest::newRow("answer hint on its field") << colors::grey700 << colors::green50 << 4.5;
    QTest::newRow("answer on its field") << palette.color(QPalette::Text) << colors::green50 << 4.5;
    QTest::newRow("answer field focus line") << colors::green700 << colors::green50 << 3.0;
    QTest::newRow("field focus line") << palette.color(QPalette::Highlight) << base << 3.0;
    QTest::newRow("field outline") << palette.color(QPalette::Dark) << base << 3.0;
    // Two rows for each of the four states, with different limits because the icon is a graphic
    // and the text has to be read.
    for (const auto& [state, name] : {std::pair{PanelState::findings, "findings"},
                                      {PanelState::error, "error"},
                                      {PanelState::placeholder, "placeholder"},
                                      {PanelState::result, "result"}}) {
        const StateTone& tone = toneOf(state);
        QTest::addRow("%s text", name) << tone.text << tone.fill << 4.5;
        QTest::addRow("%s icon", name) << tone.icon << tone.fill << 3.0;
    }
    // A pair the loop does not cover: the text colour of one state on the fill of another.
    QTest::newRow("improvements on the result")
        << toneOf(PanelState::error).text << toneOf(PanelState::result).fill << 4.5;
    QTest::newRow("computing notice") << colors::black54 << toneOf(PanelState::placeholder).fill << 4.5;
    QTest::newRow("tile value") << colors::brown900 << colors::tileFill << 4.5;
    QTest::newRow("tile caption") << palette.color(QPalette::WindowText) << toneOf(PanelState::result).fill
                                  << 4.5;
    // The tooltip's fill is itself laid on the window first, because the ratio is worked out
    // against an opaque background.
    QTest::newRow("tooltip") << QColor(Qt::white) << over(colors::black87, window) << 4.5;
}

void TestAccessibility::contrast()
{
    QFETCH(QColor, foreground);
    QFETCH(QColor, background);
    QFETCH(double, least);
    // The "::" is needed: within the class the bare name means this test slot, which takes no
    // arguments, and hides the function above.
    const double ratio = ::contrast(foreground, background);
    // A ratio equal to the limit passes. The message rounds to two decimals, so 4.496 fails a
    // limit of 4.5 although it is printed as 4.50. HexArgb shows the foreground's alpha, which its
    // plain name would leave out.
    QVERIFY2(ratio >= least, qPrintable(QStringLiteral("%1 on %2: %3 : 1")
                                            .arg(foreground.name(QColor::HexArgb), background.name())
                                            .arg(ratio, 0, 'f', 2)));
}

// Makes the QApplication that the widgets and the palette need, then runs the slots. The moc file
// is included because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"

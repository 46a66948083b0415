// Thousands of random, seeded user actions on the real window, with the invariants that must
// hold after each one. ZELVAR_MONKEY_SEED repeats a run; ZELVAR_MONKEY_STEPS sets its length.
// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "app/zelvar_app.h"
#include "core/validation.h"
#include "settings/app_settings.h"
#include "settings_reset.h"
#include "settle.h"
#include "ui/entry/answer_entry.h"
#include "ui/questionnaire/home_screen.h"
#include "ui/result/result_panel.h"
#include "ui/settings/mode_entry.h"
#include "ui/settings/settings_screen.h"
#include "ui/visitor/home_screen_state.h"
#include "ui/widgets/option_button.h"
#include "warning_guard.h"

#include <QLineEdit>
#include <QRandomGenerator>
#include <QTest>
#include <QToolButton>

using namespace zelvar;

namespace {

// Gathers the T descendants of root at every depth, in the order findChildren gives them.
// isVisible() is false for a child whose parent is hidden, so what lies on a page out of sight is
// left out. The caller picks by index, so that order is part of what a seed repeats.
template <typename T> QList<T*> visibleChildren(QWidget* root)
{
    QList<T*> visible;
    for (T* child : root->findChildren<T*>()) {
        if (child->isVisible())
            visible.append(child);
    }
    return visible;
}

// Whether the form, as its fields and answers now stand, is complete and valid.
bool completeAndValid(const HomeScreenState& state)
{
    const auto age = parseWholeNumber(state.text(FormField::age).trimmed());
    const auto weight = parseDecimal(state.text(FormField::weight));
    const auto height = parseDecimal(state.text(FormField::height));
    const auto fat = parseDecimal(state.text(FormField::fat));
    std::optional<std::string> sex;
    // Stays empty while no sex is chosen, which alone makes the form incomplete below.
    if (state.plec())
        sex = state.plec()->toStdString();
    bool answered = true;
    for (const Habit question : allHabits)
        answered = answered && state.answer(question).has_value();
    // The presence tests come first, so validateInput sees the values only once all the required
    // ones are there. The fat value is not among them: a missing one does not by itself make the
    // form incomplete, but validateInput still judges it with the rest.
    return age && sex && weight && height && answered && validateInput(age, sex, weight, height, fat).empty();
}

} // namespace

class TestMonkey : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { failOnWarnings(); }
    void randomUse();
};

// Each step draws one of ten numbers: 0 to 3 type a character, 4 presses Backspace or Return, 5
// and 6 click an option, 7 visits the settings, 8 clears or resizes, 9 presses Tab. The window
// then settles and is compared with its own state.
void TestMonkey::randomUse()
{
    const quint32 seed = qEnvironmentVariableIsSet("ZELVAR_MONKEY_SEED")
                             ? qgetenv("ZELVAR_MONKEY_SEED").toUInt()
                             : QRandomGenerator::global()->generate();
    const int steps = qEnvironmentVariableIsSet("ZELVAR_MONKEY_STEPS")
                          ? qEnvironmentVariableIntValue("ZELVAR_MONKEY_STEPS")
                          : 3000;
    // Printed before the window is built, so that the log names the seed even when the run
    // crashes.
    qInfo("seed %u, %d steps (ZELVAR_MONKEY_SEED=%u repeats this run)", seed, steps, seed);
    // Every later choice comes from this one generator. An added or dropped draw shifts all that
    // follow, and a seed noted earlier then gives a different run.
    QRandomGenerator random(seed);

    ZelvarApp::configure(*qApp);
    resetSettings();
    ZelvarApp window;
    window.resize(1000, 760);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    HomeScreen* home = window.homeScreen();
    // Read only: the test changes the state through the widgets alone, as a visitor would.
    const HomeScreenState& state = *home->state();

    const QString characters = QStringLiteral("0123456789.,xXmMkKfFab -+ąż");
    // The neighbours 599 and 600, and 699 and 700, put the layout on either side of those widths.
    const std::array<int, 8> widths{560, 599, 600, 650, 699, 700, 900, 1200};

    for (int step = 0; step < steps; ++step) {
        const QString where = QStringLiteral("seed %1, step %2").arg(seed).arg(step);
        bool modeSwitched = false;
        switch (random.bounded(10)) {
        case 0:
        case 1:
        case 2:
        case 3: {
            const auto fields = visibleChildren<QLineEdit>(home);
            // Needs at least one visible line edit, since at() takes no index past the end.
            QLineEdit* field = fields.at(random.bounded(fields.size()));
            field->setFocus();
            // Through a key event carrying the text, so that letters beyond ASCII can be typed too.
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_A,
                                QString(characters.at(random.bounded(characters.size()))), Qt::NoModifier);
            break;
        }
        case 4: {
            const auto fields = visibleChildren<QLineEdit>(home);
            QLineEdit* field = fields.at(random.bounded(fields.size()));
            QTest::keyClick(field, random.bounded(2) ? Qt::Key_Backspace : Qt::Key_Return);
            break;
        }
        case 5:
        case 6: {
            // A view without options makes this an idle step; the invariants are checked after it
            // all the same.
            const auto options = visibleChildren<OptionButton>(home);
            if (!options.isEmpty())
                QTest::mouseClick(options.at(random.bounded(options.size())), Qt::LeftButton);
            break;
        }
        case 7: {
            QTest::mouseClick(home->findChild<QToolButton*>(QStringLiteral("settingsButton")),
                              Qt::LeftButton);
            // A null here means that the click did not open the settings; the check ends the test
            // before the pointer is used.
            auto* settings = qobject_cast<SettingsScreen*>(window.currentScreen());
            QVERIFY2(settings, qPrintable(where));
            const auto entries = settings->findChildren<ModeEntry*>();
            // Read before the entry is clicked, or a switch of mode could not be told from a click
            // on the mode in force.
            const DisplayMode before = AppSettings::instance().displayMode();
            QTest::mouseClick(entries.at(random.bounded(entries.size())), Qt::LeftButton);
            QTest::mouseClick(settings->findChild<QToolButton*>(QStringLiteral("backButton")),
                              Qt::LeftButton);
            // Choosing the mode in force rewrites nothing; typed text then stays as typed.
            modeSwitched = AppSettings::instance().displayMode() != before;
            break;
        }
        case 8:
            // One step in forty clears the form (1/10 × 1/4), about 75 times in 3000 steps, which
            // leaves it time to fill up in between.
            if (random.bounded(4) == 0)
                QTest::mouseClick(home->findChild<QToolButton*>(QStringLiteral("clearButton")),
                                  Qt::LeftButton);
            else
                window.resize(widths.at(random.bounded(static_cast<quint32>(widths.size()))), 760);
            break;
        default:
            // With nothing in focus, the key goes to the home screen.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : home, Qt::Key_Tab);
            break;
        }
        settle();

        QCOMPARE_EQ(window.currentScreen(), home);
        // Worked out afresh from the texts and answers, then compared both ways: a result over an
        // incomplete form fails, and so does a complete form without one.
        const bool complete = completeAndValid(state);
        const bool resultShown = home->resultPanel()->view() == ResultPanel::View::result;
        QVERIFY2(resultShown == complete, qPrintable(where));
        if (state.result()) {
            // Each of the seven habits is either practised or recommended: 5 practices go with 2
            // recommendations.
            QVERIFY2(
                state.result()->practices + static_cast<qint64>(state.result()->recommendations.size()) == 7,
                qPrintable(where));
        }
        // The screen shows the state: every field holds the state's text.
        for (std::size_t i = 0; i < formFieldCount; ++i) {
            const auto field = static_cast<FormField>(i);
            QVERIFY2(home->field(field)->text() == state.text(field), qPrintable(where));
        }
        // Only a real switch rewrites the answers, so only then must each field hold exactly the
        // text that textForCode gives for its answer.
        if (modeSwitched) {
            for (const Habit question : allHabits) {
                QVERIFY2(state.text(answerFieldOf(question)) ==
                             textForCode(question, state.answer(question), state.classic()),
                         qPrintable(where));
            }
            // With no sex chosen the field must be empty.
            QVERIFY2(state.text(FormField::sex) == state.plec().value_or(QString()), qPrintable(where));
        }
    }
}

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"

// The cost of one typed character in a personal field of a complete form (recompute,
// validation, local scoring, one refresh, processed events), against one character typed into
// a bare QLineEdit, both through QTest in this one process.
#include "app/zelvar_app.h"
#include "sample_visitor.h"
#include "ui/questionnaire/home_screen.h"
#include "ui/visitor/home_screen_state.h"

#include <algorithm>
#include <cstdio>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <vector>

namespace {

// Types "5" after "80." and deletes it again, so that every state of the field is valid.
double microsecondsPerKeystroke(QLineEdit* field, int cycles)
{
    field->setFocus();
    field->setText(QStringLiteral("80."));
    QCoreApplication::processEvents();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < cycles; ++i) {
        QTest::keyClick(field, Qt::Key_5);
        QCoreApplication::processEvents();
        QTest::keyClick(field, Qt::Key_Backspace);
        QCoreApplication::processEvents();
    }
    return static_cast<double>(clock.nsecsElapsed()) / 1e3 / (2.0 * cycles);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    zelvar::ZelvarApp::configure(app);

    zelvar::ZelvarApp window;
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    zelvar::HomeScreenState& state = *window.homeScreen()->state();
    zelvar::fill(state, zelvar::manOfFifty());
    QCoreApplication::processEvents();

    QWidget bareWindow;
    bareWindow.resize(400, 100);
    auto* bare = new QLineEdit(&bareWindow);
    bareWindow.show();
    (void)QTest::qWaitForWindowExposed(&bareWindow);

    constexpr int cycles = 300;
    std::vector<double> ours, baseline;
    for (int round = 0; round < 7; ++round) {
        window.activateWindow();
        ours.push_back(
            microsecondsPerKeystroke(window.homeScreen()->field(zelvar::FormField::weight), cycles));
        bareWindow.activateWindow();
        baseline.push_back(microsecondsPerKeystroke(bare, cycles));
    }
    const double ratio = median(ours) / median(baseline);
    std::printf("| one keystroke, complete form | %.1f µs | %.1f µs | %.2f × | ≤ 3 × | %s |\n", median(ours),
                median(baseline), ratio, ratio <= 3.0 ? "met" : "not met");
    return state.result() ? 0 : 1;
}

/*
 * Makes the process abort or hang when environment variables order it, and can shorten the
 * supervisor's silence time to match; with the variables unset it changes nothing.
 */
#include "test_fault.h"

#include "app/stand_supervisor.h"
#include "ui/visitor/home_screen_state.h"

#include <chrono>
#include <cstdlib>
#include <QObject>
#include <QTimer>
#include <thread>

namespace zelvar::testHooks {

namespace {

[[noreturn]] void strike(bool hang)
{
    if (!hang)
        std::abort();
    // Blocks the thread that called it, so its event loop, and any beat timer there, stops while
    // the process lives on.
    for (;;)
        std::this_thread::sleep_for(std::chrono::hours(1));
}

} // namespace

void adjust(SupervisorTimings& timings)
{
    // Unset or non-numeric text reads as 0 and keeps the default.
    if (const int silence = qEnvironmentVariableIntValue("ZELVAR_TEST_SILENCE_MS"); silence > 0)
        timings.silence = std::chrono::milliseconds(silence);
}

void arm(const HomeScreenState& state, QObject& owner)
{
    const QString order = qEnvironmentVariable("ZELVAR_TEST_FAULT");
    const qsizetype colon = order.indexOf(u':');
    if (colon < 0)
        return;
    const QString kind = order.left(colon);
    if (kind != QStringLiteral("crash") && kind != QStringLiteral("hang"))
        return;
    const bool hang = kind == QStringLiteral("hang");
    // "crash:start" strikes after one second, "crash:42" once the age field reads exactly 42.
    const QString age = order.mid(colon + 1).left(16);
    if (age.isEmpty())
        return;
    if (age == QStringLiteral("start")) {
        QTimer::singleShot(1000, &owner, [hang] { strike(hang); });
        return;
    }
    QObject::connect(&state, &HomeScreenState::changed, &owner, [hang, age, &state] {
        if (state.text(FormField::age) == age)
            strike(hang);
    });
}

} // namespace zelvar::testHooks

#include "test_fault.h"

#include "ui/visitor/home_screen_state.h"

#include <chrono>
#include <cstdlib>
#include <QTimer>
#include <thread>

namespace zelvar {

TestFault::TestFault(QObject* parent) : QObject(parent)
{
    const QString order = qEnvironmentVariable(variable);
    const qsizetype colon = order.indexOf(u':');
    if (colon < 0)
        return;
    const QString kind = order.left(colon);
    if (kind != QStringLiteral("crash") && kind != QStringLiteral("hang"))
        return;
    m_hang = kind == QStringLiteral("hang");
    m_age = order.mid(colon + 1).left(16);
    if (m_age == QStringLiteral("start"))
        QTimer::singleShot(1000, this, &TestFault::strike);
}

void TestFault::watch(const HomeScreenState& state)
{
    if (m_age.isEmpty() || m_age == QStringLiteral("start"))
        return;
    connect(&state, &HomeScreenState::changed, this, [this, &state] {
        if (state.text(FormField::age) == m_age)
            strike();
    });
}

void TestFault::strike() const
{
    if (!m_hang)
        std::abort();
    for (;;)
        std::this_thread::sleep_for(std::chrono::hours(1));
}

} // namespace zelvar

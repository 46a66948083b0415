#pragma once

#include <QObject>

namespace zelvar {

class HomeScreenState;

// For the supervisor's tests alone, never set at a stand: ZELVAR_TEST_FAULT set to "crash:AGE"
// or "hang:AGE" makes the stand crash, or stop answering for good, once the age typed reads AGE;
// "crash:start" and "hang:start" do it a second after it opens. Unset, it does nothing.
class TestFault : public QObject
{
    Q_OBJECT

public:
    static constexpr char variable[] = "ZELVAR_TEST_FAULT";

    explicit TestFault(QObject* parent = nullptr);

    // The state whose age is watched.
    void watch(const HomeScreenState& state);

private:
    [[noreturn]] void strike() const;

    bool m_hang = false;
    QString m_age; // empty: disarmed
};

} // namespace zelvar

#pragma once

#include <chrono>
#include <optional>
#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>

namespace zelvar {

// The staff's PIN, as its file keeps it: one line "pbkdf2-sha256$ITERATIONS$SALT$HASH", salt and
// hash in base64. The PIN itself is never stored, logged or kept after it is checked.
class StaffPin
{
public:
    static constexpr int defaultIterations = 120000;
    static constexpr int minIterations = 1000;
    static constexpr int maxIterations = 10000000;
    static constexpr int minDigits = 4;
    static constexpr int maxDigits = 12;
    // A PIN file is one short line: anything longer is not one.
    static constexpr qint64 maxFileBytes = 1024;

    // Whether a PIN is one the staff may choose: 4 to 12 digits.
    [[nodiscard]] static bool isAcceptable(const QString& pin);
    // A new file line for this PIN, with a new random salt.
    [[nodiscard]] static QByteArray makeLine(const QString& pin, int iterations = defaultIterations);
    // The PIN a file line holds, or nothing, with the reason in `error` (Polish, one line).
    [[nodiscard]] static std::optional<StaffPin> fromLine(const QByteArray& line, QString* error = nullptr);
    [[nodiscard]] static std::optional<StaffPin> fromFile(const QString& path, QString* error = nullptr);
    // Writes a new PIN file readable by its owner alone; the reason in `error` when it cannot.
    [[nodiscard]] static bool writeFile(const QString& path, const QString& pin, QString* error = nullptr);

    // Takes as long for a wrong PIN as for a right one.
    [[nodiscard]] bool matches(const QString& pin) const;

private:
    StaffPin(int iterations, QByteArray salt, QByteArray hash);

    int m_iterations;
    QByteArray m_salt;
    QByteArray m_hash;
};

// What stands between a visitor who found the staff's chord and the way out: the PIN, when one is
// set, and a pause after three wrong tries.
class StaffGate
{
public:
    static constexpr int triesBeforePause = 3;

    explicit StaffGate(std::optional<StaffPin> pin = std::nullopt,
                       std::chrono::milliseconds pause = std::chrono::minutes(1));

    [[nodiscard]] bool asksForPin() const { return m_pin.has_value(); }
    [[nodiscard]] bool isPaused() const;
    [[nodiscard]] std::chrono::milliseconds pauseLeft() const;

    // Whether this PIN opens the way; a wrong one counts towards the pause. While paused, nothing
    // opens it.
    [[nodiscard]] bool tryPin(const QString& pin);

private:
    std::optional<StaffPin> m_pin;
    std::chrono::milliseconds m_pause;
    int m_wrong = 0;
    QDeadlineTimer m_pausedUntil{QDeadlineTimer::Forever};
    bool m_paused = false;
};

} // namespace zelvar

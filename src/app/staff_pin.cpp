/*
 * Turns a PIN into a salted, slow hash for a one-line file, reads such a line back, and checks
 * typed codes against it with limited tries. makeLine() and matches() share derive(), so a PIN
 * matches only when the same salt and iteration count go in; both are therefore kept in the line
 * beside the hash. StaffGate wraps the stored PIN and counts wrong codes: tryPin() changes its
 * state, while isPaused() and pauseLeft() only read it.
 */
#include "staff_pin.h"

#include <QCryptographicHash>
#include <QFile>
#include <QList>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QSaveFile>

namespace zelvar {

namespace {

// Stands at the head of each line and is compared on reading. If derive() changes its result, this
// must change too, or existing files would still be read but no PIN would match them.
constexpr char scheme[] = "pbkdf2-sha256";
// Must stay a multiple of 4, since makeLine() fills the salt in 32-bit words: 16 bytes are 4
// words.
constexpr int saltBytes = 16;
constexpr int hashBytes = 32;

// PBKDF2 with HMAC-SHA-256 (RFC 8018) over Qt Core's HMAC: the derivation of Qt Network's
// QPasswordDigestor, which the program does not load before its first request.
QByteArray derive(const QString& pin, const QByteArray& salt, int iterations)
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, pin.toUtf8());
    QByteArray key;
    // One HMAC-SHA-256 result is 32 bytes, equal to hashBytes, so a single block is enough; a
    // larger hashBytes would add blocks 2, 3 and so on.
    for (quint32 block = 1; key.size() < hashBytes; ++block) {
        // The block number goes in big-endian, as PBKDF2 requires: block 1 is the bytes 0, 0, 0,
        // 1.
        const char index[] = {static_cast<char>(block >> 24), static_cast<char>(block >> 16),
                              static_cast<char>(block >> 8), static_cast<char>(block)};
        mac.reset();
        mac.addData(salt);
        mac.addData(index, sizeof index);
        QByteArray round = mac.result();
        QByteArray sum = round;
        // Starts at 1 because the first round is done above: 120000 iterations are that one and
        // 119999 here. reset() drops the data but keeps the key.
        for (int i = 1; i < iterations; ++i) {
            mac.reset();
            mac.addData(round);
            round = mac.result();
            for (qsizetype j = 0; j < sum.size(); ++j)
                sum[j] = static_cast<char>(sum[j] ^ round[j]);
        }
        key += sum;
    }
    return key.left(hashBytes);
}

void say(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

} // namespace

StaffPin::StaffPin(int iterations, QByteArray salt, QByteArray hash)
    : m_iterations(iterations), m_salt(std::move(salt)), m_hash(std::move(hash))
{}

bool StaffPin::isAcceptable(const QString& pin)
{
    // Compared with '0' to '9' rather than by QChar::isDigit(), which also takes the digits of
    // other scripts.
    return pin.size() >= minDigits && pin.size() <= maxDigits &&
           std::all_of(pin.cbegin(), pin.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QByteArray StaffPin::makeLine(const QString& pin, int iterations)
{
    QByteArray salt(saltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), saltBytes / 4);
    return QByteArray(scheme) + '$' + QByteArray::number(iterations) + '$' + salt.toBase64() + '$' +
           derive(pin, salt, iterations).toBase64() + '\n';
}

std::optional<StaffPin> StaffPin::fromLine(const QByteArray& line, QString* error)
{
    // Base64 has no '$', so a line from makeLine() splits into exactly four parts; trimmed()
    // removes its newline.
    const QList<QByteArray> parts = line.trimmed().split('$');
    if (parts.size() != 4 || parts[0] != scheme) {
        say(error, QStringLiteral("to nie jest plik kodu obsługi (zapisz go: zelvar --set-staff-pin PLIK)"));
        return std::nullopt;
    }
    bool number = false;
    const int iterations = parts[1].toInt(&number);
    // The count comes from the file and sets how long each matches() call takes, hence the upper
    // bound. Text such as "12x" fails through number.
    if (!number || iterations < minIterations || iterations > maxIterations) {
        say(error, QStringLiteral("nieprawidłowa liczba powtórzeń w pliku kodu obsługi"));
        return std::nullopt;
    }
    // Without the abort option, characters outside base64 would be skipped and a damaged part
    // decoded to other bytes.
    const auto salt = QByteArray::fromBase64Encoding(parts[2], QByteArray::AbortOnBase64DecodingErrors);
    const auto hash = QByteArray::fromBase64Encoding(parts[3], QByteArray::AbortOnBase64DecodingErrors);
    // The hash must have the exact length derive() returns; the salt may be shorter than the 16
    // bytes written here, down to 8.
    if (!salt || !hash || salt.decoded.size() < 8 || hash.decoded.size() != hashBytes) {
        say(error, QStringLiteral("uszkodzony plik kodu obsługi"));
        return std::nullopt;
    }
    return StaffPin(iterations, salt.decoded, hash.decoded);
}

std::optional<StaffPin> StaffPin::fromFile(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        say(error, QStringLiteral("nie można odczytać pliku kodu obsługi: ") + file.errorString());
        return std::nullopt;
    }
    // One byte beyond the limit is asked for: getting 1025 shows that the file is too long without
    // reading the rest.
    const QByteArray content = file.read(maxFileBytes + 1);
    if (content.size() > maxFileBytes) {
        say(error, QStringLiteral("plik kodu obsługi jest za duży"));
        return std::nullopt;
    }
    return fromLine(content, error);
}

bool StaffPin::writeFile(const QString& path, const QString& pin, QString* error)
{
    QSaveFile file(path);
    // The permissions are narrowed before the hash is written, so it is not readable by others
    // even for a moment.
    if (!file.open(QIODevice::WriteOnly) ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        say(error, file.errorString());
        return false;
    }
    file.write(makeLine(pin));
    // QSaveFile remembers a failed write and then refuses to commit, so this one check covers
    // both. Until the commit, a file already at the path stays as it was.
    if (!file.commit()) {
        say(error, file.errorString());
        return false;
    }
    return true;
}

bool StaffPin::matches(const QString& pin) const
{
    const QByteArray derived = derive(pin, m_salt, m_iterations);
    // Every byte compared, whatever the first difference.
    unsigned difference = derived.size() == m_hash.size() ? 0U : 1U;
    for (qsizetype i = 0; i < qMin(derived.size(), m_hash.size()); ++i)
        difference |= static_cast<unsigned char>(derived[i]) ^ static_cast<unsigned char>(m_hash[i]);
    return difference == 0;
}

StaffGate::StaffGate(std::optional<StaffPin> pin, std::chrono::milliseconds pause)
    : m_pin(std::move(pin)), m_pause(pause)
{}

bool StaffGate::isPaused() const
{
    // m_pausedUntil starts as Forever, so it means something only once m_paused is set. m_paused
    // stays true after the deadline, until the next tryPin().
    return m_paused && !m_pausedUntil.hasExpired();
}

std::chrono::milliseconds StaffGate::pauseLeft() const
{
    return isPaused() ? std::chrono::milliseconds(m_pausedUntil.remainingTime())
                      : std::chrono::milliseconds(0);
}

bool StaffGate::tryPin(const QString& pin)
{
    if (!m_pin)
        return true;
    // A code given during a pause is neither checked nor counted, and does not lengthen the pause.
    if (isPaused())
        return false;
    if (m_paused) {
        // The pause is over: three more tries.
        m_paused = false;
        // The count still stands at 3 here; left so, the next wrong code would start a new pause
        // at once.
        m_wrong = 0;
    }
    if (m_pin->matches(pin)) {
        // Only wrong codes in a row add up: two wrong, one right and one wrong leave the count at
        // 1.
        m_wrong = 0;
        return true;
    }
    if (++m_wrong >= triesBeforePause) {
        m_paused = true;
        m_pausedUntil.setRemainingTime(m_pause);
    }
    return false;
}

} // namespace zelvar

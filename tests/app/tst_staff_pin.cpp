// The staff's PIN: set on the terminal without echo, kept only as a salted hash, read back from a
// file the stand trusts no more than any other input, and checked with a pause after wrong tries.
// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "app/staff_pin.h"

#include <QCryptographicHash>
#include <QFile>
#include <QPasswordDigestor>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace zelvar;
using namespace std::chrono_literals;

namespace {

// The lowest number of repetitions the reader accepts keeps the many derivations in these tests
// short. Each call draws a new salt, so a test that needs one line twice must keep it.
QByteArray goodLine()
{
    return StaffPin::makeLine(QStringLiteral("2468"), StaffPin::minIterations);
}

// What a finished run of the program leaves to check: its exit status and its standard error.
struct Run
{
    int status = -1;
    QString errors;
};

// Runs the real program with the input on its standard input and waits up to 30 seconds for its
// end.
Run runZelvar(const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    process.start(QStringLiteral(ZELVAR_EXECUTABLE), arguments);
    process.write(input);
    // Gives the program an end of input after the bytes written. Without it a run asking for a
    // second line that is not there would wait on.
    process.closeWriteChannel();
    process.waitForFinished(30000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

// The tests go from the single line (made, read, matched) to the file that holds it, the gate that
// counts wrong tries, and finally the program itself, run as a process of its own.
class TestStaffPin : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip();
    void linesOfQtsDerivationMatch_data();
    void linesOfQtsDerivationMatch();
    void hostileFiles_data();
    void hostileFiles();
    void acceptablePins_data();
    void acceptablePins();
    void pauseAfterWrongTries();
    void setOnTheTerminal_data();
    void setOnTheTerminal();
    void standRefusesAnUnreadableFile();
};

void TestStaffPin::roundTrip()
{
    const QByteArray line = goodLine();
    QVERIFY(!line.contains("2468"));
    const auto pin = StaffPin::fromLine(line);
    QVERIFY(pin);
    QVERIFY(pin->matches(QStringLiteral("2468")));
    // One digit off, nothing at all, the right PIN with a digit too many, and another PIN
    // altogether. The third would pass if only the beginning were compared.
    for (const QString& wrong :
         {QStringLiteral("2469"), QStringLiteral(""), QStringLiteral("24680"), QStringLiteral("0000")})
        QVERIFY2(!pin->matches(wrong), qPrintable(wrong));
    // A new salt each time: two files of one PIN differ.
    QVERIFY(goodLine() != line);
}

void TestStaffPin::linesOfQtsDerivationMatch_data()
{
    QTest::addColumn<QString>("pin");
    QTest::addColumn<QByteArray>("salt");
    QTest::addColumn<int>("iterations");
    QTest::newRow("four digits") << QStringLiteral("2468") << QByteArray("0123456789abcdef")
                                 << StaffPin::minIterations;
    // The length is passed because the salt starts with a zero byte, where a plain string would
    // end. The 9 counts the eight bytes written and the literal's closing zero.
    QTest::newRow("twelve digits, an odd count")
        << QStringLiteral("109876543210") << QByteArray("\x00\xff\x80salt!", 9)
        << StaffPin::minIterations + 1;
    QTest::newRow("as the program writes them")
        << QStringLiteral("0000") << QByteArray(16, '\x7f') << StaffPin::defaultIterations;
}

// The program derives the hash without Qt Network: a file written with Qt Network's own
// derivation (as the program's earlier versions wrote them) still opens the stand, and no other PIN.
void TestStaffPin::linesOfQtsDerivationMatch()
{
    QFETCH(QString, pin);
    QFETCH(QByteArray, salt);
    QFETCH(int, iterations);
    // 32 bytes are the full length of a SHA-256 result.
    const QByteArray hash =
        QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, pin.toUtf8(), salt, iterations, 32);
    // Four parts divided by "$": scheme, repetitions, salt and hash. Base64 has no "$" among its
    // characters, so the parts cannot run into each other.
    const QByteArray line =
        "pbkdf2-sha256$" + QByteArray::number(iterations) + '$' + salt.toBase64() + '$' + hash.toBase64();
    QString error;
    const std::optional<StaffPin> read = StaffPin::fromLine(line, &error);
    QVERIFY2(read, qPrintable(error));
    QVERIFY(read->matches(pin));
    QVERIFY(!read->matches(pin + u'1'));
}

// Most rows start from a good line and spoil one part of it, so that the error can come only from
// that part.
void TestStaffPin::hostileFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("error");
    const QList<QByteArray> parts = goodLine().trimmed().split('$');
    // Puts a value in place of one part, counted from 0 for the scheme to 3 for the hash. It works
    // on a copy, so the rows do not affect each other.
    const auto with = [&parts](int index, const QByteArray& value) {
        QList<QByteArray> changed = parts;
        changed[index] = value;
        return changed.join('$');
    };
    // The errors are compared word for word, so a message changed in the program must be changed
    // here too.
    const QString notOne =
        QStringLiteral("to nie jest plik kodu obsługi (zapisz go: zelvar --set-staff-pin PLIK)");
    QTest::newRow("empty") << QByteArray() << notOne;
    QTest::newRow("the PIN in the clear") << QByteArray("2468\n") << notOne;
    QTest::newRow("another scheme") << with(0, "md5") << notOne;
    QTest::newRow("a part missing") << parts.mid(0, 3).join('$') << notOne;
    QTest::newRow("a part too many") << goodLine().trimmed() + "$x" << notOne;
    QTest::newRow("iterations below the floor")
        << with(1, "999") << QStringLiteral("nieprawidłowa liczba powtórzeń w pliku kodu obsługi");
    QTest::newRow("iterations past the ceiling")
        << with(1, "2000000000") << QStringLiteral("nieprawidłowa liczba powtórzeń w pliku kodu obsługi");
    // The exponent must not be read as a number, neither as 12 nor as 120000.
    QTest::newRow("iterations not a number")
        << with(1, "12e4") << QStringLiteral("nieprawidłowa liczba powtórzeń w pliku kodu obsługi");
    QTest::newRow("salt not base64") << with(2, "!!!!") << QStringLiteral("uszkodzony plik kodu obsługi");
    // Proper base64 this time, but four characters hold just 3 bytes of salt.
    QTest::newRow("salt too short") << with(2, "AAAA") << QStringLiteral("uszkodzony plik kodu obsługi");
    // 20 characters of base64 hold 15 bytes instead of 32. A short hash must be refused, not
    // compared over the length it has.
    QTest::newRow("hash cut short") << with(3, parts[3].left(20))
                                    << QStringLiteral("uszkodzony plik kodu obsługi");
    // One byte over the limit. The content is no PIN line either, so the error expected here shows
    // that the size is judged before the format.
    QTest::newRow("past the size limit")
        << QByteArray(StaffPin::maxFileBytes + 1, 'a') << QStringLiteral("plik kodu obsługi jest za duży");
    QTest::newRow("binary") << QByteArray("\x00\xff\x01$\x02", 5) << notOne;
}

void TestStaffPin::hostileFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pin"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    // Closing writes out what is still buffered, so that fromFile finds the whole content.
    file.close();
    QString said;
    QVERIFY(!StaffPin::fromFile(path, &said));
    QCOMPARE(said, error);
}

// The rows stand on both edges of the permitted length: 4 and 12 digits pass, 3 and 13 do not.
void TestStaffPin::acceptablePins_data()
{
    QTest::addColumn<QString>("pin");
    QTest::addColumn<bool>("acceptable");
    QTest::newRow("four digits") << QStringLiteral("0000") << true;
    QTest::newRow("twelve digits") << QStringLiteral("123456789012") << true;
    QTest::newRow("three digits") << QStringLiteral("123") << false;
    QTest::newRow("thirteen digits") << QStringLiteral("1234567890123") << false;
    QTest::newRow("a letter") << QStringLiteral("12a4") << false;
    QTest::newRow("a space") << QStringLiteral("12 45") << false;
    // These are digits to Unicode, and QChar::isDigit would take them; a PIN has only 0 to 9.
    QTest::newRow("other digits") << QStringLiteral("١٢٣٤") << false;
}

void TestStaffPin::acceptablePins()
{
    QFETCH(QString, pin);
    QFETCH(bool, acceptable);
    QCOMPARE(StaffPin::isAcceptable(pin), acceptable);
}

void TestStaffPin::pauseAfterWrongTries()
{
    // A pause of 200 ms lets the test wait for its end.
    StaffGate gate(StaffPin::fromLine(goodLine()), 200ms);
    QVERIFY(gate.asksForPin());
    for (int i = 0; i < StaffGate::triesBeforePause; ++i) {
        // Checked before each try, so the pause must begin with the last of the permitted wrong
        // tries and not sooner.
        QVERIFY(!gate.isPaused());
        QVERIFY(!gate.tryPin(QStringLiteral("1111")));
    }
    QVERIFY(gate.isPaused());
    QVERIFY(!gate.tryPin(QStringLiteral("2468"))); // even the right one, while paused
    // Keeps the event loop running until the pause is over; the right PIN, refused a moment ago,
    // must then open the gate.
    QTRY_VERIFY(!gate.isPaused());
    QVERIFY(gate.tryPin(QStringLiteral("2468")));
    // Without a PIN, the way out asks only to confirm.
    StaffGate open;
    QVERIFY(!open.asksForPin());
    // Even an empty entry passes a gate that was given no PIN.
    QVERIFY(open.tryPin(QString()));
}

// Each row is the whole input of one run, the PIN and its repetition, with the exit status it must
// lead to.
void TestStaffPin::setOnTheTerminal_data()
{
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<int>("status");
    QTest::newRow("twice the same") << QByteArray("4321\n4321\n") << 0;
    // The carriage return must be dropped with the line end, or the PIN would be "4321\r" and be
    // refused for a character that is not a digit.
    QTest::newRow("Windows line ends") << QByteArray("4321\r\n4321\r\n") << 0;
    QTest::newRow("two different") << QByteArray("4321\n4322\n") << 1;
    QTest::newRow("too short") << QByteArray("432\n432\n") << 1;
    QTest::newRow("letters") << QByteArray("abcd\nabcd\n") << 1;
    QTest::newRow("no second line") << QByteArray("4321\n") << 1;
    QTest::newRow("nothing") << QByteArray() << 1;
    // 100000 digits in one line must end in an ordinary refusal with status 1.
    QTest::newRow("a line far too long") << QByteArray(100000, '1') + "\n" << 1;
}

void TestStaffPin::setOnTheTerminal()
{
    QFETCH(QByteArray, typed);
    QFETCH(int, status);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("staff.pin"));
    const Run run = runZelvar({QStringLiteral("--set-staff-pin"), path}, typed);
    QCOMPARE(run.status, status);
    // Holds for accepted and refused input alike: no message may repeat the PIN that was typed.
    QVERIFY2(!run.errors.contains(QStringLiteral("4321")), qPrintable(run.errors));
    // A refused PIN must leave no file behind, not even an empty one, and there is nothing more to
    // read in that case.
    if (status != 0) {
        QVERIFY(!QFile::exists(path));
        return;
    }
    // Read back through the stand's own reader, which shows that what the program writes is what
    // it later accepts.
    const auto pin = StaffPin::fromFile(path);
    QVERIFY(pin);
    QVERIFY(pin->matches(QStringLiteral("4321")));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains("4321"));
    // Readable by its owner alone, where the system keeps owners' permissions (Windows keeps
    // them in access lists, which QFile's permissions do not read).
    if (QSysInfo::productType() != u"windows")
        QCOMPARE(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                 QFileDevice::Permissions());
}

// A stand never opens without the PIN its staff set, nor starts again and again over a broken file.
void TestStaffPin::standRefusesAnUnreadableFile()
{
    QTemporaryDir dir;
    // The path lies in a new, empty directory, so the file is certain to be missing.
    const Run run = runZelvar({QStringLiteral("--stand"), QStringLiteral("--staff-pin-file"),
                               dir.filePath(QStringLiteral("missing"))});
    // Differs from the 1 of a refused PIN, so a caller can tell the two apart by the status alone.
    QCOMPARE(run.status, 2);
    // Only the beginning is compared, which leaves the message free to go on with details of the
    // failure.
    QVERIFY2(run.errors.startsWith(QStringLiteral("zelvar: nie można odczytać pliku kodu obsługi")),
             qPrintable(run.errors));
}

QTEST_MAIN(TestStaffPin)
#include "tst_staff_pin.moc"

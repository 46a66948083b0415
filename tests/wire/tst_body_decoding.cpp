// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "wire/body_decoding.h"
#include "wire/service_error.h"

#include <QTest>

using namespace zelvar;

using OptText = std::optional<std::string>;
// An optional, so that a row can tell a header that is missing from one that is there but empty:
// the first reads as Latin-1, the second throws.
Q_DECLARE_METATYPE(OptText)
Q_DECLARE_METATYPE(zelvar::Charset)

class TestBodyDecoding : public QObject
{
    Q_OBJECT

private slots:
    void charsetFromContentType_data();
    void charsetFromContentType();
    void unparseableContentType_data();
    void unparseableContentType();
    void strictDecoding_data();
    void strictDecoding();
};

// An explicit charset decides whatever the media type. Without one, application/json means UTF-8,
// and the other types here, like a missing header, mean Latin-1.
void TestBodyDecoding::charsetFromContentType_data()
{
    QTest::addColumn<OptText>("contentType");
    QTest::addColumn<Charset>("charset");

    QTest::newRow("no header") << OptText() << Charset::latin1;
    QTest::newRow("json without charset") << OptText("application/json") << Charset::utf8;
    QTest::newRow("json in capitals") << OptText("Application/JSON") << Charset::utf8;
    // A bare semicolon adds no parameter and is accepted, while a parameter name with no value
    // after it is refused (see unparseableContentType_data).
    QTest::newRow("json, trailing semicolon") << OptText("application/json;") << Charset::utf8;
    QTest::newRow("text/plain without charset") << OptText("text/plain") << Charset::latin1;
    QTest::newRow("html") << OptText("text/html") << Charset::latin1;
    QTest::newRow("charset utf-8") << OptText("text/plain; charset=utf-8") << Charset::utf8;
    QTest::newRow("charset UTF-8 quoted") << OptText("application/json;charset=\"UTF-8\"") << Charset::utf8;
    QTest::newRow("CHARSET csUTF8") << OptText("text/plain; CHARSET=csutf8") << Charset::utf8;
    // A charset that is given but not known gives Latin-1 and does not go back to JSON's own
    // default, so this row differs from plain application/json, which is UTF-8.
    QTest::newRow("utf8 is no IANA name") << OptText("application/json; charset=utf8") << Charset::latin1;
    QTest::newRow("latin1 alias") << OptText("application/json; charset=IBM819") << Charset::latin1;
    QTest::newRow("iso-8859-1") << OptText("application/json; charset=iso-8859-1") << Charset::latin1;
    QTest::newRow("us-ascii") << OptText("application/json; charset=us-ascii") << Charset::usAscii;
    QTest::newRow("ascii bare name") << OptText("application/json; charset=ASCII") << Charset::usAscii;
    QTest::newRow("ANSI_X3.4-1968") << OptText("text/plain; charset=ansi_x3.4-1968") << Charset::usAscii;
    QTest::newRow("us") << OptText("text/plain; charset=us") << Charset::usAscii;
    QTest::newRow("unknown set") << OptText("application/json; charset=windows-1250") << Charset::latin1;
    // The search goes past parameters it has no use for: stopping at q=1 would leave the JSON
    // default, which here happens to be UTF-8 as well.
    QTest::newRow("other parameter first")
        << OptText("application/json; q=1; charset=utf-8") << Charset::utf8;
}

void TestBodyDecoding::charsetFromContentType()
{
    QFETCH(OptText, contentType);
    QFETCH(Charset, charset);
    // Compared as ints, which QCOMPARE can print when they differ.
    QCOMPARE(static_cast<int>(charsetOf(contentType)), static_cast<int>(charset));
}

// Headers that break the type/subtype; name=value form. They must throw, not quietly fall back to
// Latin-1 as an unknown charset does.
void TestBodyDecoding::unparseableContentType_data()
{
    QTest::addColumn<OptText>("contentType");
    QTest::newRow("empty") << OptText("");
    QTest::newRow("no subtype") << OptText("application");
    QTest::newRow("slash only") << OptText("/");
    QTest::newRow("parameter without value") << OptText("application/json; charset");
    QTest::newRow("unterminated quote") << OptText("application/json; charset=\"utf-8");
    QTest::newRow("space in type") << OptText("application /json");
}

void TestBodyDecoding::unparseableContentType()
{
    QFETCH(OptText, contentType);
    QVERIFY_THROWS_EXCEPTION(ServiceError, (void)charsetOf(contentType));
}

void TestBodyDecoding::strictDecoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Charset>("charset");
    QTest::addColumn<QString>("text"); // null when decoding must fail

    const QByteArray polishUtf8 = QStringLiteral("Zażółć").toUtf8();
    QTest::newRow("utf-8") << polishUtf8 << Charset::utf8 << QStringLiteral("Zażółć");
    // Latin-1 gives each byte a character, so it cannot fail: the 10 bytes of this word become 10
    // characters instead of 6.
    QTest::newRow("utf-8 read as latin-1")
        << polishUtf8 << Charset::latin1 << QString::fromLatin1(polishUtf8);
    QTest::newRow("latin-1 high bytes")
        << QByteArray("\xE9\xFF", 2) << Charset::latin1 << QStringLiteral("éÿ");
    // 0xC5 opens a two-byte sequence and its second byte is absent.
    QTest::newRow("truncated sequence") << QByteArray("\xC5", 1) << Charset::utf8 << QString();
    // The two bytes carry the value 0x2F, a slash, which UTF-8 allows only as the single byte 2F.
    QTest::newRow("overlong slash") << QByteArray("\xC0\xAF", 2) << Charset::utf8 << QString();
    // Well formed by its bit pattern, but it encodes U+D800, half of a UTF-16 pair and no
    // character by itself.
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80", 3) << Charset::utf8 << QString();
    // These bits make U+110000, one past the last code point.
    QTest::newRow("past U+10FFFF") << QByteArray("\xF4\x90\x80\x80", 4) << Charset::utf8 << QString();
    QTest::newRow("ascii") << QByteArray("{}") << Charset::usAscii << QStringLiteral("{}");
    QTest::newRow("high byte under ascii") << QByteArray("\x80", 1) << Charset::usAscii << QString();
}

void TestBodyDecoding::strictDecoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Charset, charset);
    QFETCH(QString, text);
    // Null, not merely empty, marks a row that must throw; an expected text that is empty but not
    // null would go on to the comparison below.
    if (text.isNull()) {
        QVERIFY_THROWS_EXCEPTION(ServiceError, (void)decodeBody(bytes.toStdString(), charset));
        return;
    }
    // The decoded text comes back as UTF-8 whatever the charset was, since fromStdString reads it
    // as such.
    QCOMPARE(QString::fromStdString(decodeBody(bytes.toStdString(), charset)), text);
}

QTEST_APPLESS_MAIN(TestBodyDecoding)
#include "tst_body_decoding.moc"

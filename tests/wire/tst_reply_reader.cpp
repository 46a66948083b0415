// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "core/habit.h"
#include "wire/health_api_exception.h"
#include "wire/reply_reader.h"
#include "wire/service_error.h"

#include <QTest>

using namespace zelvar;

using OptText = std::optional<std::string>;
// Lets a row leave the Content-Type header out altogether, which is not the same as an empty one.
Q_DECLARE_METATYPE(OptText)

namespace {
const OptText json("application/json");
// A complete, valid reply from which other tests make their bodies. They replace exact fragments
// of it, such as 45.3 or "practices":5; if one is changed here and not there, the replacement
// finds nothing and the row keeps a valid body.
const QByteArray result =
    R"({"practices":5,"zelvar":45.3,"potential":44.0,"add_years":-1.2,"pot_add_years":7.3,)"
    R"("recommendations":["weight","sleep"]})";
} // namespace

// A status other than 200 must end in HealthApiException, with a message for the visitor. A 200
// whose body cannot be used must end in ServiceError of the format kind. Broken contributions are
// the exception: they are dropped and the result stands.
class TestReplyReader : public QObject
{
    Q_OBJECT

private slots:
    void errorStatuses_data();
    void errorStatuses();
    void resultReplies();
    void unusableResults_data();
    void unusableResults();
    void contributionsWhenGivenInFull_data();
    void contributionsWhenGivenInFull();
};

// The message comes from the body if it can be read and has one; otherwise it is a fallback naming
// the status. Trouble in reading an error body must not replace the error itself.
void TestReplyReader::errorStatuses_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<OptText>("contentType");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("message");

    const QString fallback = QStringLiteral("Błąd serwera (500)");
    // For 429 the text is fixed, and the body's own message is ignored.
    QTest::newRow("429 whatever the body")
        << 429 << json << QByteArray(R"({"message":"x"})") << QStringLiteral("Za szybko — limit 1 req/sek");
    QTest::newRow("429 even with a result")
        << 429 << json << result << QStringLiteral("Za szybko — limit 1 req/sek");
    QTest::newRow("500 string message")
        << 500 << json << QByteArray(R"({"message":"Awaria"})") << QStringLiteral("Awaria");
    // An empty message is still a message and is passed on as it is; only a null or missing one
    // gives the fallback.
    QTest::newRow("500 empty message")
        << 500 << json << QByteArray(R"({"message":""})") << QStringLiteral("");
    // Numbers and booleans are taken as their JSON text.
    QTest::newRow("500 number message")
        << 500 << json << QByteArray(R"({"message":42})") << QStringLiteral("42");
    QTest::newRow("500 boolean message")
        << 500 << json << QByteArray(R"({"message":true})") << QStringLiteral("true");
    QTest::newRow("500 null message") << 500 << json << QByteArray(R"({"message":null})") << fallback;
    QTest::newRow("500 missing message") << 500 << json << QByteArray(R"({"error":"x"})") << fallback;
    QTest::newRow("500 empty object") << 500 << json << QByteArray("{}") << fallback;
    QTest::newRow("500 html") << 500 << OptText("text/html") << QByteArray("<html>oops</html>") << fallback;
    QTest::newRow("500 empty body") << 500 << OptText() << QByteArray() << fallback;
    QTest::newRow("500 array") << 500 << json << QByteArray(R"(["message"])") << fallback;
    // Only 200 counts as success: even a complete result under 201 is an error, and having no
    // message key it gets the fallback with its own number.
    QTest::newRow("201 is an error") << 201 << json << result << QStringLiteral("Błąd serwera (201)");
    QTest::newRow("204 is an error") << 204 << OptText() << QByteArray()
                                     << QStringLiteral("Błąd serwera (204)");
    QTest::newRow("302 is an error") << 302 << OptText() << QByteArray()
                                     << QStringLiteral("Błąd serwera (302)");
    // The body is UTF-8, but text/plain without a charset is read as Latin-1, so each Polish
    // letter arrives as two characters. The expected text is garbled in the same way.
    QTest::newRow("text/plain reads Latin-1")
        << 400 << OptText("text/plain") << QStringLiteral(R"({"message":"Zła płeć"})").toUtf8()
        << QString::fromLatin1(QStringLiteral("Zła płeć").toUtf8());
    QTest::newRow("charset utf-8 reads UTF-8")
        << 400 << OptText("text/plain; charset=utf-8") << QStringLiteral(R"({"message":"Zła płeć"})").toUtf8()
        << QStringLiteral("Zła płeć");
    // 0xC5 must be followed by a continuation byte, and here a quote follows. The decoding failure
    // ends in the fallback message and not in a ServiceError.
    QTest::newRow("invalid UTF-8 under utf-8") << 500 << OptText("application/json; charset=utf-8")
                                               << QByteArray("{\"message\":\"\xC5\"}") << fallback;
    QTest::newRow("unparseable content type")
        << 500 << OptText("nonsense") << QByteArray(R"({"message":"x"})") << fallback;
}

void TestReplyReader::errorStatuses()
{
    QFETCH(int, status);
    QFETCH(OptText, contentType);
    QFETCH(QByteArray, body);
    QFETCH(QString, message);
    // Another type of exception is not caught here and fails the row, so this checks the type as
    // well as the message.
    try {
        (void)readReply(status, contentType, body.toStdString());
        QFAIL("no HealthApiException");
    } catch (const HealthApiException& error) {
        QCOMPARE(QString::fromStdString(error.message()), message);
    }
}

void TestReplyReader::resultReplies()
{
    const ZelvarResult r = readReply(200, json, result.toStdString());
    QCOMPARE(r.practices, std::int64_t{5});
    QCOMPARE(r.zelvar, 45.3);
    QCOMPARE(r.add_years, -1.2);
    QCOMPARE(r.recommendations, (std::vector<std::string>{"weight", "sleep"}));

    // Truncation toward zero, integers taken as doubles, keys beyond the six ignored.
    const ZelvarResult loose =
        readReply(200, OptText("application/json; charset=UTF-8"),
                  R"({"extra":1,"practices":5.9,"zelvar":45,"potential":-3,"add_years":0,)"
                  R"("pot_add_years":1e2,"recommendations":["ćwiczenia"]})");
    // 5.9 becomes 5: the fraction is dropped and the reply is not refused for it.
    QCOMPARE(loose.practices, std::int64_t{5});
    QCOMPARE(loose.zelvar, 45.0);
    QCOMPARE(loose.pot_add_years, 100.0);
    QCOMPARE(QString::fromStdString(loose.recommendations.front()), QStringLiteral("ćwiczenia"));

    // A negative number shows which way the cut goes: -5.9 gives -5, where rounding down would
    // give -6. An empty list of recommendations is accepted too.
    QCOMPARE(readReply(200, json,
                       R"({"practices":-5.9,"zelvar":1,"potential":1,"add_years":1,)"
                       R"("pot_add_years":1,"recommendations":[]})")
                 .practices,
             std::int64_t{-5});
}

// Each altered body differs from the valid one in a single place, so a refusal can only come from
// that place.
void TestReplyReader::unusableResults_data()
{
    QTest::addColumn<OptText>("contentType");
    QTest::addColumn<QByteArray>("body");

    QByteArray missing = result;
    missing.replace(R"("zelvar":45.3,)", "");
    QByteArray stringValue = result;
    stringValue.replace("45.3", R"("45.3")");
    QByteArray nullValue = result;
    nullValue.replace("45.3", "null");
    QByteArray huge = result;
    // 1e30 is far above the int64 maximum of about 9.2e18, and converting such a double to an
    // integer is undefined in C++, so the range must be checked first.
    huge.replace(R"("practices":5)", R"("practices":1e30)");
    QByteArray hugeUnsigned = result;
    // This is 2^64 - 1: it fits an unsigned 64-bit integer, so the double route is not taken, yet
    // a plain cast to int64 would turn it into -1.
    hugeUnsigned.replace(R"("practices":5)", R"("practices":18446744073709551615)");
    QByteArray nonStringKey = result;
    nonStringKey.replace(R"(["weight","sleep"])", R"(["weight",7])");
    QByteArray boolNumber = result;
    boolNumber.replace("45.3", "true");

    QTest::newRow("key missing") << json << missing;
    QTest::newRow("string for a number") << json << stringValue;
    QTest::newRow("null for a number") << json << nullValue;
    QTest::newRow("boolean for a number") << json << boolNumber;
    QTest::newRow("practices beyond int64") << json << huge;
    QTest::newRow("practices beyond int64, unsigned") << json << hugeUnsigned;
    QTest::newRow("recommendation not a string") << json << nonStringKey;
    QTest::newRow("empty body") << json << QByteArray();
    QTest::newRow("array") << json << QByteArray("[]");
    QTest::newRow("not json") << json << QByteArray("<html/>");
    // JSON without a charset is decoded as UTF-8, in which the byte 0xFF never occurs.
    QTest::newRow("invalid utf-8") << json << QByteArray("{\"x\":\"\xFF\"}");
    // The body is valid, so the header alone must cause the refusal. Under an error status a bad
    // header only leads to the fallback message.
    QTest::newRow("unparseable content type") << OptText(";;") << result;
    // mid(1) drops the opening brace of the valid reply, so zelvar comes first as 10 and later as
    // 45.3. The reply is refused; neither value is picked.
    QTest::newRow("a key twice") << json << QByteArray(R"({"zelvar":10,)") + result.mid(1);
}

void TestReplyReader::unusableResults()
{
    QFETCH(OptText, contentType);
    QFETCH(QByteArray, body);
    try {
        (void)readReply(200, contentType, body.toStdString());
        QFAIL("accepted an unusable reply");
    } catch (const ServiceError& error) {
        // The kind marks the reply as malformed, which sets it apart from other service errors.
        QCOMPARE(error.kind(), ServiceError::Kind::format);
        // Only the start of the message is fixed; what follows it may vary with the fault.
        QVERIFY(
            QString::fromUtf8(error.what()).startsWith(QStringLiteral("nieprawidłowa odpowiedź serwera")));
    }
}

// The contributions are read whole or not at all: one bad entry leaves out the others with it.
void TestReplyReader::contributionsWhenGivenInFull_data()
{
    QTest::addColumn<QByteArray>("contributions");
    QTest::addColumn<bool>("read");
    const QByteArray full = R"({"base":9.2,"weight":-0.3,"sleep":-3.1,"exercise":-1.8,"smoking":-1.9,)"
                            R"("alcohol":-0.6,"breakfast":0.0,"snacking":-0.2})";
    QTest::newRow("in full") << full << true;
    // An empty cell means that the key is not put into the body at all.
    QTest::newRow("absent") << QByteArray() << false;
    // One key is swapped for another, so there are still eight entries; counting them would not
    // show that snacking is gone. The copy is needed because replace changes the array in place.
    QTest::newRow("a key missing") << QByteArray(full).replace(R"("snacking":-0.2)", R"("other":1)") << false;
    QTest::newRow("a text for a number") << QByteArray(full).replace("-1.8", R"("-1.8")") << false;
    QTest::newRow("not an object") << QByteArray("[9.2]") << false;
}

// A service that knows the contributions sends them; one that does not, or sends them broken,
// still gives a result, only without them.
void TestReplyReader::contributionsWhenGivenInFull()
{
    QFETCH(QByteArray, contributions);
    QFETCH(bool, read);
    // Goes in just before the closing brace, making the contributions a seventh key of the same
    // object.
    QByteArray body = result;
    if (!contributions.isEmpty())
        body.insert(body.size() - 1, R"(,"contributions":)" + contributions);
    const ZelvarResult parsed = readReply(200, json, body.toStdString());
    // readReply must return in every row; an exception over broken contributions would fail the
    // test here.
    QCOMPARE(parsed.contributions.has_value(), read);
    if (read) {
        QCOMPARE(parsed.contributions->base, 9.2);
        // No other entry is -1.8, so a figure filed under the wrong habit would show.
        QCOMPARE(parsed.contributions->habits[indexOf(Habit::exercise)], -1.8);
    }
}

QTEST_APPLESS_MAIN(TestReplyReader)
#include "tst_reply_reader.moc"

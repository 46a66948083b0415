// The certificate file a stand is given for its services' own authority, read as what comes from
// outside: a table of files that are not one, bounded in size, and one that is, whose trust goes
// onto every request made afterwards.
// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "service/service_trust.h"

#include <QFile>
#include <QNetworkRequest>
#include <QSet>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>

using namespace zelvar;

namespace {

// An authority's certificate (made once with openssl, its key thrown away).
constexpr char authorityPem[] = "-----BEGIN CERTIFICATE-----\n"
                                "MIIBlzCCAT2gAwIBAgIUXa1iMedxXwbUvcZwiYOwmsyRU6MwCgYIKoZIzj0EAwIw\n"
                                "IDEeMBwGA1UEAwwVWmVsdmFyIHRlc3QgYXV0aG9yaXR5MCAXDTI3MDEwMzA4MDc1\n"
                                "NVoYDzIxMjYxMjEwMDgwNzU1WjAgMR4wHAYDVQQDDBVaZWx2YXIgdGVzdCBhdXRo\n"
                                "b3JpdHkwWTATBgcqhkjOPQIBBggqhkjOPQMBBwNCAAS3e8VB5EqdJTZuCBcQr7BE\n"
                                "cRunsOzaSZRYszsy+INFa3xCB6Wfxfoao9iGga2pt9I9uklcZkNVq6XC6Ldj3gTT\n"
                                "o1MwUTAdBgNVHQ4EFgQUJrysyZe5n1eFlL0P1VaSSxd5RbYwHwYDVR0jBBgwFoAU\n"
                                "JrysyZe5n1eFlL0P1VaSSxd5RbYwDwYDVR0TAQH/BAUwAwEB/zAKBggqhkjOPQQD\n"
                                "AgNIADBFAiEA8COkG5YTSrQQVq6jDyZsgnwhqofO1LUOQitkSktVUzUCIBd0MyX2\n"
                                "C0Cw6Yy0PsbGTY5mHnpBU67XH95aXtQIAQ9o\n"
                                "-----END CERTIFICATE-----\n";

QByteArray authority()
{
    return QByteArray(authorityPem);
}

} // namespace

class TestServiceTrust : public QObject
{
    Q_OBJECT

private slots:
    void files_data();
    void files();
    void trustReachesEachRequest();
};

void TestServiceTrust::files_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("certificates"); // -1: refused
    QTest::newRow("an authority") << authority() << 1;
    QTest::newRow("two in one file") << authority() + authority() << 2;
    QTest::newRow("empty") << QByteArray() << -1;
    QTest::newRow("text") << QByteArray("zelvar\n") << -1;
    QTest::newRow("a key, not a certificate")
        << QByteArray(
               "-----BEGIN PRIVATE KEY-----\nMIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQg\n-----END "
               "PRIVATE KEY-----\n")
        << -1;
    QTest::newRow("cut short") << authority().left(200) << -1;
    QTest::newRow("binary") << QByteArray(4096, '\xff') << -1;
    // Past the bound, even if a certificate comes first: it is not read at all.
    QTest::newRow("past a mebibyte") << authority() + QByteArray(ServiceTrust::maxFileBytes, '\n') << -1;
}

void TestServiceTrust::files()
{
    QFETCH(QByteArray, content);
    QFETCH(int, certificates);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ca.pem"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    QString error;
    const auto read = ServiceTrust::readFile(path, &error);
    if (certificates < 0) {
        QVERIFY(!read);
        QCOMPARE(error,
                 QStringLiteral("plik ") + path + QStringLiteral(" nie zawiera certyfikatu w formacie PEM"));
        return;
    }
    QVERIFY2(read, qPrintable(error));
    QCOMPARE(read->size(), certificates);
}

void TestServiceTrust::trustReachesEachRequest()
{
    QString error;
    QVERIFY(!ServiceTrust::readFile(QStringLiteral("/nonexistent/ca.pem"), &error));
    QCOMPARE(error, QStringLiteral("nie można odczytać pliku certyfikatu /nonexistent/ca.pem"));

    QNetworkRequest before;
    ServiceTrust::apply(before);
    QVERIFY(!before.sslConfiguration().caCertificates().contains(QSslCertificate(authority())));
    ServiceTrust::trust({QSslCertificate(authority())});
    QNetworkRequest after;
    ServiceTrust::apply(after);
    const QList<QSslCertificate> trusted = after.sslConfiguration().caCertificates();
    QVERIFY(trusted.contains(QSslCertificate(authority())));
    // The system's authorities stay trusted beside it, each once.
    for (const QSslCertificate& system : QSslConfiguration::systemCaCertificates())
        QVERIFY(trusted.contains(system));
    QCOMPARE(QSet<QSslCertificate>(trusted.cbegin(), trusted.cend()).size(), trusted.size());
}

QTEST_GUILESS_MAIN(TestServiceTrust)
#include "tst_service_trust.moc"

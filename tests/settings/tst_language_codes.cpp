// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "settings/language.h"

#include <QTest>

using namespace zelvar;
using namespace Qt::StringLiterals;

class TestLanguageCodes : public QObject
{
    Q_OBJECT

private slots:
    void codeNamesOneLanguage_data();
    void codeNamesOneLanguage();
};

// A code read from --lang, a page's "lang=" or a counts' column names a language only when it is
// that language's code exactly, in either string the layers hand it in; and each language's code
// reads back as the language, at its place in the counts.
void TestLanguageCodes::codeNamesOneLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("language"); // -1: none

    for (const Language language : allLanguages)
        QTest::newRow(qPrintable(languageCode(language))) << languageCode(language) << int(language);
    QTest::newRow("empty") << QString() << -1;
    QTest::newRow("capitals") << u"PL"_s << -1;
    QTest::newRow("a space before") << u" en"_s << -1;
    QTest::newRow("a space after") << u"en "_s << -1;
    QTest::newRow("a letter short") << u"u"_s << -1;
    QTest::newRow("a letter more") << u"ukr"_s << -1;
    QTest::newRow("a NUL after") << QString(u"pl"_s + QChar(0)) << -1;
    QTest::newRow("a Cyrillic look-alike") << u"uк"_s << -1;
    QTest::newRow("another language") << u"de"_s << -1;
    QTest::newRow("the caption") << u"УКР"_s << -1;
    QTest::newRow("a lone surrogate") << QString(QChar(0xd800)) << -1;
}

void TestLanguageCodes::codeNamesOneLanguage()
{
    QFETCH(QString, code);
    QFETCH(int, language);

    const std::optional<Language> fromQt = languageFromCode(code);
    const std::optional<Language> fromCore = languageOfCode(code.toStdString());
    QCOMPARE(fromQt.has_value(), language >= 0);
    QCOMPARE(fromCore.has_value(), language >= 0);
    if (language < 0)
        return;
    QCOMPARE(int(*fromQt), language);
    QCOMPARE(int(*fromCore), language);
    QCOMPARE(languageCode(*fromQt), code);
    QCOMPARE(QString::fromLatin1(codeOf(*fromCore)), code);
    QCOMPARE(allLanguages[indexOf(*fromCore)], *fromCore);
}

QTEST_APPLESS_MAIN(TestLanguageCodes)
#include "tst_language_codes.moc"

// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
// What a listener hears, checked against espeak-ng itself, the voice the stand speaks with: every
// text of the catalogues the stand can say, in each language, as the voice is given it, heard
// through the synthesiser's own phonemes, spells no unit, sign, slash or letter by its letters'
// names and keeps each script to its own voice; a figure's minus is heard; the forms a voice got
// wrong are heard as words.
#include "heard_spelled.h"
#include "settings_reset.h"
#include "stand_window.h"
#include "ui/stand/spoken_text.h"
#include "ui/widgets/translations.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

using namespace zelvar;

namespace {

// The texts of one catalogue: each message's translation (its source for Polish), every plural
// form, keyed by the context and the source.
struct CatalogueText
{
    // The class name with its "zelvar::" prefix, as the catalogue writes it; saidAtTheStand
    // compares it whole.
    QString context;
    // The Polish wording, the same in every catalogue, so a single text can be singled out by it
    // in any language.
    QString source;
    QString text;
};

// Reads the file as a stream and keeps the last context and source seen, since in a .ts file a
// context's name comes before its messages and a source before its translation. A file that cannot
// be opened gives an empty list.
QList<CatalogueText> catalogue(Language language)
{
    // Polish is the source: the English catalogue holds every source.
    const QString code = language == Language::pl ? QStringLiteral("en") : languageCode(language);
    QFile file(QStringLiteral(ZELVAR_TEST_TRANSLATIONS "/zelvar_%1.ts").arg(code));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<CatalogueText> texts;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    // atEnd() is also true after an XML error, so a damaged file ends the loop with the texts read
    // up to there.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"source") {
            source = xml.readElementText();
            // For Polish the source is the text itself, and the English translations beside it are
            // passed over by the condition below.
            if (language == Language::pl)
                texts.append({context, source, source});
        } else if (language != Language::pl &&
                   (xml.name() == u"translation" || xml.name() == u"numerusform")) {
            // The text of child elements is taken in too, because a message with plurals holds its
            // forms as elements inside the translation, and the default mode would stop with an
            // error at the first of them.
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            // A message not yet translated has nothing to say and makes no row.
            if (!text.isEmpty())
                texts.append({context, source, text});
        }
    }
    return texts;
}

// What only the desktop, the staff or the service show: never said at a stand.
bool saidAtTheStand(const CatalogueText& text)
{
    // Contexts are matched by their whole name, and one that is not listed counts as said at the
    // stand. A new class whose texts stay on the desktop must therefore be added here, or its
    // texts are checked as speech.
    static const QStringList elsewhere{
        QStringLiteral("zelvar::AboutSection"), QStringLiteral("zelvar::HomeScreen"),
        QStringLiteral("zelvar::RadioRow"),     QStringLiteral("zelvar::SettingsScreen"),
        QStringLiteral("zelvar::StaffDialog"),  QStringLiteral("zelvar::StatsDialog"),
        QStringLiteral("zelvar::TextRow"),      QStringLiteral("zelvar::SexLetters"),
        QStringLiteral("zelvar::CardPrinter"),  QStringLiteral("zelvar::StatsPage")};
    if (elsewhere.contains(text.context))
        return false;
    // The keys' alphabets are letters, said one at a time as the key they are; the smoking field's
    // hint of codes belongs to the desktop's form.
    return !(text.context == u"zelvar::Keypad" && text.source.startsWith(u"A Ą")) &&
           !(text.context == u"zelvar::Question" && text.source == u"0/x/1/2…");
}

// Placeholders as the stand fills them: counts and numbers.
QString filled(QString text)
{
    // Done apart from the rest, as the pattern below wants a digit. There each placeholder becomes
    // its own number: "%1 / %L2" turns into "1 / 2".
    text.replace(QStringLiteral("%n"), QStringLiteral("5"));
    static const QRegularExpression placeholder(QStringLiteral("%L?(\\d)"));
    return text.replace(placeholder, QStringLiteral("\\1"));
}

} // namespace

// The tests build on each other. The first shows that spelledIn notices spelled text at all, the
// second runs the whole catalogue through it, the third asks that signs and units are really heard
// rather than dropped, and the last compares the written spoken form letter by letter, without the
// synthesiser.
class TestSpokenPhonemes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        prepareAppTest();
        // A missing synthesiser fails the whole run instead of skipping it, since without phonemes
        // the checks on what is heard would say nothing.
        QVERIFY2(phonemesAvailable(), "espeak-ng and its data are part of the stand");
    }
    void init() { resetSettings(); }
    // Runs after a failed row as well, so a language set by one row does not reach the next.
    void cleanup() { setLanguage(Language::pl); }
    void theVoiceSpellsWhatTheScreenShows_data();
    void theVoiceSpellsWhatTheScreenShows();
    void everyTextAsSaid_data();
    void everyTextAsSaid();
    void signsAndFormsAreHeard_data();
    void signsAndFormsAreHeard();
    void spokenForms_data();
    void spokenForms();
};

// Each row holds a text as the screen shows it and one entry that spelledIn must report for it.
void TestSpokenPhonemes::theVoiceSpellsWhatTheScreenShows_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spelled");
    QTest::newRow("pl kg") << Language::pl << QStringLiteral("Waga, pole, puste, kg") << QStringLiteral("kg");
    QTest::newRow("pl slash") << Language::pl << QStringLiteral("3 / 7") << QStringLiteral("/");
    // The entry looked for is the shortened word after the slash, not the slash itself.
    QTest::newRow("uk slash") << Language::uk << QStringLiteral("разів/тиж.") << QStringLiteral("тиж.");
    QTest::newRow("en hrs") << Language::en << QStringLiteral("7 hrs") << QStringLiteral("hrs");
    QTest::newRow("pl seconds") << Language::pl << QStringLiteral("Za 10 s zaczniemy od nowa.")
                                << QStringLiteral("s");
    QTest::newRow("pl Tk.") << Language::pl << QStringLiteral("Tk. tłuszczowa") << QStringLiteral("Tk.");
    QTest::newRow("en cm") << Language::en << QStringLiteral("Height, field, empty, cm")
                           << QStringLiteral("cm");
    QTest::newRow("uk з") << Language::uk << QStringLiteral("Крок 1 з 8") << QStringLiteral("з");
    QTest::newRow("uk %") << Language::uk << QStringLiteral("від 5 до 60%") << QStringLiteral("%");
    QTest::newRow("uk +") << Language::uk << QStringLiteral("Додаткові роки життя: +6,2")
                          << QStringLiteral("+");
    // Here the entry is no part of the text: "Cyrillic" is what spelledIn reports when a Polish
    // voice is given Ukrainian script.
    QTest::newRow("pl Cyrillic") << Language::pl << QStringLiteral("Українська")
                                 << QStringLiteral("Cyrillic");
}

// The check itself first: what the voice is given as the screen shows it is heard spelled.
void TestSpokenPhonemes::theVoiceSpellsWhatTheScreenShows()
{
    QFETCH(Language, language);
    QFETCH(QString, shown);
    QFETCH(QString, spelled);
    // The text goes in raw, without spoken::text. The list is searched for a whole entry, so "s"
    // must be reported by itself and is not found inside a longer one. Were spelledIn to return
    // nothing for every text, everyTextAsSaid would pass on anything; this check would then fail.
    QVERIFY2(spelledIn(shown, language).contains(spelled), qPrintable(spelledIn(shown, language).join(u' ')));
}

// Makes one row for each text of each catalogue that the stand can say, with its placeholders
// filled, so a new translation is checked without a change here.
void TestSpokenPhonemes::everyTextAsSaid_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("shown");
    int rows = 0;
    for (const Language language : allLanguages) {
        for (const CatalogueText& text : catalogue(language)) {
            if (!saidAtTheStand(text))
                continue;
            // The running number keeps the row names apart where two texts begin alike; it runs on
            // from one language to the next. mid(8) drops the "zelvar::" of the context, which
            // leaves the bare class name.
            QTest::addRow("%s %d %s", qPrintable(languageCode(language)), ++rows,
                          qPrintable(text.context.mid(8) + u' ' + text.text.left(40)))
                << language << filled(text.text);
        }
    }
    // Catalogues that could not be read would leave few rows or none, and the test would pass
    // without having checked them. The 500 is a total over all the languages, not a floor for
    // each.
    QVERIFY(rows > 500);
}

// Every text the stand can say, in its spoken form, for a woman and a man: nothing spelled.
void TestSpokenPhonemes::everyTextAsSaid()
{
    QFETCH(Language, language);
    QFETCH(QString, shown);
    setLanguage(language);
    // The unknown sex is left to spokenForms, which has rows for it in Polish and Ukrainian.
    for (const spoken::Sex sex : {spoken::Sex::female, spoken::Sex::male}) {
        const QString said = spoken::text(shown, language, sex);
        const QStringList spelled = spelledIn(said, language);
        // On failure the message gives the text as said, the entries spelled and the words heard,
        // which is enough to find the abbreviation that needs a spoken form.
        QVERIFY2(spelled.isEmpty(),
                 qPrintable(said + QStringLiteral(" — spelled: ") + spelled.join(u' ') +
                            QStringLiteral(" — heard: ") + heardWords(said, language).join(u' ')));
        // No slash is left for a voice to name, nor a form written for both sexes.
        QVERIFY2(!said.contains(u'/'), qPrintable(said));
        // These are the marks of the two ways to write both sexes: "(-" as in "курив(-ла)", and
        // "e(a)" as in "paliłe(a)m".
        QVERIFY2(!said.contains(QStringLiteral("(-")) && !said.contains(QStringLiteral("e(a)")),
                 qPrintable(said));
    }
}

// Four rows for every language, then rows for single languages. The words expected in the four
// come from the catalogue itself, so they follow a changed translation.
void TestSpokenPhonemes::signsAndFormsAreHeard_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("word");
    for (const Language language : allLanguages) {
        const QString code = languageCode(language);
        const QString minus = translatedIn(language, "zelvar::SpokenText", "minus");
        const QString plus = translatedIn(language, "zelvar::SpokenText", "plus");
        // spoken::years already gives a spoken form, and the test passes it through spoken::text
        // once more. A second pass must therefore keep the words of the first.
        QTest::addRow("%s years taken away", qPrintable(code))
            << language << spoken::years(-2.1, true, language) << minus;
        QTest::addRow("%s years added", qPrintable(code))
            << language << spoken::years(6.2, true, language) << plus;
        // The label stays Polish in every language, as only the word for the minus is looked for.
        QTest::addRow("%s a chart's minus", qPrintable(code))
            << language << QStringLiteral("Śniadanie: -2,1") << minus;
        // The word between the two numbers is cut out of the translated pattern. In "od %1 do %2"
        // the part between the percent signs is "1 do ", mid(1) drops the digit, and trimming
        // leaves "do". This needs %1 to stand before %2 in each translation.
        QTest::addRow("%s a range", qPrintable(code))
            << language << QStringLiteral("7-8")
            << translatedIn(language, "zelvar::SpokenText", "od %1 do %2")
                   .section(u'%', 1, 1)
                   .mid(1)
                   .trimmed();
    }
    // A decimal figure takes the genitive singular in Polish, so -2.1 is followed by "roku" and
    // not by "lat"; the Ukrainian row expects the same case.
    QTest::newRow("pl years unit") << Language::pl << spoken::years(-2.1, true, Language::pl)
                                   << QStringLiteral("roku");
    QTest::newRow("uk years unit") << Language::uk << spoken::years(-2.1, true, Language::uk)
                                   << QStringLiteral("року");
    QTest::newRow("en years unit") << Language::en << spoken::years(-2.1, true, Language::en)
                                   << QStringLiteral("years");
    QTest::newRow("uk of") << Language::uk << QStringLiteral("Крок 1 з 8") << QStringLiteral("із");
    // The day must be heard as an ordinal in the case a date takes: the 3rd of January is
    // "третього", and "trzeciego" in Polish.
    QTest::newRow("uk the date") << Language::uk << spoken::date(QDate(2027, 1, 3), Language::uk)
                                 << QStringLiteral("третього");
    QTest::newRow("pl the date") << Language::pl << spoken::date(QDate(2027, 1, 3), Language::pl)
                                 << QStringLiteral("trzeciego");
    QTest::newRow("en the date") << Language::en << spoken::date(QDate(2027, 1, 3), Language::en)
                                 << QStringLiteral("third");
}

// The words a voice dropped or misread are heard: the minus, the unit, "from … to", "із", the day.
void TestSpokenPhonemes::signsAndFormsAreHeard()
{
    QFETCH(Language, language);
    QFETCH(QString, said);
    QFETCH(QString, word);
    setLanguage(language);
    // The male form serves every row, as none of these texts differs by sex.
    const QString spokenForm = spoken::text(said, language, spoken::Sex::male);
    QVERIFY2(heardWord(spokenForm, word, language), qPrintable(spokenForm + QStringLiteral(" — heard: ") +
                                                               heardWords(spokenForm, language).join(u' ')));
    // Hearing the word is not enough: a minus may be said properly while the unit after it is
    // still spelled.
    QVERIFY2(spelledIn(spokenForm, language).isEmpty(), qPrintable(spokenForm));
}

// Rows of language, sex, text as shown and the exact text to be said, one or more for each rule.
void TestSpokenPhonemes::spokenForms_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<spoken::Sex>("sex");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("said");
    using Sex = spoken::Sex;
    // The screen's masculine form is turned into the feminine for a woman; the next row shows that
    // a man's stays untouched.
    QTest::newRow("pl a woman's answer") << Language::pl << Sex::female << QStringLiteral("Nigdy nie paliłem")
                                         << QStringLiteral("Nigdy nie paliłam");
    QTest::newRow("pl a man's answer") << Language::pl << Sex::male << QStringLiteral("Rzuciłem palenie")
                                       << QStringLiteral("Rzuciłem palenie");
    // In the conditional the change falls inside the word: "wprowadziłbyś" gains an "a" before its
    // ending.
    QTest::newRow("pl said to a woman")
        << Language::pl << Sex::female
        << QStringLiteral("jeżeli wprowadziłbyś w życie wszystkie siedem zasad")
        << QStringLiteral("jeżeli wprowadziłabyś w życie wszystkie siedem zasad");
    // With the sex unknown both forms are said in full, joined by "lub" in Polish and by "або" in
    // Ukrainian.
    QTest::newRow("pl both, unknown")
        << Language::pl << Sex::unknown << QStringLiteral("Nigdy nie paliłe(a)m")
        << QStringLiteral("Nigdy nie paliłem lub paliłam");
    // The bracketed ending takes the place of the last letter rather than following it:
    // "курив(-ла)" gives "курила".
    QTest::newRow("uk a woman's answer")
        << Language::uk << Sex::female << QStringLiteral("Ніколи не курив(-ла)")
        << QStringLiteral("Ніколи не курила");
    QTest::newRow("uk a man's answer")
        << Language::uk << Sex::male << QStringLiteral("Кинув(-ла) курити") << QStringLiteral("Кинув курити");
    QTest::newRow("uk both, unknown")
        << Language::uk << Sex::unknown << QStringLiteral("Ніколи не курив(-ла)")
        << QStringLiteral("Ніколи не курив або курила");
    // Only the preposition standing alone becomes "із". The same letter before an apostrophe
    // belongs to the word and must stay.
    QTest::newRow("uk з, not з’єднання")
        << Language::uk << Sex::male << QStringLiteral("Крок 1 з 8, з’єднання")
        << QStringLiteral("Крок 1 із 8, з’єднання");
    // A range is written here with a hyphen and in the English row with a dash; both must be taken
    // as a range, not as a minus.
    QTest::newRow("pl range") << Language::pl << Sex::male << QStringLiteral("7-8 godzin")
                              << QStringLiteral("od 7 do 8 godzin");
    QTest::newRow("en range") << Language::en << Sex::male << QStringLiteral("7–8 hours")
                              << QStringLiteral("7 to 8 hours");
    // What a slash becomes depends on its neighbours: "z" between two numbers, "lub" between two
    // words, and nothing where a pair of slashes encloses a remark.
    QTest::newRow("pl of") << Language::pl << Sex::male << QStringLiteral("5 / 7") << QStringLiteral("5 z 7");
    QTest::newRow("pl kg") << Language::pl << Sex::male << QStringLiteral("Wpisz wagę pomiędzy 20 a 300 kg.")
                           << QStringLiteral("Wpisz wagę pomiędzy 20 a 300 kilogramów.");
    // With no number before it the unit is said as "w kilogramach"; after a number, as in the row
    // above, it is "kilogramów".
    QTest::newRow("pl a field's unit") << Language::pl << Sex::male << QStringLiteral("Waga, pole, puste, kg")
                                       << QStringLiteral("Waga, pole, puste, w kilogramach");
    QTest::newRow("pl seconds") << Language::pl << Sex::male << QStringLiteral("Za 10 s zaczniemy od nowa.")
                                << QStringLiteral("Za 10 sekund zaczniemy od nowa.");
    QTest::newRow("pl the question's slashes")
        << Language::pl << Sex::male
        << QStringLiteral("Czy palisz tytoń? / jeśli tak, to ile paczek dziennie /")
        << QStringLiteral("Czy palisz tytoń? jeśli tak, to ile paczek dziennie");
    QTest::newRow("pl either") << Language::pl << Sex::male << QStringLiteral("Brak/minimalny alkohol")
                               << QStringLiteral("Brak lub minimalny alkohol");
    QTest::newRow("uk percent") << Language::uk << Sex::male << QStringLiteral("від 5 до 60%")
                                << QStringLiteral("від 5 до 60 відсотків");
}

// What is said of a text, in the visitor's language and form.
void TestSpokenPhonemes::spokenForms()
{
    QFETCH(Language, language);
    QFETCH(spoken::Sex, sex);
    QFETCH(QString, shown);
    QFETCH(QString, said);
    setLanguage(language);
    QCOMPARE(spoken::text(shown, language, sex), said);
}

QTEST_MAIN(TestSpokenPhonemes)
#include "tst_spoken_phonemes.moc"

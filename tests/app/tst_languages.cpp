// The application in another language: every text goes through the catalogue (a pseudo-
// translation wraps each one, so a text that did not is seen), and switching keeps the visitor's
// answers and result while each idle reset brings back the language the stand started in.
// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "app/idle_banner.h"
#include "app/idle_watcher.h"
#include "app/zelvar_app.h"
#include "sample_visitor.h"
#include "scripted_http_server.h"
#include "settings/app_settings.h"
#include "settings_reset.h"
#include "stand_window.h"
#include "ui/entry/answer_entry.h"
#include "ui/questionnaire/home_screen.h"
#include "ui/result/contributions_chart.h"
#include "ui/result/result_card.h"
#include "ui/result/result_panel.h"
#include "ui/settings/settings_screen.h"
#include "ui/visitor/form_field.h"
#include "ui/visitor/home_screen_state.h"
#include "ui/visitor/remote_scoring.h"
#include "ui/widgets/answer_field.h"
#include "ui/widgets/keypad.h"
#include "ui/widgets/translations.h"
#include "warning_guard.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolButton>

using namespace zelvar;
using namespace std::chrono_literals;

namespace {

// Names that are the same in every language, and data the visitor typed.
const QStringList sameEverywhere{QStringLiteral("Zelvar"),     QStringLiteral("Brimlow"),
                                 QStringLiteral("PELSK"),      QStringLiteral("PL"),
                                 QStringLiteral("EN"),         QStringLiteral("УКР"),
                                 QStringLiteral("Polski"),     QStringLiteral("English"),
                                 QStringLiteral("Українська"), QStringLiteral("Anna")};

// The letters of a text outside its ⟦wrapped⟧ parts, which may nest; the names above aside.
QString unwrappedLetters(QString text)
{
    // The match is case-sensitive and also hits inside longer words, in wrapped and unwrapped text
    // alike. A short name added to the list therefore takes its letters out of ordinary words too:
    // "EN" would leave only "TER" of an unwrapped "ENTER".
    for (const QString& name : sameEverywhere)
        text.replace(name, QString());
    QString outside;
    // The depth counts open brackets, so a wrapped text put into another wrapped text counts as
    // inside until the outer one closes. For "Anna: ⟦Wiek ⟦lat⟧⟧ kg" the name goes first, the
    // depth runs 1, 2, 1, 0, and "kg" is left. A stray closing bracket is held at 0, so it can't
    // hide the letters after it. Digits, spaces and punctuation are skipped: a bare number needs
    // no translation.
    int depth = 0;
    for (const QChar c : std::as_const(text)) {
        if (c == u'⟦')
            ++depth;
        else if (c == u'⟧')
            depth = qMax(0, depth - 1);
        else if (depth == 0 && c.isLetter())
            outside += c;
    }
    return outside;
}

// Every text a widget shows or gives a screen reader, for the visible widgets under root.
QStringList shownTexts(const QWidget& root)
{
    QStringList texts;
    // findChildren goes down the whole tree but leaves out root itself, so root is added by hand;
    // a window's own tooltip and accessible name count as well.
    QList<QWidget*> widgets = root.findChildren<QWidget*>();
    widgets << const_cast<QWidget*>(&root);
    for (QWidget* widget : std::as_const(widgets)) {
        // Visibility is asked relative to root, so a page or banner that is hidden at the moment
        // is left out. Its texts are checked only if a test shows it first.
        if (!widget->isVisibleTo(const_cast<QWidget*>(&root)) && widget != &root)
            continue;
        // What a line edit holds is not collected, as that is the visitor's own data. Its tooltip
        // and accessible texts are, like those of any other widget.
        texts << widget->toolTip() << widget->accessibleName() << widget->accessibleDescription();
        // A label's markup is ours; its words are what is read.
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts << QTextDocumentFragment::fromHtml(label->text()).toPlainText();
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts << button->text();
    }
    texts.removeAll(QString());
    // The links' addresses are the same in every language.
    texts.removeIf([](const QString& text) { return text.startsWith(QStringLiteral("https://")); });
    return texts;
}

// Returns each offending text whole, not just its loose letters, so that a failure message shows
// which words to look for. The same text often reaches both a label and an accessible name, hence
// the removal of duplicates.
QStringList untranslated(const QStringList& texts)
{
    QStringList found;
    for (const QString& text : texts) {
        if (!unwrappedLetters(text).isEmpty())
            found << text;
    }
    found.removeDuplicates();
    return found;
}

} // namespace

// The tests share the catalogue, the language and the settings, which outlive the window each test
// builds. A test therefore sets what it needs before it makes its ZelvarApp, and cleanup() puts
// the shared state back. A slot ending in _data supplies the rows for the slot of the same name
// without that ending, so the two must be renamed together.
class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepareAppTest(); }
    // QtTest runs this after every data row, also when the row failed, so a test that stops
    // halfway doesn't leave its language or display mode to the next. Polish is the language that
    // tests start in unless they choose another.
    void cleanup()
    {
        setCatalogueForTesting(QString());
        setLanguage(Language::pl);
        resetSettings();
    }
    void everyTextIsTranslated();
    void switchingKeepsTheVisitor();
    void idleResetBringsBackTheStartLanguage();
    void serviceErrorsFollowTheLanguage();
    void numbersAgreeWithTheirNouns_data();
    void numbersAgreeWithTheirNouns();
    void theSexFieldSpeaksEachLanguage_data();
    void theSexFieldSpeaksEachLanguage();
    void answerLettersFollowTheLanguage_data();
    void answerLettersFollowTheLanguage();
    void codeHintsFollowTheLanguage_data();
    void codeHintsFollowTheLanguage();
    void shortWordsKeepToTheNext_data();
    void shortWordsKeepToTheNext();
};

void TestLanguages::everyTextIsTranslated()
{
    // The catalogue and the language are in place before the window is built, so the texts made in
    // its constructor are looked up in the pseudo-translation too.
    setCatalogueForTesting(QStringLiteral(ZELVAR_PSEUDO_CATALOGUE));
    setLanguage(Language::en);
    ZelvarApp window;
    window.resize(1400, 900);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    HomeScreenState& state = *window.homeScreen()->state();
    // Waiting events are handled first, so that updates posted by the last step have reached the
    // widgets. By default a failed QVERIFY2 returns from the lambda only: the test is marked as
    // failed, but the steps after it still run and can report texts of their own.
    const auto check = [&window](const char* what) {
        QApplication::processEvents();
        const QStringList found = untranslated(shownTexts(window));
        QVERIFY2(found.isEmpty(), qPrintable(QString::fromUtf8(what) + QStringLiteral(": ") +
                                             found.join(QStringLiteral(" | "))));
    };

    check("empty form");
    SampleVisitor visitor = anna();
    // An otherwise complete visitor with one impossible answer, so that the form's remarks about
    // it are on screen and their wording is checked.
    visitor.age = QStringLiteral("200");
    fill(state, visitor);
    check("findings");
    fill(state, anna());
    // The result may come some time after the form is filled, so this waits for the result view.
    // Checking earlier would read the panel before its result texts are there.
    QTRY_COMPARE(window.homeScreen()->findChild<ResultPanel*>()->view(), ResultPanel::View::result);
    check("result and chart");

    ResultPanel* panel = window.homeScreen()->findChild<ResultPanel*>();
    // The message is passed in already wrapped, since it stands for data and not for the panel's
    // own words. Only the text the panel adds around it can then fail the check.
    panel->setContent({.error = QStringLiteral("⟦data⟧")});
    check("error");

    const QDate day(2026, 12, 17);
    // The error above went to the panel alone and left the state as it was, so the result of the
    // valid form is still there to dereference.
    const ResultCard card(*state.result(), QStringLiteral("Anna"), QStringLiteral("42"), day);
    // The day is the locale's words (its month), not the catalogue's.
    QString summary = card.summaryText();
    summary.replace(ResultCard::cardDate(day), QString());
    // Each line is judged by itself, with the depth starting at 0 again. A wrapped text that ran
    // over a line break would have its second line reported, as the opening bracket stays behind
    // on the first.
    QVERIFY2(untranslated(summary.split(u'\n')).isEmpty(), qPrintable(summary));

    auto* banner = window.findChild<IdleBanner*>();
    QVERIFY(banner);
    banner->showCountdown(10);
    check("countdown");
    banner->hide();

    window.homeScreen()->findChild<QToolButton*>(QStringLiteral("settingsButton"))->click();
    // The settings screen may take the place of the current one a little after the click, so the
    // check waits for it; otherwise it could read the home screen a second time.
    QTRY_VERIFY(qobject_cast<SettingsScreen*>(window.currentScreen()));
    check("settings");
}

// The answers, the result and the focus stay; every text changes at once.
void TestLanguages::switchingKeepsTheVisitor()
{
    ZelvarApp window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    HomeScreen* home = window.homeScreen();
    fill(*home->state(), anna());
    // The panel and the chart heading are looked up once and used after every switch. The test
    // thus also requires that a switch changes the words of the existing widgets and doesn't build
    // new ones.
    auto* panel = home->findChild<ResultPanel*>();
    QTRY_COMPARE(panel->view(), ResultPanel::View::result);
    const QString weight = home->field(FormField::weight)->text();
    auto* chartHeading = home->findChild<QLabel*>(QStringLiteral("contributionsHeading"));
    QCOMPARE(chartHeading->text(), QStringLiteral("Co wpływa na wynik"));

    struct Step
    {
        const char* button;
        QString heading;
        QString ageLabel;
        QString zelvarValue;
        QLocale::Language locale;
    };
    // The value is the last word of the tile's accessible name: a name ending in " 31.4" gives
    // "31.4", and "31,4" for Ukrainian, the one language here that expects a decimal comma. Taking
    // it from the screen keeps the test free of the scoring formula.
    const QString value =
        home->findChild<QWidget*>(QStringLiteral("zelvarTile"))->accessibleName().section(u' ', -1);
    QString comma = value;
    comma.replace(u'.', u',');
    // The order matters: the window starts in Polish, so Polish comes last and every click is a
    // real change. With Polish first, the wait for the heading would succeed at once without any
    // switch.
    for (const Step& step : {Step{"language_uk", QStringLiteral("Що впливає на результат"),
                                  QStringLiteral("Вік"), comma, QLocale::Ukrainian},
                             Step{"language_en", QStringLiteral("What shapes your result"),
                                  QStringLiteral("Age"), value, QLocale::English},
                             Step{"language_pl", QStringLiteral("Co wpływa na wynik"), QStringLiteral("Wiek"),
                                  value, QLocale::Polish}}) {
        auto* button = home->findChild<QToolButton*>(QString::fromUtf8(step.button));
        QVERIFY(button);
        QVERIFY(button->height() >= 40);
        button->click();
        // Only the heading is waited for. The comparisons after it are immediate, so the labels,
        // the locale and the tile's value have to change in the same pass as the heading.
        QTRY_COMPARE(chartHeading->text(), step.heading);
        QVERIFY(button->isChecked());
        QCOMPARE(home->field(FormField::age)->accessibleName(), step.ageLabel);
        QCOMPARE(home->field(FormField::weight)->text(), weight);
        QCOMPARE(home->locale().language(), step.locale);
        QCOMPARE(panel->view(), ResultPanel::View::result);
        QVERIFY(home->findChild<QWidget*>(QStringLiteral("zelvarTile"))
                    ->accessibleName()
                    .endsWith(step.zelvarValue));
    }
    // The application is back in Polish here, yet the button still carries the name of its
    // language in that language, so a visitor who reads no Polish can find it.
    QCOMPARE(home->findChild<QToolButton*>(QStringLiteral("language_uk"))->accessibleName(),
             QStringLiteral("Українська"));
}

void TestLanguages::idleResetBringsBackTheStartLanguage()
{
    ZelvarApp window;
    // English is neither the language the visitor picks nor the Polish that cleanup() leaves
    // behind. A reset that kept the visitor's choice, or fell back to Polish, would therefore
    // fail.
    window.setStartLanguage(Language::en);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.homeScreen()->findChild<QToolButton*>(QStringLiteral("language_uk"))->click();
    QTRY_COMPARE(currentLanguage(), Language::uk);
    QTRY_COMPARE(window.homeScreen()->field(FormField::age)->accessibleName(), QStringLiteral("Вік"));
    // The short times are set only after Ukrainian has been seen on screen. Set earlier, a reset
    // could come before the switch was checked.
    window.idleWatcher()->setCountdownStep(10ms);
    window.setIdleReset(50ms);
    // Someone has touched the form: only then does the idle time count.
    QTest::mouseClick(window.findChild<QWidget*>(QStringLiteral("appBarTitle")), Qt::LeftButton);
    // The reset comes after the idle time and then the countdown, each driven by timers, so a slow
    // machine gets 20 seconds in place of the usual 5. The label is waited for separately, because
    // the language can change before the form has its new words.
    QTRY_COMPARE_WITH_TIMEOUT(currentLanguage(), Language::en, 20000);
    QTRY_COMPARE(window.homeScreen()->field(FormField::age)->accessibleName(), QStringLiteral("Age"));
}

// Our words about a service's failure change with the language; a service's own words do not.
void TestLanguages::serviceErrorsFollowTheLanguage()
{
    ScriptedHttpServer server;
    // A failure with an empty body brings no words from the service, so the text must be the
    // application's own, with the status code in it.
    server.respond(503, "application/json", QByteArray());
    AppSettings::instance().setServerUrl(server.baseUrl());
    ZelvarApp window;
    // The words, not the pace: neither request need wait out a visitor's typing.
    window.homeScreen()->state()->remote().setDebounce(RemoteScoring::defaultDebounce / 10);
    window.homeScreen()->state()->remote().setSpacing(RemoteScoring::defaultSpacing / 10);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    fill(*window.homeScreen()->state(), anna());
    QLabel* text = nullptr;
    // The lookup is repeated on every try, as the label may not exist until the first failure
    // arrives. The pointer is then kept for the rest of the test, through new failures and new
    // languages.
    QTRY_VERIFY_WITH_TIMEOUT((text = window.homeScreen()->findChild<QLabel*>(QStringLiteral("errorText"))),
                             10000);
    QTRY_COMPARE(text->text(), QStringLiteral("Błąd serwera (503)"));
    // No answer is edited between the two comparisons: the failure already on screen has to be put
    // into the new language, without waiting for another request.
    setLanguage(Language::uk);
    QTRY_COMPARE(text->text(), QStringLiteral("Помилка сервера (503)"));

    auto* heading = window.homeScreen()->findChild<QLabel*>(QStringLiteral("errorTitle"));
    QTRY_COMPARE(heading->text(), QStringLiteral("Помилка сервера"));

    // This body carries a message, which must be shown exactly as it came, in English and in
    // Polish alike, while the heading above it still follows the language.
    server.respond(500, "application/json", R"({"message":"Brak miejsca"})");
    setLanguage(Language::en);
    // The scripted answer is replaced first and the weight edited after it, since it is the edit
    // that leads to a new request. The same order holds for the silent server below.
    window.homeScreen()->state()->onPersonalEdit(FormField::weight, QStringLiteral("69"));
    QTRY_COMPARE_WITH_TIMEOUT(text->text(), QStringLiteral("Brak miejsca"), 10000);
    setLanguage(Language::pl);
    QTRY_COMPARE(text->text(), QStringLiteral("Brak miejsca"));
    QTRY_COMPARE(heading->text(), QStringLiteral("Błąd serwera"));

    // No answer at all is no server's error: a heading of its own, the limit in the language's unit.
    server.staySilent();
    // The limit has to be in force before the edit that starts the request. It also appears in the
    // message, as "1 с" or "1 s", so another limit here means changing both expected texts.
    window.homeScreen()->state()->remote().setTimeLimit(1s);
    setLanguage(Language::uk);
    window.homeScreen()->state()->onPersonalEdit(FormField::weight, QStringLiteral("70"));
    QTRY_COMPARE_WITH_TIMEOUT(text->text(),
                              QStringLiteral("Помилка з’єднання: сервер не відповів протягом 1 с"), 10000);
    QCOMPARE(heading->text(), QStringLiteral("Не вдалося отримати результат"));
    setLanguage(Language::pl);
    QTRY_COMPARE(text->text(), QStringLiteral("Błąd połączenia: serwer nie odpowiedział w ciągu 1 s"));
    QTRY_COMPARE(heading->text(), QStringLiteral("Nie udało się pobrać wyniku"));
}

// Examples of the rule: 22 ends in 2 and is outside 12–14, so it takes "lata" and "роки"; 112 ends
// in 12 and takes "lat" and "років". At 21 and 101 the two languages part: Ukrainian goes back to
// "рік", while Polish keeps "rok" for 1 alone and says "lat".
void TestLanguages::numbersAgreeWithTheirNouns_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("unit");
    // Polish and Ukrainian: one, a few (2–4, not 12–14), many; English: one, many.
    const QList<std::pair<int, std::array<const char*, 3>>> table{
        {1, {"rok", "year", "рік"}},     {2, {"lata", "years", "роки"}},  {4, {"lata", "years", "роки"}},
        {5, {"lat", "years", "років"}},  {11, {"lat", "years", "років"}}, {12, {"lat", "years", "років"}},
        {14, {"lat", "years", "років"}}, {21, {"lat", "years", "рік"}},   {22, {"lata", "years", "роки"}},
        {25, {"lat", "years", "років"}}, {101, {"lat", "years", "рік"}},  {112, {"lat", "years", "років"}},
    };
    // The units are picked by position, so the order in each entry (Polish, English, Ukrainian)
    // must be that of allLanguages. A further language needs a fourth unit in every entry and a
    // wider array, or the index runs past its end.
    for (const auto& [count, units] : table) {
        for (std::size_t i = 0; i < allLanguages.size(); ++i)
            QTest::addRow("%s, %d", qPrintable(languageCode(allLanguages[i])), count)
                << allLanguages[i] << count << QString::fromUtf8(units[i]);
    }
}

// The age's unit beside the field follows the number typed, as each language says it.
void TestLanguages::numbersAgreeWithTheirNouns()
{
    QFETCH(Language, language);
    QFETCH(int, count);
    QFETCH(QString, unit);
    setLanguage(language);
    // The function is checked first and the label after it, so a failure tells a wrong plural form
    // from a label that didn't follow the number.
    QCOMPARE(yearsUnit(count), unit);
    ZelvarApp window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.homeScreen()->state()->onPersonalEdit(FormField::age, QString::number(count));
    QCoreApplication::processEvents();
    // The label is looked up inside the age's row, because its object name, "unit", is too general
    // to search for in the whole screen.
    QCOMPARE(window.homeScreen()
                 ->findChild<QWidget*>(QStringLiteral("wiekFieldRow"))
                 ->findChild<QLabel*>(QStringLiteral("unit"))
                 ->text(),
             unit);
}

namespace {

// Types the text as a keyboard of its language would, letter by letter (QTest's own keys are ASCII).
void typeInto(QWidget* field, const QString& text)
{
    // The events go straight to the field and are handled before sendEvent returns, so the window
    // needs no keyboard focus. The key code is unknown on purpose: the field has to go by the
    // event's text, as there is no ASCII key for "Ж". One event is sent per UTF-16 unit, enough
    // for Latin and Cyrillic letters.
    for (const QChar letter : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
        QApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(letter));
        QApplication::sendEvent(field, &release);
    }
}

} // namespace

void TestLanguages::theSexFieldSpeaksEachLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("man");
    QTest::addColumn<QString>("woman");
    QTest::newRow("pl") << Language::pl << QStringLiteral("M/K") << QStringLiteral("M")
                        << QStringLiteral("K");
    QTest::newRow("en") << Language::en << QStringLiteral("M/F") << QStringLiteral("M")
                        << QStringLiteral("F");
    QTest::newRow("uk") << Language::uk << QStringLiteral("Ч/Ж") << QStringLiteral("Ч")
                        << QStringLiteral("Ж");
}

// In the classic mode the sex is a letter: the language's own, typed on the stand's keys, and the
// stored answer always "M" or "K".
void TestLanguages::theSexFieldSpeaksEachLanguage()
{
    QFETCH(Language, language);
    QFETCH(QString, hint);
    QFETCH(QString, man);
    QFETCH(QString, woman);
    // The mode is chosen before the window is built. The cast below is unchecked and relies on
    // this field being an AnswerField.
    AppSettings::instance().setDisplayMode(DisplayMode::klasyczny);
    setLanguage(language);
    ZelvarApp window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    HomeScreen* home = window.homeScreen();
    QLineEdit* field = home->field(FormField::sex);
    QCOMPARE(static_cast<AnswerField*>(field)->hint(), hint);
    // The woman's letter goes first and the man's second, so the stored answer must change from
    // "K" to "M" in the second round. In Ukrainian, "Ж" is typed and "K" stored, then "Ч" and "M".
    // The field is cleared in between, or the new letter would join the old one.
    for (const auto& [letter, code] :
         {std::pair{woman, QStringLiteral("K")}, std::pair{man, QStringLiteral("M")}}) {
        field->clear();
        typeInto(field, letter);
        QTRY_COMPARE(home->state()->plec(), std::optional<QString>(code));
    }
}

void TestLanguages::answerLettersFollowTheLanguage_data()
{
    QTest::addColumn<DisplayMode>("mode");
    QTest::addColumn<Language>("language");
    for (const DisplayMode mode : {DisplayMode::zKalkulatorami, DisplayMode::klasyczny}) {
        for (const Language language : allLanguages)
            QTest::addRow("%s, %s", qPrintable(displayModeText(mode)), qPrintable(languageCode(language)))
                << mode << language;
    }
}

// The sex field and the smoking field's given-up letter in the visitor's own letters, after a tap
// or a letter typed, and again after each switch of language; the answers stay "K" and 2.
void TestLanguages::answerLettersFollowTheLanguage()
{
    QFETCH(DisplayMode, mode);
    QFETCH(Language, language);
    // The sex letter and the given-up letter for each language. The two x's look alike but are
    // different characters: Ukrainian has the Cyrillic one, so retyping it on a Latin keyboard
    // would break the comparison.
    const std::map<Language, std::pair<QString, QString>> letters{
        {Language::pl, {QStringLiteral("K"), QStringLiteral("x")}},
        {Language::en, {QStringLiteral("F"), QStringLiteral("x")}},
        {Language::uk, {QStringLiteral("Ж"), QStringLiteral("х")}}};
    AppSettings::instance().setDisplayMode(mode);
    setLanguage(language);
    ZelvarApp window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    HomeScreen* home = window.homeScreen();
    QLineEdit* sex = home->field(FormField::sex);
    QLineEdit* smoking = home->field(answerFieldOf(Habit::smoking));
    if (mode == DisplayMode::zKalkulatorami) {
        // A tap on "Kobieta", "Female", «Жінка», and on the given-up answer.
        const QString woman = QCoreApplication::translate("zelvar::SexRow", "Kobieta");
        const QList<QAbstractButton*> options =
            home->findChild<QWidget*>(QStringLiteral("plecRow"))->findChildren<QAbstractButton*>();
        // The option is found by its translated text and not by its position, so the buttons may
        // be reordered. The translation context has to match the one the row itself uses, or the
        // source text "Kobieta" is searched for in every language.
        const auto chosen = std::find_if(options.cbegin(), options.cend(), [&woman](QAbstractButton* option) {
            return option->text() == woman;
        });
        QVERIFY(chosen != options.cend());
        QTest::mouseClick(*chosen, Qt::LeftButton);
        home->state()->setAnswer(Habit::smoking, formerSmokerCode);
    } else {
        // The classic mode has the sex typed as a letter. The smoking answer is set through the
        // state in both modes, so only the way the field shows it is under test.
        typeInto(sex, letters.at(language).first);
        home->state()->setAnswer(Habit::smoking, formerSmokerCode);
    }
    QTRY_COMPARE(home->state()->plec(), std::optional<QString>(QStringLiteral("K")));
    QCOMPARE(sex->text(), letters.at(language).first);
    // The round ends in the row's own language, so the letters must also come back after the
    // others have been shown. That is also the language in force for the typing below.
    for (const Language shown : {Language::uk, Language::en, Language::pl, language}) {
        setLanguage(shown);
        QTRY_COMPARE(sex->text(), letters.at(shown).first);
        // The letter is compared only in the mode with calculators; in the classic mode the stored
        // answer alone is checked for smoking.
        if (mode == DisplayMode::zKalkulatorami)
            QCOMPARE(smoking->text(), letters.at(shown).second);
        QCOMPARE(home->state()->plec(), std::optional<QString>(QStringLiteral("K")));
        QCOMPARE(home->state()->answer(Habit::smoking), std::optional<qint64>(formerSmokerCode));
    }
    // Either x typed, Latin or Cyrillic, is the given-up answer in any language.
    if (mode == DisplayMode::zKalkulatorami) {
        for (const QString& typed : {QStringLiteral("x"), QStringLiteral("х"), QStringLiteral("X")}) {
            // The answer is emptied before each letter, or the code left from the round before
            // would satisfy the comparison even if the key did nothing. The comparison doesn't
            // wait: the answer must be stored while the key event is handled.
            home->state()->setAnswer(Habit::smoking, std::nullopt);
            smoking->clear();
            typeInto(smoking, typed);
            QCOMPARE(home->state()->answer(Habit::smoking), std::optional<qint64>(formerSmokerCode));
        }
    }
}

void TestLanguages::codeHintsFollowTheLanguage_data()
{
    // The sleep question has four codes and the exercise question three, so the range has to come
    // from the field and can't be one fixed text.
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("fourCodes");
    QTest::addColumn<QString>("threeCodes");
    // Polish keeps the hyphen its texts have always had; the others write a range with an en dash.
    QTest::newRow("pl") << Language::pl << QStringLiteral("1-4") << QStringLiteral("1-3");
    QTest::newRow("en") << Language::en << QStringLiteral("1–4") << QStringLiteral("1–3");
    QTest::newRow("uk") << Language::uk << QStringLiteral("1–4") << QStringLiteral("1–3");
}

// The classic mode's code hints, and what the screen reader hears of them, from the catalogue.
void TestLanguages::codeHintsFollowTheLanguage()
{
    QFETCH(Language, language);
    QFETCH(QString, fourCodes);
    QFETCH(QString, threeCodes);
    AppSettings::instance().setDisplayMode(DisplayMode::klasyczny);
    setLanguage(language);
    ZelvarApp window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const auto& [field, codes] : {std::pair{answerFieldOf(Habit::sleep), fourCodes},
                                       std::pair{answerFieldOf(Habit::exercise), threeCodes}}) {
        auto* answer = static_cast<AnswerField*>(window.homeScreen()->field(field));
        QCOMPARE(answer->hint(), codes);
        // The description is a longer sentence, so only the range inside it is looked for; on
        // failure the whole sentence is printed.
        QVERIFY2(answer->accessibleDescription().contains(codes),
                 qPrintable(answer->accessibleDescription()));
    }
}

void TestLanguages::shortWordsKeepToTheNext_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tied");
    // The expected texts are joined from pieces so that the no-break space is visible in the
    // source. In "a i w domu" all three spaces must change, although each one both ends a short
    // word and stands before the next: a replacement that used up the space in front of a word
    // would miss every second one.
    const QString nbsp(QChar(0x00A0));
    QTest::newRow("a at a line's end") << Language::pl << QStringLiteral("nawyki, a zobaczysz")
                                       << QStringLiteral("nawyki, a") + nbsp + QStringLiteral("zobaczysz");
    QTest::newRow("one after another")
        << Language::pl << QStringLiteral("a i w domu")
        << QStringLiteral("a") + nbsp + u'i' + nbsp + u'w' + nbsp + QStringLiteral("domu");
    QTest::newRow("at the start, capital") << Language::pl << QStringLiteral("W tygodniu")
                                           << QStringLiteral("W") + nbsp + QStringLiteral("tygodniu");
    // The rows from here on must come back unchanged. A letter counts only when it is a whole
    // word, only certain letters count ("b" does not), and only in Polish: the English "a" keeps
    // its ordinary space.
    QTest::newRow("a word's last letter")
        << Language::pl << QStringLiteral("Jedna ma dwie") << QStringLiteral("Jedna ma dwie");
    QTest::newRow("other letters") << Language::pl << QStringLiteral("5 b c") << QStringLiteral("5 b c");
    QTest::newRow("English as it is")
        << Language::en << QStringLiteral("a cup of tea") << QStringLiteral("a cup of tea");
    QTest::newRow("Ukrainian as it is")
        << Language::uk << QStringLiteral("та і я") << QStringLiteral("та і я");
}

void TestLanguages::shortWordsKeepToTheNext()
{
    QFETCH(Language, language);
    QFETCH(QString, text);
    QFETCH(QString, tied);
    // The language is passed as an argument, so this test needs neither a window nor a switch of
    // the application's language.
    QCOMPARE(tieShortWords(text, language), tied);
}

// Makes the main function with the application object that widgets need. The generated code is
// included after it because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"

#include "language.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QTranslator>
#include <QWidget>

namespace zelvar {

namespace {

struct Installed
{
    std::optional<Language> language; // none before the first
    QPointer<QTranslator> application;
    QPointer<QTranslator> qt;
    QString testCatalogue;
};

Installed& installed()
{
    static Installed state;
    return state;
}

// What each language is called and written with, in the order of allLanguages.
struct LanguageFacts
{
    const char16_t* code;
    const char16_t* caption; // the switch's, in the language's own script: "УКР", never "UK"
    const char16_t* name;    // in the language itself
    QLocale::Language locale;
    QLocale::Country country;
    // Polish results have always shown a point, though its keys offer the comma Poles type.
    char16_t resultDecimal;
    char16_t keyDecimal;
};

constexpr std::array<LanguageFacts, allLanguages.size()> facts{{
    {u"pl", u"PL", u"Polski", QLocale::Polish, QLocale::Poland, u'.', u','},
    {u"en", u"EN", u"English", QLocale::English, QLocale::UnitedKingdom, u'.', u'.'},
    {u"uk", u"УКР", u"Українська", QLocale::Ukrainian, QLocale::Ukraine, u',', u','},
}};

const LanguageFacts& factsOf(Language language)
{
    return facts[static_cast<std::size_t>(language)];
}

QLocale localeOf(Language language)
{
    return QLocale(factsOf(language).locale, factsOf(language).country);
}

// Replaces the translator in `slot` by one loaded from `file`, or by none.
void install(QPointer<QTranslator>& slot, const QString& file)
{
    if (slot) {
        QCoreApplication::removeTranslator(slot);
        delete slot;
    }
    if (file.isEmpty())
        return;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file) && QCoreApplication::installTranslator(translator))
        slot = translator;
    else
        delete translator;
}

// Sends `apply` on each LanguageChange its owner passes down to its children.
class LanguageFollower : public QObject
{
public:
    LanguageFollower(QObject* owner, std::function<void()> apply) : QObject(owner), m_apply(std::move(apply))
    {}

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            m_apply();
        return QObject::event(event);
    }

private:
    std::function<void()> m_apply;
};

} // namespace

QString languageCode(Language language)
{
    return QString::fromUtf16(factsOf(language).code);
}

std::optional<Language> languageFromCode(const QString& code)
{
    for (const Language language : allLanguages) {
        if (languageCode(language) == code)
            return language;
    }
    return std::nullopt;
}

QString languageCaption(Language language)
{
    return QString::fromUtf16(factsOf(language).caption);
}

QString languageName(Language language)
{
    return QString::fromUtf16(factsOf(language).name);
}

void setLanguage(Language language)
{
    Installed& state = installed();
    if (language == state.language)
        return;
    state.language = language;
    // The locale goes with the words: number forms, Qt's own dialogs, and the language a screen
    // reader is told the windows speak. Windows opened later take the default.
    const QLocale locale = localeOf(language);
    QLocale::setDefault(locale);
    for (QWidget* window : QApplication::topLevelWidgets())
        window->setLocale(locale);
    const QString code = languageCode(language);
    // Polish is the source: its catalogue holds only the forms a number's noun takes.
    install(state.application, !state.testCatalogue.isEmpty()
                                   ? state.testCatalogue
                                   : QStringLiteral(":/zelvar/i18n/zelvar_%1.qm").arg(code));
    install(state.qt, language == Language::en
                          ? QString()
                          : QStringLiteral(":/zelvar/translations/qtbase_%1.qm").arg(code));
}

Language currentLanguage()
{
    return installed().language.value_or(Language::pl);
}

void setCatalogueForTesting(const QString& qmFile)
{
    installed().testCatalogue = qmFile;
}

QString translated(const Message& message)
{
    if (message.isVerbatim())
        return QString::fromStdString(message.source());
    std::vector<std::string> arguments;
    for (const Message& argument : message.arguments())
        arguments.push_back(translated(argument).toStdString());
    const QString text = QCoreApplication::translate(Message::context, message.source());
    return QString::fromStdString(fillArguments(text.toStdString(), arguments));
}

QString decimalSign()
{
    return QChar(factsOf(currentLanguage()).keyDecimal);
}

QChar resultDecimal()
{
    return factsOf(currentLanguage()).resultDecimal;
}

void onLanguageChange(QObject* owner, std::function<void()> apply)
{
    apply();
    new LanguageFollower(owner, std::move(apply));
}

} // namespace zelvar

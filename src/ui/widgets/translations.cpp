#include "translations.h"

#include <map>
#include <memory>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QRegularExpression>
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

// The application's own catalogue of a language, built into the program.
QString catalogueOf(Language language)
{
    return QStringLiteral(":/zelvar/i18n/zelvar_%1.qm").arg(languageCode(language));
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
    Q_OBJECT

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

void setLanguage(Language language)
{
    Installed& state = installed();
    if (language == state.language)
        return;
    state.language = language;
    // The locale goes with the words: number forms, Qt's own dialogs, and the language a screen
    // reader is told the windows speak. Windows opened later take the default.
    const QLocale locale = languageLocale(language);
    QLocale::setDefault(locale);
    for (QWidget* window : QApplication::topLevelWidgets())
        window->setLocale(locale);
    const QString code = languageCode(language);
    // Polish is the source: its catalogue holds only the forms a number's noun takes.
    install(state.application, !state.testCatalogue.isEmpty() ? state.testCatalogue : catalogueOf(language));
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

QString translatedIn(Language language, const char* context, const char* source)
{
    // Loaded once each, never installed: the application's words stay in the language on screen.
    static std::map<Language, std::unique_ptr<QTranslator>> catalogues;
    auto found = catalogues.find(language);
    if (found == catalogues.end()) {
        auto translator = std::make_unique<QTranslator>();
        if (language == Language::pl || !translator->load(catalogueOf(language)))
            translator.reset();
        found = catalogues.emplace(language, std::move(translator)).first;
    }
    const QString text = found->second ? found->second->translate(context, source) : QString();
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

QString tieShortWords(const QString& text, Language language)
{
    if (language != Language::pl)
        return text;
    // Looked behind, not taken: in "a i w domu" the space before each letter is the one the
    // letter before it ties.
    static const QRegularExpression shortWord(QStringLiteral("(?<=^|\\s)([aiouwzAIOUWZ]) "));
    QString tied = text;
    return tied.replace(shortWord, QStringLiteral("\\1\u00A0"));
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
    return keyDecimalOf(currentLanguage());
}

QChar resultDecimal()
{
    return resultDecimalOf(currentLanguage());
}

void onLanguageChange(QObject* owner, std::function<void()> apply)
{
    apply();
    new LanguageFollower(owner, std::move(apply));
}

} // namespace zelvar

#include "translations.moc"

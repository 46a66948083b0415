#include "language.h"

namespace zelvar {

namespace {

// What each language is called and written with.
struct LanguageFacts
{
    Language language;
    const char16_t* caption; // the switch's, in the language's own script: "УКР", never "UK"
    const char16_t* name;    // in the language itself
    QLocale::Language locale;
    QLocale::Country country;
    char16_t resultDecimal;
    char16_t keyDecimal;
};

constexpr std::array<LanguageFacts, languageCount> facts{{
    {Language::pl, u"PL", u"Polski", QLocale::Polish, QLocale::Poland, u'.', u','},
    {Language::en, u"EN", u"English", QLocale::English, QLocale::UnitedKingdom, u'.', u'.'},
    {Language::uk, u"УКР", u"Українська", QLocale::Ukrainian, QLocale::Ukraine, u',', u','},
}};
static_assert(inLanguageOrder(facts), "a row for each language, in the order of allLanguages");

const LanguageFacts& factsOf(Language language)
{
    return facts[indexOf(language)];
}

} // namespace

QString languageCode(Language language)
{
    return QString::fromLatin1(codeOf(language));
}

std::optional<Language> languageFromCode(const QString& code)
{
    // As UTF-8 a text equals a code only when it is that code, letter for letter.
    return languageOfCode(code.toStdString());
}

QString languageCaption(Language language)
{
    return QString::fromUtf16(factsOf(language).caption);
}

QString languageName(Language language)
{
    return QString::fromUtf16(factsOf(language).name);
}

QLocale languageLocale(Language language)
{
    return QLocale(factsOf(language).locale, factsOf(language).country);
}

QChar resultDecimalOf(Language language)
{
    return factsOf(language).resultDecimal;
}

QChar keyDecimalOf(Language language)
{
    return factsOf(language).keyDecimal;
}

} // namespace zelvar

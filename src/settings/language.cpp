/*
 * Answers every question about a language from one constant table, indexed by the enum's value.
 * Only the lookup by code runs the other way, trying each language in turn until its code equals
 * the text.
 */
#include "language.h"

namespace zelvar {

namespace {

// What each language is called and written with, in the order of allLanguages.
struct LanguageFacts
{
    const char16_t* code;
    const char16_t* caption; // the switch's, in the language's own script: "УКР", never "UK"
    const char16_t* name;    // in the language itself
    QLocale::Language locale;
    QLocale::Country country;
    char16_t resultDecimal;
    char16_t keyDecimal;
};

// Rows are matched to languages by position alone, so a new language needs its row at the same
// place as in the enum. The array takes its size from allLanguages: a row too many does not
// compile, while a forgotten one compiles with null strings.
constexpr std::array<LanguageFacts, allLanguages.size()> facts{{
    {u"pl", u"PL", u"Polski", QLocale::Polish, QLocale::Poland, u'.', u','},
    {u"en", u"EN", u"English", QLocale::English, QLocale::UnitedKingdom, u'.', u'.'},
    {u"uk", u"УКР", u"Українська", QLocale::Ukrainian, QLocale::Ukraine, u',', u','},
}};

const LanguageFacts& factsOf(Language language)
{
    return facts[static_cast<std::size_t>(language)];
}

} // namespace

QString languageCode(Language language)
{
    return QString::fromUtf16(factsOf(language).code);
}

// The comparison is exact and case-sensitive: "pl" is found, "PL" is not.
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

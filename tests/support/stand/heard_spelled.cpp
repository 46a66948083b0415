#include "heard_spelled.h"

#include "voice/speech_engine.h"

#include <algorithm>
#include <map>
#include <QRegularExpression>
#include <QSet>
#include <utility>

namespace zelvar {

namespace {

std::string dataFolder()
{
    return ZELVAR_TEST_ESPEAK_DATA;
}

// What a voice would spell, written as the screens write it, in each language's script.
QStringList spellable(Language language)
{
    switch (language) {
    case Language::pl:
        return {QStringLiteral("kg"),  QStringLiteral("cm"),    QStringLiteral("/"),    QStringLiteral("s"),
                QStringLiteral("Tk."), QStringLiteral("godz."), QStringLiteral("tydz.")};
    case Language::en:
        // "/" is the key's name in English, "slash", said so in the help: a slash left in a text is
        // found by the text itself.
        return {QStringLiteral("kg"), QStringLiteral("cm"), QStringLiteral("s"), QStringLiteral("hrs"),
                QStringLiteral("wk")};
    case Language::uk:
        return {QStringLiteral("кг"),    QStringLiteral("см"), QStringLiteral("/"), QStringLiteral("з"),
                QStringLiteral("с"),     QStringLiteral("%"),  QStringLiteral("+"), QStringLiteral("тиж."),
                QStringLiteral("порц."), QStringLiteral("год")};
    }
    return {};
}

// A word of phonemes as a listener tells it from another: the stress marks, pauses and changes of
// voice left out ("(en)pl'Vs(uk)" is "plVs").
QString bare(QString word)
{
    static const QRegularExpression marks(QStringLiteral("[',_:!|]|\\([a-z-]+\\)"));
    return word.remove(marks);
}

QSet<QString> wordsOf(const QString& text, Language language)
{
    const QStringList words = heardWords(text, language);
    return {words.cbegin(), words.cend()};
}

// Each spellable thing and the words of phonemes a voice makes of it, alone and between words
// (where a voice may say it otherwise: Polish "s" is "Ez" before a voiced sound).
const std::map<QString, QSet<QString>>& signatures(Language language)
{
    static std::map<Language, std::map<QString, QSet<QString>>> known;
    auto found = known.find(language);
    if (found != known.end())
        return found->second;
    std::map<QString, QSet<QString>> table;
    const QString a = language == Language::uk ? QStringLiteral("а") : QStringLiteral("a");
    const QString voiced = QStringLiteral(" zaczniemy");
    QSet<QString> carriers = wordsOf(a + u' ' + a, language);
    carriers.unite(wordsOf(a + voiced, language));
    for (const QString& thing : spellable(language)) {
        QSet<QString> words = wordsOf(thing, language);
        words.unite(wordsOf(a + u' ' + thing + u' ' + a, language));
        words.unite(wordsOf(a + u' ' + thing + voiced, language));
        words.subtract(carriers);
        words.remove(QString());
        table.emplace(thing, words);
    }
    return known.emplace(language, std::move(table)).first->second;
}

} // namespace

bool phonemesAvailable()
{
    return phonemesOf("a", "pl", dataFolder()).has_value();
}

QStringList heardWords(const QString& text, Language language)
{
    const std::optional<std::string> phonemes =
        phonemesOf(text.toStdString(), languageCode(language).toStdString(), dataFolder());
    if (!phonemes)
        return {};
    static const QRegularExpression between(QStringLiteral("[\\s_]+"));
    QStringList words;
    for (const QString& word : QString::fromStdString(*phonemes).split(between, Qt::SkipEmptyParts)) {
        if (const QString plain = bare(word); !plain.isEmpty())
            words << plain;
    }
    return words;
}

QStringList spelledIn(const QString& text, Language language)
{
    const QSet<QString> heard = wordsOf(text, language);
    QStringList spelled;
    for (const auto& [thing, words] : signatures(language)) {
        if (heard.intersects(words))
            spelled << thing;
    }
    // Another script given to a voice: Cyrillic is spelled by the Polish and English voices.
    static const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
    if (language != Language::uk && text.contains(cyrillic))
        spelled << QStringLiteral("Cyrillic");
    return spelled;
}

bool heardWord(const QString& text, const QString& word, Language language)
{
    const QStringList expected = heardWords(word, language);
    const QStringList heard = heardWords(text, language);
    // A word's last sound takes on its neighbour's voicing, or a small word its vowel ("minuz
    // dva", "tU"): alike up to the last sound.
    const auto alike = [](const QString& one, const QString& other) {
        return one == other ||
               (one.size() == other.size() && one.size() > 1 && one.chopped(1) == other.chopped(1));
    };
    return !expected.isEmpty() && std::search(heard.cbegin(), heard.cend(), expected.cbegin(),
                                              expected.cend(), alike) != heard.cend();
}

} // namespace zelvar

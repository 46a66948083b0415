/*
 * Turns a batch of counts into its JSON body, reads such a body back under strict checks, and
 * makes new batch ids. Writing flattens the counts through rowsOf() into names like "reached.1";
 * reading splits those names again and has addRow() add the values to fresh Counts. A reading
 * stops at its first problem and returns the Polish reason in place of a batch. The sums are
 * checked once all the rows are in, because those checks compare counts with one another.
 */
#include "batch.h"

#include "wire/bounded_json.h"
#include "wire/protocol.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>

namespace zelvar::stats {

namespace {

// Rows a sound batch has at most: every metric with every key.
constexpr std::size_t maxRows = 256;

// Upper-case letters are refused, so an id has no second spelling in another case.
bool isIdCharacter(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || c == '-';
}

// The integer within lowest..highest, or nothing. A JSON number written with a fraction, even 3.0,
// is a floating-point value and is refused.
std::optional<std::int64_t> wholeNumber(const nlohmann::json& value, std::int64_t lowest,
                                        std::int64_t highest)
{
    if (!value.is_number_integer())
        return std::nullopt;
    // Converting a huge unsigned value to signed would make it negative (18446744073709551615
    // becomes -1), so an unsigned value above highest is replaced by highest + 1, which the range
    // check below refuses. This needs highest to be below the largest int64.
    const auto number = value.is_number_unsigned() && value.get<std::uint64_t>() > std::uint64_t(highest)
                            ? highest + 1
                            : value.get<std::int64_t>();
    if (number < lowest || number > highest)
        return std::nullopt;
    return number;
}

BatchReading refused(std::string why)
{
    return {std::nullopt, std::move(why)};
}

} // namespace

std::string batchJson(const Batch& batch)
{
    // rowsOf() leaves zeros out, so a count absent from the body means 0; the ordered object keeps
    // the rows in their order.
    nlohmann::ordered_json counts = nlohmann::ordered_json::object();
    for (const CountRow& row : rowsOf(batch.counts))
        counts[row.key.empty() ? row.metric : row.metric + '.' + row.key] = row.value;
    return nlohmann::ordered_json{{protocol::statsKeys::batch, batch.id},
                                  {protocol::statsKeys::from, batch.from},
                                  {protocol::statsKeys::to, batch.to},
                                  {protocol::statsKeys::counts, std::move(counts)}}
        .dump();
}

BatchReading readBatch(std::string_view body, std::int64_t latest, std::optional<std::int64_t> earliest)
{
    const wire::BoundedJson parsed = wire::parseBoundedJson(body, 3);
    if (!parsed.value)
        return refused(parsed.problem == wire::JsonProblem::duplicateKey
                           ? "Klucz „" + parsed.duplicateKey + "” podano dwa razy."
                           : "Treść nie jest poprawnym JSON-em statystyk.");
    const nlohmann::json& root = *parsed.value;
    if (!root.is_object())
        return refused("Treść musi być obiektem JSON.");
    for (const auto& [key, value] : root.items()) {
        if (key != protocol::statsKeys::batch && key != protocol::statsKeys::from &&
            key != protocol::statsKeys::to && key != protocol::statsKeys::counts)
            return refused("Nieznany klucz „" + wire::shortened(key, wire::maxQuotedKeyBytes) + "”.");
    }
    Batch batch;
    const auto id = root.find(protocol::statsKeys::batch);
    if (id == root.end() || !id->is_string())
        return refused("Brak identyfikatora paczki („batch”).");
    batch.id = id->get<std::string>();
    if (batch.id.size() < minIdLength || batch.id.size() > maxIdLength ||
        !std::all_of(batch.id.begin(), batch.id.end(), isIdCharacter))
        return refused("Identyfikator paczki musi mieć od 16 do 64 znaków 0-9, a-f lub „-”.");
    const auto from = root.find(protocol::statsKeys::from);
    const auto to = root.find(protocol::statsKeys::to);
    // 0 marks a time that is missing, not whole or out of range. It cannot be confused with one
    // that was read, as the lowest accepted is 1.
    batch.from = from == root.end() ? 0 : wholeNumber(*from, 1, latest).value_or(0);
    batch.to = to == root.end() ? 0 : wholeNumber(*to, 1, latest).value_or(0);
    if (batch.from == 0 || batch.to == 0)
        return refused(
            "Początek i koniec okresu („from”, „to”) muszą być liczbami sekund, nie z przyszłości.");
    // Both ends lie within 1..latest here, so the subtraction cannot overflow. Equal ends are
    // refused, while a span of exactly 31 days (2678400 seconds) passes.
    if (batch.from >= batch.to || batch.to - batch.from > maxSpanSeconds)
        return refused("Okres musi się kończyć po początku i trwać najwyżej 31 dni.");
    const auto counts = root.find(protocol::statsKeys::counts);
    if (counts == root.end() || !counts->is_object())
        return refused("Brak liczników („counts”).");
    // Checked before the loop, so an oversized object is refused without reading its rows.
    if (counts->size() > maxRows)
        return refused("Za dużo liczników.");
    for (const auto& [name, value] : counts->items()) {
        const std::string shown = wire::shortened(name, wire::maxQuotedKeyBytes);
        const auto number = wholeNumber(value, 0, maxCount);
        if (!number)
            return refused("Licznik „" + shown + "” musi być liczbą całkowitą od 0 do " +
                           std::to_string(maxCount) + ".");
        // The first dot splits the name: "answer.sleep.2" gives the metric "answer" and the key
        // "sleep.2", which addRow() splits further. Without a dot, as in "finished", the whole
        // name is the metric and the key is empty.
        const std::size_t dot = name.find('.');
        const std::string_view metric = std::string_view(name).substr(0, dot);
        const std::string_view key =
            dot == std::string::npos ? std::string_view() : std::string_view(name).substr(dot + 1);
        if (!addRow(batch.counts, metric, key, *number))
            return refused("Nieznany licznik „" + shown + "”.");
    }
    if (const auto wrong = batch.counts.inconsistency())
        return refused(*wrong);
    if (batch.from < earliest.value_or(latest - maxAgeSeconds))
        return refused("Okres nie może się zaczynać wcześniej niż 31 dni temu.");
    // A period of one hour allows 20 + 3600 / 20 = 200 visitors.
    if (batch.counts.visitors() > maxVisitors(batch.to - batch.from))
        return refused("Za dużo odwiedzających jak na długość okresu (najwyżej " +
                       std::to_string(maxVisitors(batch.to - batch.from)) + ").");
    if (batch.counts.finished < minFinished)
        return refused("Paczka musi obejmować co najmniej " + std::to_string(minFinished) +
                       " ukończonych ankiet.");
    return {std::move(batch), {}};
}

// Four 32-bit words give eight digits each, highest four bits first. Leading zeros are kept (42
// becomes "0000002a"), so the length is always 32, within the bounds readBatch() sets.
std::string newBatchId()
{
    std::random_device random;
    std::string id;
    constexpr const char* digits = "0123456789abcdef";
    for (int i = 0; i < 4; ++i) {
        const auto word = static_cast<std::uint32_t>(random());
        for (int shift = 28; shift >= 0; shift -= 4)
            id += digits[(word >> shift) & 0xF];
    }
    return id;
}

} // namespace zelvar::stats

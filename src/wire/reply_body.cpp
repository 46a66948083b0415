#include "reply_body.h"

#include "protocol.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace zelvar {

using namespace protocol;

namespace {

// The reply is written straight into its text, as nlohmann's dump() of toJson() would write it,
// without building the JSON tree first: on the service's one thread the tree and its dump cost
// more than all the rest of a request. What the plain path does not know for certain to write as
// dump() does (a figure that is not whole tenths, a string to escape) goes through nlohmann.

// Each key with the punctuation before it, made once: a reply is then a handful of appends.
struct KeyTexts
{
    std::string practices = quoted("{", resultKeys::practices);
    std::string zelvar = quoted(",", resultKeys::zelvar);
    std::string potential = quoted(",", resultKeys::potential);
    std::string addYears = quoted(",", resultKeys::addYears);
    std::string potAddYears = quoted(",", resultKeys::potAddYears);
    std::string recommendations = quoted(",", resultKeys::recommendations) + '[';
    std::string base = quoted("],", resultKeys::contributions) + quoted("{", resultKeys::base);
    std::string weight = quoted(",", weightKey);
    std::array<std::string, habitCount> habits = [] {
        std::array<std::string, habitCount> all;
        for (const Habit habit : allHabits)
            all[indexOf(habit)] = quoted(",", habitInfo(habit).key);
        return all;
    }();

    // The protocol's own keys, plain ASCII (the tests compare every body with the tree's): they
    // need no escaping.
    static std::string quoted(std::string_view before, std::string_view key)
    {
        return std::string(before) + '"' + std::string(key) + "\":";
    }
};

void appendWhole(std::string& text, std::int64_t number)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    text.append(digits, end);
}

void appendFigure(std::string& text, double number)
{
    // The scoring's figures are whole tenths. Written from the tenths as a whole number, such a
    // figure reads exactly as dump()'s shortest form (below 10^15 no other decimal of at most
    // fifteen digits names the same double), without a floating-point conversion.
    if (std::isfinite(number) && std::abs(number) < 1e14) {
        // Rounded by hand: whether it is exact is checked next, so no library call is needed.
        const double scaled = number * 10.0;
        const auto tenths = static_cast<std::int64_t>(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
        if (static_cast<double>(tenths) / 10.0 == number && (tenths != 0 || !std::signbit(number))) {
            char digits[24];
            char* at = digits;
            if (tenths < 0)
                *at++ = '-';
            const auto magnitude = static_cast<std::uint64_t>(tenths < 0 ? -tenths : tenths);
            at = std::to_chars(at, digits + sizeof digits - 2, magnitude / 10).ptr;
            *at++ = '.';
            *at++ = static_cast<char>('0' + magnitude % 10);
            text.append(digits, at);
            return;
        }
    }
    text += nlohmann::ordered_json(number).dump();
}

void appendString(std::string& text, std::string_view value)
{
    const bool plain = std::all_of(value.begin(), value.end(),
                                   [](char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; });
    if (!plain) {
        text += nlohmann::ordered_json(std::string(value)).dump();
        return;
    }
    text += '"';
    text += value;
    text += '"';
}

} // namespace

nlohmann::ordered_json toJson(const ZelvarResult& result)
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json[resultKeys::practices] = result.practices;
    json[resultKeys::zelvar] = result.zelvar;
    json[resultKeys::potential] = result.potential;
    json[resultKeys::addYears] = result.add_years;
    json[resultKeys::potAddYears] = result.pot_add_years;
    json[resultKeys::recommendations] = result.recommendations;
    return json;
}

std::string replyBody(const ZelvarResult& result)
{
    static const KeyTexts keys;
    std::string text;
    // Room for a reply with every contribution, so that it is never copied as it grows.
    text.reserve(384);
    text += keys.practices;
    appendWhole(text, result.practices);
    text += keys.zelvar;
    appendFigure(text, result.zelvar);
    text += keys.potential;
    appendFigure(text, result.potential);
    text += keys.addYears;
    appendFigure(text, result.add_years);
    text += keys.potAddYears;
    appendFigure(text, result.pot_add_years);
    text += keys.recommendations;
    bool first = true;
    for (const std::string& key : result.recommendations) {
        if (!first)
            text += ',';
        first = false;
        appendString(text, key);
    }
    if (!result.contributions) {
        text += "]}";
        return text;
    }
    const Contributions& parts = *result.contributions;
    text += keys.base;
    appendFigure(text, parts.base);
    text += keys.weight;
    appendFigure(text, parts.weight);
    for (const Habit habit : allHabits) {
        text += keys.habits[indexOf(habit)];
        appendFigure(text, parts.habits[indexOf(habit)]);
    }
    text += "}}";
    return text;
}

std::string replyBodyThroughJson(const ZelvarResult& result)
{
    nlohmann::ordered_json body = toJson(result);
    if (result.contributions) {
        const Contributions& parts = *result.contributions;
        nlohmann::ordered_json contributions = nlohmann::ordered_json::object();
        contributions[resultKeys::base] = parts.base;
        contributions[weightKey] = parts.weight;
        for (const Habit habit : allHabits)
            contributions[habitInfo(habit).key] = parts.habits[indexOf(habit)];
        body[resultKeys::contributions] = std::move(contributions);
    }
    return body.dump();
}

} // namespace zelvar

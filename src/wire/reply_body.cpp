#include "reply_body.h"

#include "protocol.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zelvar {

using namespace protocol;

namespace {

constexpr bool plainKey(std::string_view key)
{
    for (const char c : key) {
        if (c < 0x20 || c >= 0x7f || c == '"' || c == '\\')
            return false;
    }
    return true;
}
static_assert(plainKey(resultKeys::practices) && plainKey(resultKeys::zelvar) &&
              plainKey(resultKeys::potential) && plainKey(resultKeys::addYears) &&
              plainKey(resultKeys::potAddYears) && plainKey(resultKeys::recommendations) &&
              plainKey(resultKeys::contributions) && plainKey(resultKeys::base) && plainKey(weightKey));

// The reply written straight into its text, as nlohmann's dump() of toJson() would write it,
// without building the JSON tree first: on the service's one thread the tree and its dump cost
// more than all the rest of a request. What the plain path does not know for certain to write as
// dump() does (a number with more than one decimal, a string to escape) goes through nlohmann.
class ReplyWriter
{
public:
    // Room for a reply with every contribution, so that it is never copied as it grows.
    ReplyWriter() { m_text.reserve(384); }

    // Only the protocol's own keys come here, plain ASCII (checked above, and the habits' by the
    // tests that compare every body with the tree's): they need no scan for what to escape.
    void key(std::string_view name)
    {
        separate();
        m_text += '"';
        m_text += name;
        m_text += "\":";
        m_first = true;
    }
    void open() { separated('{'); }
    void openList() { separated('['); }
    void close(char bracket)
    {
        m_text += bracket;
        m_first = false;
    }
    void value(std::int64_t number)
    {
        separate();
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
        m_text.append(digits, end);
    }
    void value(double number)
    {
        separate();
        // The scoring's figures are whole tenths. Written from the tenths as a whole number, such a
        // figure reads exactly as dump()'s shortest form (below 10^15 no other decimal of at most
        // fifteen digits names the same double), without a floating-point conversion.
        if (std::isfinite(number) && std::abs(number) < 1e14) {
            // Rounded by hand: whether it is exact is checked next, so no library call is needed.
            const double scaled = number * 10.0;
            const auto tenths = static_cast<std::int64_t>(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
            if (static_cast<double>(tenths) / 10.0 == number && (tenths != 0 || !std::signbit(number))) {
                appendTenths(tenths);
                return;
            }
        }
        m_text += nlohmann::ordered_json(number).dump();
    }
    void value(std::string_view text)
    {
        separate();
        plainOrJson(text);
    }
    [[nodiscard]] std::string take() { return std::move(m_text); }

private:
    void appendTenths(std::int64_t tenths)
    {
        if (tenths < 0)
            m_text += '-';
        const std::uint64_t magnitude =
            tenths < 0 ? 0 - static_cast<std::uint64_t>(tenths) : static_cast<std::uint64_t>(tenths);
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, magnitude / 10).ptr;
        m_text.append(digits, end);
        m_text += '.';
        m_text += static_cast<char>('0' + magnitude % 10);
    }
    void separated(char bracket)
    {
        separate();
        m_text += bracket;
        m_first = true;
    }
    void separate()
    {
        if (!m_first)
            m_text += ',';
        m_first = false;
    }
    void plainOrJson(std::string_view text)
    {
        const bool plain = std::all_of(text.begin(), text.end(),
                                       [](char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; });
        if (plain) {
            m_text += '"';
            m_text += text;
            m_text += '"';
        } else {
            m_text += nlohmann::ordered_json(std::string(text)).dump();
        }
    }

    std::string m_text;
    bool m_first = true;
};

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
    ReplyWriter body;
    body.open();
    body.key(resultKeys::practices);
    body.value(result.practices);
    body.key(resultKeys::zelvar);
    body.value(result.zelvar);
    body.key(resultKeys::potential);
    body.value(result.potential);
    body.key(resultKeys::addYears);
    body.value(result.add_years);
    body.key(resultKeys::potAddYears);
    body.value(result.pot_add_years);
    body.key(resultKeys::recommendations);
    body.openList();
    for (const std::string& key : result.recommendations)
        body.value(std::string_view(key));
    body.close(']');
    if (result.contributions) {
        const Contributions& parts = *result.contributions;
        body.key(resultKeys::contributions);
        body.open();
        body.key(resultKeys::base);
        body.value(parts.base);
        body.key(weightKey);
        body.value(parts.weight);
        for (const Habit habit : allHabits) {
            body.key(habitInfo(habit).key);
            body.value(parts.habits[indexOf(habit)]);
        }
        body.close('}');
    }
    body.close('}');
    return body.take();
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

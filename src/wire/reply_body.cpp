#include "reply_body.h"

#include "protocol.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zelvar {

using namespace protocol;

namespace {

// The reply written straight into its text, as nlohmann's dump() of toJson() would write it,
// without building the JSON tree first: on the service's one thread the tree and its dump cost
// more than all the rest of a request. What the plain path does not know for certain to write as
// dump() does (a number with more than one decimal, a string to escape) goes through nlohmann.
class ReplyWriter
{
public:
    void key(std::string_view name)
    {
        separate();
        plainOrJson(name);
        m_text += ':';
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
        // The scoring's figures have one decimal at most: their shortest form is dump()'s too.
        const double tenths = number * 10.0;
        if (std::isfinite(number) && std::abs(number) < 1e15 && tenths == std::round(tenths)) {
            char digits[32];
            const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
            const std::string_view written(digits, static_cast<std::size_t>(end - digits));
            m_text += written;
            if (written.find_first_of(".e") == std::string_view::npos)
                m_text += ".0";
            return;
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

#include "bounded_json.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace zelvar::wire {

namespace {

using Json = nlohmann::json;

std::string shortened(std::string_view text)
{
    return wire::shortened(text, maxQuotedKeyBytes);
}

// The library's own DOM builder, which json::parse uses, stopped at the first level too deep or the
// first key an object has twice: one pass, and nothing of a hostile text ever reaches the
// library's recursive code.
class DepthLimitedDom : public nlohmann::detail::json_sax_dom_parser<Json>
{
public:
    using Base = nlohmann::detail::json_sax_dom_parser<Json>;

    DepthLimitedDom(Json& result, std::size_t maxDepth)
        : Base(result, /*allow_exceptions=*/false), m_maxDepth(maxDepth)
    {}

    [[nodiscard]] bool tooDeep() const { return m_tooDeep; }
    [[nodiscard]] const std::optional<std::string>& duplicate() const { return m_duplicate; }

    bool start_object(std::size_t elements)
    {
        m_keys.emplace_back();
        return enter() && Base::start_object(elements);
    }
    bool start_array(std::size_t elements)
    {
        m_keys.emplace_back();
        return enter() && Base::start_array(elements);
    }
    bool key(std::string& name)
    {
        if (!m_keys.back().insert(name).second) {
            m_duplicate = shortened(name);
            return false;
        }
        return Base::key(name);
    }
    bool end_object()
    {
        --m_depth;
        m_keys.pop_back();
        return Base::end_object();
    }
    bool end_array()
    {
        --m_depth;
        m_keys.pop_back();
        return Base::end_array();
    }

private:
    bool enter()
    {
        if (++m_depth > m_maxDepth) {
            m_tooDeep = true;
            return false;
        }
        return true;
    }

    std::size_t m_maxDepth;
    std::size_t m_depth = 0;
    bool m_tooDeep = false;
    // The keys met so far in each object open (an array's set stays empty); at most maxDepth.
    std::vector<std::unordered_set<std::string>> m_keys;
    std::optional<std::string> m_duplicate;
};

} // namespace

std::string shortened(std::string_view text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return std::string(text);
    std::size_t end = maxBytes;
    // Not inside a UTF-8 sequence.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return std::string(text.substr(0, end)) + "\u2026";
}

BoundedJson parseBoundedJson(std::string_view text, std::size_t maxDepth)
{
    Json value;
    DepthLimitedDom builder(value, maxDepth);
    if (!Json::sax_parse(text, &builder) || builder.is_errored()) {
        if (builder.duplicate())
            return {std::nullopt, JsonProblem::duplicateKey, *builder.duplicate()};
        return {std::nullopt, builder.tooDeep() ? JsonProblem::tooDeep : JsonProblem::notJson};
    }
    return {std::move(value), std::nullopt};
}

} // namespace zelvar::wire

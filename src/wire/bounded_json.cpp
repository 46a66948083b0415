#include "bounded_json.h"

#include <string>

namespace zelvar::wire {

namespace {

using Json = nlohmann::json;

// The library's own DOM builder, which json::parse uses, stopped at the first level too deep:
// one pass, and nothing of a hostile text ever reaches the library's recursive code.
class DepthLimitedDom : public nlohmann::detail::json_sax_dom_parser<Json>
{
public:
    using Base = nlohmann::detail::json_sax_dom_parser<Json>;

    DepthLimitedDom(Json& result, std::size_t maxDepth)
        : Base(result, /*allow_exceptions=*/false), m_maxDepth(maxDepth)
    {}

    [[nodiscard]] bool tooDeep() const { return m_tooDeep; }

    bool start_object(std::size_t elements) { return enter() && Base::start_object(elements); }
    bool start_array(std::size_t elements) { return enter() && Base::start_array(elements); }
    bool end_object()
    {
        --m_depth;
        return Base::end_object();
    }
    bool end_array()
    {
        --m_depth;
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
};

} // namespace

BoundedJson parseBoundedJson(std::string_view text, std::size_t maxDepth)
{
    Json value;
    DepthLimitedDom builder(value, maxDepth);
    if (!Json::sax_parse(text, &builder) || builder.is_errored())
        return {std::nullopt, builder.tooDeep() ? JsonProblem::tooDeep : JsonProblem::notJson};
    return {std::move(value), std::nullopt};
}

} // namespace zelvar::wire

#include "bounded_json.h"

#include <string>

namespace zelvar::wire {

namespace {

using Json = nlohmann::json;

// Walks the text as SAX events, keeping only the depth, and stops at the first level too many.
class DepthGuard
{
public:
    explicit DepthGuard(std::size_t maxDepth) : m_maxDepth(maxDepth) {}

    [[nodiscard]] bool tooDeep() const { return m_tooDeep; }

    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(Json::number_integer_t) { return true; }
    bool number_unsigned(Json::number_unsigned_t) { return true; }
    bool number_float(Json::number_float_t, const std::string&) { return true; }
    bool string(std::string&) { return true; }
    bool binary(Json::binary_t&) { return true; }
    bool key(std::string&) { return true; }
    bool start_object(std::size_t) { return enter(); }
    bool end_object() { return leave(); }
    bool start_array(std::size_t) { return enter(); }
    bool end_array() { return leave(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    bool enter()
    {
        if (++m_depth > m_maxDepth) {
            m_tooDeep = true;
            return false;
        }
        return true;
    }

    bool leave()
    {
        --m_depth;
        return true;
    }

    std::size_t m_maxDepth;
    std::size_t m_depth = 0;
    bool m_tooDeep = false;
};

} // namespace

BoundedJson parseBoundedJson(std::string_view text, std::size_t maxDepth)
{
    DepthGuard guard(maxDepth);
    if (!Json::sax_parse(text, &guard))
        return {std::nullopt, guard.tooDeep() ? JsonProblem::tooDeep : JsonProblem::notJson};
    Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded())
        return {std::nullopt, JsonProblem::notJson};
    return {std::move(value), std::nullopt};
}

} // namespace zelvar::wire

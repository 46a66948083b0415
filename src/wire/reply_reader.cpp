/*
 * Turns a reply into a ZelvarResult or an exception, with the status deciding the path before the
 * body is looked at. A 200 body is parsed by parseObject(), its required fields are read one after
 * another, and the optional contributions are added if they are complete. Any other status ends in
 * a HealthApiException, for which the body, except under 429, is searched only for a message. Both
 * paths share parseObject(), but its complaint reaches the caller only for a 200; errorMessage()
 * catches it and falls back to the status number.
 */
#include "reply_reader.h"

#include "body_decoding.h"
#include "bounded_json.h"
#include "core/habit.h"
#include "health_api_exception.h"
#include "protocol.h"
#include "service_error.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace zelvar {

namespace resultKeys = protocol::resultKeys;

namespace {

using Json = nlohmann::json;

// What can be wrong with a field of a reply; %1 is the field's name.
constexpr const char* missingField = ZELVAR_TEXT("zelvar::Message", "brak pola „%1”");
constexpr const char* notANumber = ZELVAR_TEXT("zelvar::Message", "pole „%1” nie jest liczbą");
constexpr const char* outOfRange = ZELVAR_TEXT("zelvar::Message", "pole „%1” jest poza zakresem");
constexpr const char* notAList = ZELVAR_TEXT("zelvar::Message", "pole „%1” nie jest listą");
constexpr const char* notAllText =
    ZELVAR_TEXT("zelvar::Message", "pole „%1” zawiera element, który nie jest tekstem");

// Never returns, so the readers below can use what they looked up right after the check, without a
// branch of their own.
[[noreturn]] void throwBadField(const char* what, const char* key)
{
    throwUnusableReply(Message(what, {Message::verbatim(key)}));
}

Json parseObject(const std::optional<std::string>& contentType, const std::string& body)
{
    // The text is decoded by the charset the header names before the JSON parser sees it.
    const std::string text = decodeBody(body, charsetOf(contentType));
    wire::BoundedJson parsed = wire::parseBoundedJson(text);
    if (parsed.problem == wire::JsonProblem::tooDeep)
        throwUnusableReply(Message(ZELVAR_TEXT("zelvar::Message", "JSON jest zagnieżdżony zbyt głęboko")));
    if (parsed.problem == wire::JsonProblem::duplicateKey)
        throwUnusableReply(Message(ZELVAR_TEXT("zelvar::Message", "pole „%1” występuje więcej niż raz"),
                                   {Message::verbatim(parsed.duplicateKey)}));
    // Comes after the two problems that have words of their own; tested first, it could hide them
    // behind the general text.
    if (!parsed.value)
        throwUnusableReply(Message(ZELVAR_TEXT("zelvar::Message", "treść nie jest poprawnym JSON-em")));
    Json json = std::move(*parsed.value);
    // Valid JSON may still be a list or a bare number. Without this check the lookups that follow
    // would blame a missing field instead.
    if (!json.is_object())
        throwUnusableReply(Message(ZELVAR_TEXT("zelvar::Message", "treść nie jest obiektem JSON")));
    return json;
}

// The reference points into the given object and is valid only as long as that object is. A
// numeral in quotes, or null, is not a number here.
const Json& number(const Json& object, const char* key)
{
    const auto it = object.find(key);
    if (it == object.end())
        throwBadField(missingField, key);
    if (!it->is_number())
        throwBadField(notANumber, key);
    return *it;
}

double readDouble(const Json& object, const char* key)
{
    // A figure sent without a fraction is accepted too: 7 is read as 7.0.
    return number(object, key).get<double>();
}

// Truncates toward zero; a value that no 64-bit integer holds is unusable, not undefined.
std::int64_t readInteger(const Json& object, const char* key)
{
    const Json& value = number(object, key);
    // nlohmann counts unsigned values as integers as well, and its parser stores non-negative ones
    // as unsigned. The second test therefore leaves just the signed values here, which fit as they
    // are.
    if (value.is_number_integer() && !value.is_number_unsigned())
        return value.get<std::int64_t>();
    if (value.is_number_unsigned()) {
        const auto unsignedValue = value.get<std::uint64_t>();
        // The upper half of the unsigned range has no signed counterpart: 9223372036854775808 is
        // refused instead of turning negative.
        if (unsignedValue > static_cast<std::uint64_t>(INT64_MAX))
            throwBadField(outOfRange, key);
        return static_cast<std::int64_t>(unsignedValue);
    }
    // 3.7 becomes 3 and -3.7 becomes -3.
    const double truncated = std::trunc(value.get<double>());
    constexpr double bound = 9223372036854775808.0; // 2^63
    // The lower bound is included because -2^63 fits, and the upper is not because 2^63 is one too
    // many. INT64_MAX itself is not exact as a double, hence the power of two. Written as a
    // negation, the test also catches NaN, for which both comparisons are false.
    if (!(truncated >= -bound && truncated < bound))
        throwBadField(outOfRange, key);
    return static_cast<std::int64_t>(truncated);
}

// An empty list is a valid answer and gives an empty vector, but a single element that is not text
// makes the whole reply unusable.
std::vector<std::string> readKeys(const Json& object, const char* key)
{
    const auto it = object.find(key);
    if (it == object.end())
        throwBadField(missingField, key);
    if (!it->is_array())
        throwBadField(notAList, key);
    std::vector<std::string> keys;
    keys.reserve(it->size());
    for (const Json& element : *it) {
        if (!element.is_string())
            throwBadField(notAllText, key);
        keys.push_back(element.get<std::string>());
    }
    return keys;
}

// What add_years is made of, when the reply says it in full; anything less is ignored, as a
// client that does not know the key would.
std::optional<Contributions> readContributions(const Json& object)
{
    const auto it = object.find(resultKeys::contributions);
    if (it == object.end() || !it->is_object())
        return std::nullopt;
    // Absent, not a number and not finite all come back as nullopt, so the callers below need just
    // one check.
    const auto read = [&](std::string_view key) -> std::optional<double> {
        const auto value = it->find(key);
        if (value == it->end() || !value->is_number())
            return std::nullopt;
        const double number = value->get<double>();
        return std::isfinite(number) ? std::optional(number) : std::nullopt;
    };
    Contributions parts;
    const std::optional<double> base = read(resultKeys::base);
    const std::optional<double> weight = read(weightKey);
    if (!base || !weight)
        return std::nullopt;
    parts.base = *base;
    parts.weight = *weight;
    for (const Habit habit : allHabits) {
        const std::optional<double> part = read(habitInfo(habit).key);
        // One missing habit discards the parts already read, so a result never carries an
        // incomplete breakdown.
        if (!part)
            return std::nullopt;
        parts.habits[indexOf(habit)] = *part;
    }
    return parts;
}

// Gives words for any failed status, whatever the body holds. With status 503 and an HTML page as
// the body, parsing fails and the text is "Błąd serwera (503)"; with {"message": "x"} it is x.
Message errorMessage(int status, const std::optional<std::string>& contentType, const std::string& body)
{
    const Message fallback(ZELVAR_TEXT("zelvar::Message", "Błąd serwera (%1)"),
                           {Message::verbatim(std::to_string(status))});
    try {
        const Json json = parseObject(contentType, body);
        const auto it = json.find(protocol::messageKey);
        // A null message counts as none given.
        if (it == json.end() || it->is_null())
            return fallback;
        // The depth is bounded by the parse, so the text form of any other value is too.
        return Message::verbatim(it->is_string() ? it->get<std::string>()
                                                 : it->dump(-1, ' ', false, Json::error_handler_t::replace));
    } catch (const ServiceError&) {
        // Covers every complaint of parseObject(): for a failed status, an unreadable body is no
        // error of its own.
        return fallback;
    }
}

} // namespace

ZelvarResult readReply(int status, const std::optional<std::string>& contentType, const std::string& body)
{
    // Decided without the body, so even a message sent along with a 429 is not shown.
    if (status == 429)
        throw HealthApiException(
            Message(protocol::tooFastText, {Message::verbatim(std::to_string(protocol::defaultRateLimit))}));
    if (status != 200)
        throw HealthApiException(errorMessage(status, contentType, body));

    const Json json = parseObject(contentType, body);
    // Read in the order of the result's own JSON form.
    const std::int64_t practices = readInteger(json, resultKeys::practices);
    // Each figure is read in a statement of its own, because the order in which a call's arguments
    // are evaluated is not fixed. With several bad figures, the first in this order is the one
    // reported.
    const double zelvar = readDouble(json, resultKeys::zelvar);
    const double potential = readDouble(json, resultKeys::potential);
    const double addYears = readDouble(json, resultKeys::addYears);
    const double potAddYears = readDouble(json, resultKeys::potAddYears);
    // These two reads may happen in either order: only readKeys() complains about what it finds,
    // while readContributions() answers unusable parts with nullopt.
    return ZelvarResult(practices, zelvar, potential, addYears, potAddYears,
                        readKeys(json, resultKeys::recommendations), readContributions(json));
}

} // namespace zelvar

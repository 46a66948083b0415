/*
 * Turns a request body into a ZelvarInput, or throws BadRequest with a message in Polish at the
 * first problem met. The helpers fetch one field each and check its presence and type, and for the
 * codes also the range. Age, weight and height get no range check here, and unknown fields are
 * ignored.
 */
#include "request_reader.h"

#include "core/sex_code.h"
#include "wire/bounded_json.h"

#include <nlohmann/json.hpp>

namespace zelvar {

namespace {

using Json = nlohmann::json;

std::string quotedName(const char* key)
{
    return std::string("\u201E") + key + "\u201D";
}

const Json& field(const Json& object, const char* key)
{
    const auto it = object.find(key);
    if (it == object.end())
        throw BadRequest("Brak pola " + quotedName(key) + ".");
    return *it;
}

[[noreturn]] void wrongType(const char* key)
{
    throw BadRequest("Pole " + quotedName(key) + " ma nieprawidłowy typ.");
}

std::int64_t integer(const Json& object, const char* key)
{
    const Json& value = field(object, key);
    // The JSON library counts unsigned values as integers too, and get would turn one above
    // INT64_MAX into a negative number. A number held as floating point, such as 3.0, is refused.
    if (!value.is_number_integer() ||
        (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)))
        wrongType(key);
    return value.get<std::int64_t>();
}

std::int64_t code(const Json& object, const char* key, std::int64_t highest)
{
    const std::int64_t value = integer(object, key);
    if (value < 1 || value > highest)
        throw BadRequest("Pole " + quotedName(key) + " musi mieć wartość od 1 do " + std::to_string(highest) +
                         ".");
    return value;
}

double real(const Json& object, const char* key)
{
    const Json& value = field(object, key);
    if (!value.is_number())
        wrongType(key);
    return value.get<double>();
}

} // namespace

ZelvarInput readRequest(std::string_view body)
{
    wire::BoundedJson parsed = wire::parseBoundedJson(body);
    if (parsed.problem == wire::JsonProblem::tooDeep)
        throw BadRequest("Treść żądania jest zagnieżdżona zbyt głęboko.");
    if (!parsed.value)
        throw BadRequest("Treść żądania nie jest poprawnym JSON-em.");
    const Json json = std::move(*parsed.value);
    if (!json.is_object())
        throw BadRequest("Treść żądania musi być obiektem JSON.");

    const std::int64_t age = integer(json, "age");
    const Json& sex = field(json, "sex");
    if (!sex.is_string())
        wrongType("sex");
    // Only a check: the text goes on to ZelvarInput as it was sent, not in its normalized form.
    if (!normalizedSex(sex.get<std::string>()))
        throw BadRequest("Pole \u201Esex\u201D musi mieć wartość M lub K.");
    const double weight = real(json, "weight");
    const double height = real(json, "height");
    // The key must be present even when the value is unknown: null leaves fat empty, a missing key
    // is an error.
    const Json& fatValue = field(json, "fat");
    std::optional<double> fat;
    if (!fatValue.is_null())
        fat = real(json, "fat");

    // C++ leaves the order of these arguments open, so with several bad codes it is not fixed
    // which one the error names.
    return ZelvarInput(age, sex.get<std::string>(), weight, height, fat, code(json, "sleep", 4),
                       code(json, "exercise", 3), code(json, "smoking", 4), code(json, "alcohol", 4),
                       code(json, "breakfast", 3), code(json, "snacking", 3));
}

} // namespace zelvar

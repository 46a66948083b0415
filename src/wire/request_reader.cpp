#include "request_reader.h"

#include "bounded_json.h"
#include "core/habit.h"
#include "core/sex_code.h"
#include "plain_request.h"
#include "quoted_name.h"
#include "request_body.h"

#include <nlohmann/json.hpp>

namespace zelvar {

namespace {

using Json = nlohmann::json;

const Json& field(const Json& object, std::string_view key)
{
    const auto it = object.find(key);
    if (it == object.end())
        throw BadRequest("Brak pola " + quotedName(key) + ".");
    return *it;
}

[[noreturn]] void wrongType(std::string_view key)
{
    throw BadRequest("Pole " + quotedName(key) + " ma nieprawidłowy typ.");
}

std::int64_t integer(const Json& object, std::string_view key)
{
    const Json& value = field(object, key);
    if (!value.is_number_integer() ||
        (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)))
        wrongType(key);
    return value.get<std::int64_t>();
}

std::int64_t code(const Json& object, std::string_view key, std::int64_t highest)
{
    const std::int64_t value = integer(object, key);
    if (value < 1 || value > highest)
        throw BadRequest("Pole " + quotedName(key) + " musi mieć wartość od 1 do " + std::to_string(highest) +
                         ".");
    return value;
}

double real(const Json& object, std::string_view key)
{
    const Json& value = field(object, key);
    if (!value.is_number())
        wrongType(key);
    return value.get<double>();
}

} // namespace

ZelvarInput readRequest(std::string_view body)
{
    // The client's own requests without a tree, on the service's one thread; the rest, and every
    // error, through it.
    if (std::optional<ZelvarInput> plain = wire::readPlainRequest(body))
        return std::move(*plain);
    return readRequestThroughJson(body);
}

ZelvarInput readRequestThroughJson(std::string_view body)
{
    wire::BoundedJson parsed = wire::parseBoundedJson(body);
    if (parsed.problem == wire::JsonProblem::tooDeep)
        throw BadRequest("Treść żądania jest zagnieżdżona zbyt głęboko.");
    if (parsed.problem == wire::JsonProblem::duplicateKey)
        throw BadRequest("Pole " + quotedName(parsed.duplicateKey) + " występuje więcej niż raz.");
    if (!parsed.value)
        throw BadRequest("Treść żądania nie jest poprawnym JSON-em.");
    const Json json = std::move(*parsed.value);
    if (!json.is_object())
        throw BadRequest("Treść żądania musi być obiektem JSON.");

    ZelvarInput input{.age = integer(json, protocol::requestKeys::age)};
    const Json& sex = field(json, protocol::requestKeys::sex);
    if (!sex.is_string())
        wrongType(protocol::requestKeys::sex);
    if (!normalizedSex(sex.get<std::string>()))
        throw BadRequest("Pole " + quotedName("sex") + " musi mieć wartość M lub K.");
    input.sex = sex.get<std::string>();
    input.weight = real(json, protocol::requestKeys::weight);
    input.height = real(json, protocol::requestKeys::height);
    if (!field(json, protocol::requestKeys::fat).is_null())
        input.fat = real(json, protocol::requestKeys::fat);
    // Read in the order of the request, so the first wrong key is the one reported.
    for (const Habit habit : allHabits)
        input.*answerField(habit) = code(json, habitInfo(habit).key, habitInfo(habit).highestCode);
    return input;
}

} // namespace zelvar

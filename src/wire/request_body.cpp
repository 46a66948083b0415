#include "request_body.h"

#include "core/habit.h"

#include <nlohmann/json.hpp>

namespace zelvar {

std::string requestBody(const ZelvarInput& input)
{
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body[protocol::requestKeys::age] = input.age;
    body[protocol::requestKeys::sex] = input.sex;
    body[protocol::requestKeys::weight] = input.weight;
    body[protocol::requestKeys::height] = input.height;
    body[protocol::requestKeys::fat] =
        input.fat ? nlohmann::ordered_json(*input.fat) : nlohmann::ordered_json(nullptr);
    for (const Habit habit : allHabits)
        body[habitInfo(habit).key] = answerOf(input, habit);
    // Replace rather than throw on text that is not UTF-8; the sex code is ASCII in practice.
    return body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace zelvar

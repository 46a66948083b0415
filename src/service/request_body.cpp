#include "request_body.h"

#include <nlohmann/json.hpp>

namespace zelvar {

std::string requestBody(const ZelvarInput& input)
{
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["age"] = input.age;
    body["sex"] = input.sex;
    body["weight"] = input.weight;
    body["height"] = input.height;
    body["fat"] = input.fat ? nlohmann::ordered_json(*input.fat) : nlohmann::ordered_json(nullptr);
    body["sleep"] = input.sleep;
    body["exercise"] = input.exercise;
    body["smoking"] = input.smoking;
    body["alcohol"] = input.alcohol;
    body["breakfast"] = input.breakfast;
    body["snacking"] = input.snacking;
    // Replace rather than throw on text that is not UTF-8; the sex code is ASCII in practice.
    return body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace zelvar

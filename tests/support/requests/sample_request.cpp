#include "sample_request.h"

#include "wire/request_body.h"

namespace zelvar {

ZelvarInput manOfForty()
{
    return {.age = 40,
            .sex = "M",
            .weight = 80.0,
            .height = 180.0,
            .fat = std::nullopt,
            .sleep = 3,
            .exercise = 1,
            .smoking = 1,
            .alcohol = 1,
            .breakfast = 1,
            .snacking = 3};
}

std::string sampleQuestionnaire()
{
    return requestBody(manOfForty());
}

} // namespace zelvar

/*
 * Builds fixed data for tests: one visitor's answers, the request body made from them, and a
 * result reply of any size, joined by hand as JSON text.
 */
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

std::string floodingReply(int improvements)
{
    std::string keys;
    // The comma goes before each key but the first: 2 gives "key0","key1", and 0 leaves the list
    // empty.
    for (int i = 0; i < improvements; ++i)
        keys += (i ? ",\"key" : "\"key") + std::to_string(i) + '"';
    return R"({"practices":0,"zelvar":50.0,"potential":45.0,"add_years":-3.0,)"
           R"("pot_add_years":9.2,"recommendations":[)" +
           keys + "]}";
}

} // namespace zelvar

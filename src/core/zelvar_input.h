#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zelvar {

// One complete questionnaire, built with designated initializers. The field order is also the
// key order of the service request.
struct ZelvarInput
{
    std::int64_t age = 0;
    std::string sex = {};
    double weight = 0.0;
    double height = 0.0;
    std::optional<double> fat = {};
    std::int64_t sleep = 0;
    std::int64_t exercise = 0;
    std::int64_t smoking = 0;
    std::int64_t alcohol = 0;
    std::int64_t breakfast = 0;
    std::int64_t snacking = 0;
};

} // namespace zelvar

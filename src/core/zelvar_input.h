#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zelvar {

// One complete questionnaire. The field order is also the key order of the service request.
struct ZelvarInput
{
    ZelvarInput(std::int64_t age, std::string sex, double weight, double height, std::optional<double> fat,
                std::int64_t sleep, std::int64_t exercise, std::int64_t smoking, std::int64_t alcohol,
                std::int64_t breakfast, std::int64_t snacking)
        : age(age), sex(std::move(sex)), weight(weight), height(height), fat(fat), sleep(sleep),
          exercise(exercise), smoking(smoking), alcohol(alcohol), breakfast(breakfast), snacking(snacking)
    {}

    std::int64_t age;
    std::string sex;
    double weight;
    double height;
    std::optional<double> fat;
    std::int64_t sleep;
    std::int64_t exercise;
    std::int64_t smoking;
    std::int64_t alcohol;
    std::int64_t breakfast;
    std::int64_t snacking;
};

} // namespace zelvar

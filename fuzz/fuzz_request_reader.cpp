// Request parsing of the reference service, then what the service does with a questionnaire; and
// the plain reading of a client's request against the JSON tree's: where the plain one gives a
// questionnaire, it is the tree's.
#include "core/algorithm.h"
#include "core/habit.h"
#include "core/validation.h"
#include "wire/plain_request.h"
#include "wire/request_reader.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string body(reinterpret_cast<const char*>(data), size);
    if (const std::optional<zelvar::ZelvarInput> plain = zelvar::wire::readPlainRequest(body)) {
        const zelvar::ZelvarInput tree = zelvar::readRequestThroughJson(body); // must not throw
        bool same = plain->age == tree.age && plain->sex == tree.sex && plain->weight == tree.weight &&
                    plain->height == tree.height && plain->fat == tree.fat;
        for (const zelvar::Habit habit : zelvar::allHabits)
            same = same && (*plain).*zelvar::answerField(habit) == tree.*zelvar::answerField(habit);
        if (!same)
            std::abort();
    }
    try {
        const zelvar::ZelvarInput input = zelvar::readRequest(body);
        const auto issues =
            zelvar::validateInput(input.age, input.sex, input.weight, input.height, input.fat);
        if (!issues.empty())
            return 0;
        // Whatever passes validation must score without an error.
        const zelvar::ZelvarResult result = zelvar::zelvarStrict(input);
        if (result.practices + static_cast<std::int64_t>(result.recommendations.size()) != 7)
            std::abort();
    } catch (const zelvar::BadRequest&) {
    }
    return 0;
}

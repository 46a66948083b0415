// Request parsing of the reference service, then what the service does with a questionnaire.
#include "core/algorithm.h"
#include "core/validation.h"
#include "wire/request_reader.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string body(reinterpret_cast<const char*>(data), size);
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

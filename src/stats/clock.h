#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>

namespace zelvar::stats {

// Seconds since 1970 (UTC), as batches and stores count them.
[[nodiscard]] inline std::int64_t secondsNow()
{
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The local calendar time of such a second: the stand's and the service's day and hour.
[[nodiscard]] inline std::tm localTimeOf(std::int64_t second)
{
    const auto time = static_cast<std::time_t>(second);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &time);
#else
    localtime_r(&time, &local);
#endif
    return local;
}

} // namespace zelvar::stats

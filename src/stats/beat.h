#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelvar::stats {

// What can be wrong with a stand, as it tells the service: nothing here is about a visitor.
enum class Fault
{
    noSound,        // no sound device: speech cannot be heard
    noPrinter,      // no printer: cards cannot be printed
    tokenRefused,   // the service refused its token (a batch or beat answered 401)
    fileUnwritable, // its own counts file cannot be written
};
inline constexpr std::array<std::string_view, 4> faultNames{"sound", "printer", "token", "file"};

// A stand's heartbeat, sent every few minutes: its version, the visitors it counts but holds back
// (fewer than five finished, or the period still running, or batches not yet taken), its faults
// and how often its supervisor restarted it since the last beat.
struct Beat
{
    std::string version;
    std::int64_t held = 0;
    std::vector<Fault> faults; // each at most once, in the order of Fault
    std::int64_t restarts = 0;

    friend bool operator==(const Beat&, const Beat&) = default;
};

inline constexpr std::size_t maxVersionBytes = 32;
inline constexpr std::int64_t maxHeld = 1000000;
inline constexpr std::int64_t maxRestarts = 100000;
// A beat's body is far shorter: anything longer is not one.
inline constexpr std::size_t maxBeatBytes = 1024;

// The body of POST /api/stats/beat: {"version":"3.0.0","held":3,"faults":["printer"],"restarts":0}.
[[nodiscard]] std::string beatJson(const Beat& beat);

struct BeatReading
{
    std::optional<Beat> beat;
    std::string error; // in Polish, for the 400 reply
};
// A beat from outside, whole and within every bound above, every key known, or why not.
[[nodiscard]] BeatReading readBeat(std::string_view body);

// The faults as the service keeps them: their names, comma-separated, in the order of Fault.
[[nodiscard]] std::string faultList(const std::vector<Fault>& faults);
[[nodiscard]] std::vector<Fault> faultsOf(std::string_view list);

} // namespace zelvar::stats

#pragma once

#include "contributions.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace zelvar {

// The keys of a result's JSON form, in its order: the service writes them, the client reads them.
namespace resultKeys {
inline constexpr const char* practices = "practices";
inline constexpr const char* zelvar = "zelvar";
inline constexpr const char* potential = "potential";
inline constexpr const char* addYears = "add_years";
inline constexpr const char* potAddYears = "pot_add_years";
inline constexpr const char* recommendations = "recommendations";
// Beside the six: what add_years is made of, under "base" and the recommendation keys.
inline constexpr const char* contributions = "contributions";
inline constexpr const char* base = "base";
} // namespace resultKeys

// One scoring result, from the local algorithm or from a service reply.
struct ZelvarResult
{
    ZelvarResult(std::int64_t practices, double zelvar, double potential, double add_years,
                 double pot_add_years, std::vector<std::string> recommendations,
                 std::optional<Contributions> contributions = std::nullopt)
        : practices(practices), zelvar(zelvar), potential(potential), add_years(add_years),
          pot_add_years(pot_add_years), recommendations(std::move(recommendations)),
          contributions(contributions)
    {}

    // The serialised form: the same six keys, in the same order, as a service reply. The
    // contributions are not part of it; a service sends them beside it.
    [[nodiscard]] nlohmann::ordered_json toJson() const;

    std::int64_t practices;
    double zelvar;
    double potential;
    double add_years;
    double pot_add_years;
    std::vector<std::string> recommendations;
    // What add_years is made of; computed locally, and from a service only when it says.
    std::optional<Contributions> contributions;
};

} // namespace zelvar

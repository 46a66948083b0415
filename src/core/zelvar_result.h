#pragma once

#include "contributions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zelvar {

// One scoring result, from the local algorithm or from a service reply.
struct ZelvarResult
{
    ZelvarResult(std::int64_t practices, double zelvar, double potential, double add_years,
                 double pot_add_years, std::vector<std::string> recommendations,
                 const std::optional<Contributions>& contributions = std::nullopt)
        : practices(practices), zelvar(zelvar), potential(potential), add_years(add_years),
          pot_add_years(pot_add_years), recommendations(std::move(recommendations)),
          contributions(contributions)
    {}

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

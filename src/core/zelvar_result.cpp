/*
 * Writes a scoring result as a JSON object.
 */
#include "zelvar_result.h"

namespace zelvar {

nlohmann::ordered_json ZelvarResult::toJson() const
{
    // ordered_json keeps insertion order, so the order of the assignments below is the key order;
    // contributions is not written.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json[resultKeys::practices] = practices;
    json[resultKeys::zelvar] = zelvar;
    json[resultKeys::potential] = potential;
    json[resultKeys::addYears] = add_years;
    json[resultKeys::potAddYears] = pot_add_years;
    json[resultKeys::recommendations] = recommendations;
    return json;
}

} // namespace zelvar

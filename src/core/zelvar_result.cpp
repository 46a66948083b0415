#include "zelvar_result.h"

namespace zelvar {

nlohmann::ordered_json ZelvarResult::toJson() const
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["practices"] = practices;
    json["zelvar"] = zelvar;
    json["potential"] = potential;
    json["add_years"] = add_years;
    json["pot_add_years"] = pot_add_years;
    json["recommendations"] = recommendations;
    return json;
}

} // namespace zelvar

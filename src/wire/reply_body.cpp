#include "reply_body.h"

#include "protocol.h"

namespace zelvar {

using namespace protocol;

nlohmann::ordered_json toJson(const ZelvarResult& result)
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json[resultKeys::practices] = result.practices;
    json[resultKeys::zelvar] = result.zelvar;
    json[resultKeys::potential] = result.potential;
    json[resultKeys::addYears] = result.add_years;
    json[resultKeys::potAddYears] = result.pot_add_years;
    json[resultKeys::recommendations] = result.recommendations;
    return json;
}

std::string replyBody(const ZelvarResult& result)
{
    nlohmann::ordered_json body = toJson(result);
    if (result.contributions) {
        const Contributions& parts = *result.contributions;
        nlohmann::ordered_json contributions = nlohmann::ordered_json::object();
        contributions[resultKeys::base] = parts.base;
        contributions[weightKey] = parts.weight;
        for (const Habit habit : allHabits)
            contributions[habitInfo(habit).key] = parts.habits[indexOf(habit)];
        body[resultKeys::contributions] = std::move(contributions);
    }
    return body.dump();
}

} // namespace zelvar

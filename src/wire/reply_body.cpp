#include "reply_body.h"

namespace zelvar {

std::string replyBody(const ZelvarResult& result)
{
    nlohmann::ordered_json body = result.toJson();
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

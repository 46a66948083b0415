/*
 * Builds short JSON replies, leaving quoting and escaping to the library, whose dump() throws when
 * the text is not valid UTF-8.
 */
#include "json_reply.h"

#include "wire/protocol.h"

#include <nlohmann/json.hpp>

namespace zelvar {

HttpReply jsonMessage(int status, const std::string& text)
{
    return {status, jsonType, nlohmann::ordered_json{{protocol::messageKey, text}}.dump(), {}, true};
}

HttpReply methodNotAllowed(const std::string& allowed)
{
    HttpReply reply = jsonMessage(405, "Dozwolona jest tylko metoda " + allowed + ".");
    reply.headers.emplace_back("Allow", allowed);
    return reply;
}

} // namespace zelvar

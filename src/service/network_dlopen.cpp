/*
 * Opens the network library on the first call and keeps the answer, null included, for all later
 * calls.
 */
#include "network.h"
#include "platform/module_library.h"

namespace zelvar {

const Network* network()
{
    static const Network* const functions = [] {
        const auto entry = reinterpret_cast<decltype(&zelvar_network)>(
            moduleEntry("libzelvar_network.so", "zelvar_network"));
        return entry ? entry() : nullptr;
    }();
    return functions;
}

} // namespace zelvar

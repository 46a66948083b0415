/*
 * Hands out the function table linked into the program itself.
 */
#include "network.h"

namespace zelvar {

const Network* network()
{
    return zelvar_network();
}

} // namespace zelvar

/*
 * Hands out the table of printing functions linked into the program itself.
 */
#include "printing.h"

namespace zelvar {

const Printing* printing()
{
    return zelvar_printing();
}

} // namespace zelvar

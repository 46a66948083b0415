/*
 * Beats with a bare write(), unbuffered; with SIGPIPE ignored, a readerless pipe makes beat()
 * return false.
 */
#include "heartbeat.h"

#include <csignal>
#include <unistd.h>

namespace zelvar {

void prepareHeartbeat()
{
    std::signal(SIGPIPE, SIG_IGN);
}

bool beat(char byte)
{
    return ::write(STDOUT_FILENO, &byte, 1) == 1;
}

} // namespace zelvar

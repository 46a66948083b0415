#pragma once

namespace zelvar {

// Makes standard output and error carry UTF-8 with plain line feeds, as they do on Linux, so
// that Polish text reaches a console or a pipe unchanged. On Windows a program built for the
// desktop (no console of its own) writes to the console it was started from, if any. Call once,
// first thing in main.
void prepareConsole();

} // namespace zelvar

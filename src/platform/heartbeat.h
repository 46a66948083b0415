#pragma once

namespace zelvar {

// A supervised process tells its supervisor it is alive with a byte on standard output, which
// the supervisor reads through a pipe.

// Once, before the first beat: a supervisor gone leaves the pipe without a reader, which must
// end a write, not the process.
void prepareHeartbeat();
// One beat; false when nobody reads it any more.
bool beat();

} // namespace zelvar

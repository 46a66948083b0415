#pragma once

namespace zelvar {

// A supervised process tells its supervisor it is alive with a byte on standard output, which
// the supervisor reads through a pipe.

// Once, before the first beat: a supervisor gone leaves the pipe without a reader, which must
// end a write, not the process.
void prepareHeartbeat();
// What a byte says: the process is alive; or, alive and it has told its service of the restarts
// its supervisor handed it (so the next start is handed only those after).
inline constexpr char aliveByte = '.';
inline constexpr char restartsToldByte = '!';

// One beat; false when nobody reads it any more.
bool beat(char byte = aliveByte);

} // namespace zelvar

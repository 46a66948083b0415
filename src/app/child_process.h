#pragma once

class QProcess;

namespace zelvar {

// A child process that dies with this one, however this one ends: a supervisor killed must not
// leave a stand running that nobody watches. Call before starting the process.
void tieToThisProcess(QProcess& child);

} // namespace zelvar

#include "child_process.h"

#include <csignal>
#include <QProcess>
#include <sys/prctl.h>

namespace zelvar {

void tieToThisProcess(QProcess& child)
{
    // Run in the child between fork and exec: the kernel kills it when its parent goes.
    child.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

} // namespace zelvar

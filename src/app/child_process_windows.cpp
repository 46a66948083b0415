#include "child_process.h"

#include <QObject>
#include <QProcess>
#include <windows.h>

namespace zelvar {

namespace {

// One job for every child of this process; its last handle closes when this process ends,
// and the job then ends whatever is still in it.
HANDLE childJob()
{
    static const HANDLE job = [] {
        const HANDLE created = CreateJobObjectW(nullptr, nullptr);
        if (created) {
            JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
            limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
            SetInformationJobObject(created, JobObjectExtendedLimitInformation, &limits, sizeof limits);
        }
        return created;
    }();
    return job;
}

} // namespace

void tieToThisProcess(QProcess& child)
{
    QObject::connect(&child, &QProcess::started, &child, [&child] {
        const HANDLE job = childJob();
        const HANDLE process =
            OpenProcess(PROCESS_SET_QUOTA | PROCESS_TERMINATE, FALSE, static_cast<DWORD>(child.processId()));
        if (job && process)
            AssignProcessToJobObject(job, process);
        if (process)
            CloseHandle(process);
    });
}

} // namespace zelvar

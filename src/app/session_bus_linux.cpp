#include "session_bus.h"

#include <QByteArray>
#include <QFileInfo>
#include <QtGlobal>

namespace zelvar {

void keepToSessionBusThere()
{
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        return;
    // Where libdbus finds a session's bus without the variable: the user's runtime folder.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo::exists(QString::fromLocal8Bit(runtime + "/bus")))
        return;
    // An address of no transport: every connection to it fails at once, and libdbus, which
    // starts a bus only when the address is missing, starts none.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

} // namespace zelvar

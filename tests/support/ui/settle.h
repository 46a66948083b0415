#pragma once

#include <QCoreApplication>

namespace zelvar {

// Lets the screen catch up: the refresh a change posted, and what that refresh set off.
inline void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace zelvar

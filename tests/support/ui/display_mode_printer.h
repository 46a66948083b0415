#pragma once

#include "settings/display_mode.h"

#include <QTest>

// Lets QCOMPARE print a display mode by its own text form.
namespace QTest {
template <> inline char* toString(const zelvar::DisplayMode& mode)
{
    return qstrdup(qPrintable(zelvar::displayModeText(mode)));
}
} // namespace QTest

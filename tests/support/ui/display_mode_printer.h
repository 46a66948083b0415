#pragma once

#include "settings/display_mode.h"

#include <QTest>

// Lets QCOMPARE print a display mode by its own text form. QTest's own template takes a reference.
namespace QTest {
template <> inline char* toString(const zelvar::DisplayMode& mode) // clazy:exclude=function-args-by-value
{
    return qstrdup(qPrintable(zelvar::displayModeText(mode)));
}
} // namespace QTest

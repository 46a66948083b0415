#pragma once

#include <QColor>

// Material palette shades the code paints with, named by family and shade. Fills and borders
// of frames are in the style sheet (assets/theme/light.qss).
namespace zelvar::colors {

inline const QColor green700{0x38, 0x8E, 0x3C};
inline const QColor green800{0x2E, 0x7D, 0x32};
inline const QColor orange800{0xEF, 0x6C, 0x00};
inline const QColor orange900{0xE6, 0x51, 0x00};
inline const QColor red700{0xD3, 0x2F, 0x2F};
inline const QColor grey500{0x9E, 0x9E, 0x9E};
inline const QColor grey600{0x75, 0x75, 0x75};
inline const QColor grey700{0x61, 0x61, 0x61};
inline const QColor brown900{0x3E, 0x27, 0x23};
inline const QColor black87{0, 0, 0, 222};
inline const QColor black54{0, 0, 0, 138};

} // namespace zelvar::colors

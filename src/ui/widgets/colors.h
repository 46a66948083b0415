#pragma once

#include <QColor>

// Every colour the screens paint with that the theme's palette does not hold (theme.cpp holds
// the seed's roles), named by family and shade. Where a design shade read too faintly on its
// background, a darker colour of the same hue stands in its place, named for what it is.
namespace zelvar::colors {

inline const QColor green50{0xE8, 0xF5, 0xE9};
inline const QColor green300{0x81, 0xC7, 0x84};
inline const QColor green400{0x66, 0xBB, 0x6A};
inline const QColor green700{0x38, 0x8E, 0x3C};
inline const QColor green800{0x2E, 0x7D, 0x32};
inline const QColor orange50{0xFF, 0xF3, 0xE0};
inline const QColor orange300{0xFF, 0xB7, 0x4D};
inline const QColor red50{0xFF, 0xEB, 0xEE};
inline const QColor red300{0xE5, 0x73, 0x73};
inline const QColor red700{0xD3, 0x2F, 0x2F};
inline const QColor red800{0xC6, 0x28, 0x28};
inline const QColor grey100{0xF5, 0xF5, 0xF5};
inline const QColor grey300{0xE0, 0xE0, 0xE0};
inline const QColor grey600{0x75, 0x75, 0x75};
inline const QColor grey700{0x61, 0x61, 0x61};
inline const QColor brown900{0x3E, 0x27, 0x23};
inline const QColor black87{0, 0, 0, 222};
inline const QColor black54{0, 0, 0, 138};
inline const QColor black60{0, 0, 0, 153};
inline const QColor tileFill{0xFA, 0xEE, 0xE3};
inline const QColor tileHighlightFill{0xFC, 0xE4, 0xD6};
inline const QColor tileHighlightBorder{0xE8, 0xB5, 0x8A};
// What dims the screen behind a question or a code asked within the window, and the card the
// question stands on.
inline const QColor scrim{0, 0, 0, 140};
inline const QColor card{Qt::white};
// Orange 900 (0xE65100) and 800 (0xEF6C00) darkened at their own hue to read on orange 50.
inline const QColor orangeText{0xBF, 0x43, 0x00};
inline const QColor orangeIcon{0xC8, 0x58, 0x00};

} // namespace zelvar::colors

#pragma once

#include <QStringList>

class QWidget;

namespace zelvar {

// The objects of these names as a screen reader meets them, walking the accessibility tree from
// `root` depth first: each name once, at its first meeting, in the order met. A name never met
// is left out.
[[nodiscard]] QStringList readingOrder(QWidget* root, const QStringList& names);

// A result's parts as the eye reads them: the name, the six figures, the chart, the two lists.
[[nodiscard]] QStringList resultReadingOrder();

} // namespace zelvar

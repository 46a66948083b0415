#include "plain_label.h"

#include <algorithm>

namespace zelvar {

PlainLabel::PlainLabel(const QString& text, QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setText(text);
}

int PlainLabel::heightForWidth(int width) const
{
    if (!wordWrap())
        return QLabel::heightForWidth(width);
    // The answer depends on the text, the font and the margins, and on nothing else that
    // changes here; when any of them did, what was measured is forgotten.
    if (text() != m_measuredText || font() != m_measuredFont || contentsMargins() != m_measuredMargins) {
        m_measuredText = text();
        m_measuredFont = font();
        m_measuredMargins = contentsMargins();
        m_measured.fill({});
    }
    const auto known =
        std::find_if(m_measured.begin(), m_measured.end(), [width](Measured m) { return m.width == width; });
    if (known != m_measured.end())
        return known->height;
    const int height = QLabel::heightForWidth(width);
    m_measured.at(m_next) = {width, height};
    m_next = (m_next + 1) % m_measured.size();
    return height;
}

} // namespace zelvar

/*
 * Lays out one or two form rows and decides on each resize whether they stand side by side or
 * stacked, and whether they may use their wide arrangement.
 */
#include "pair_line.h"

#include "form_row.h"
#include "ui/widgets/metrics.h"

#include <QBoxLayout>
#include <QResizeEvent>

namespace zelvar {

PairLine::PairLine(FormRow* left, FormRow* right, QWidget* parent)
    : QWidget(parent), m_layout(new QBoxLayout(QBoxLayout::LeftToRight, this)), m_left(left), m_right(right)
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(px(gap));
    m_layout->setSizeConstraint(QLayout::SetNoConstraint);
    left->setParent(this);
    m_layout->addWidget(left, 1, Qt::AlignTop);
    if (right) {
        right->setParent(this);
        m_layout->addWidget(right, 1, Qt::AlignTop);
    } else {
        // Takes the empty half, so that a lone row does not spread over the whole line.
        m_layout->addStretch(1);
    }
}

QSize PairLine::minimumSizeHint() const
{
    // The wider row's need, not the sum of both: the rows can stack, so the line may shrink that
    // far.
    int width = m_left->minimumSizeHint().width();
    if (m_right)
        width = qMax(width, m_right->minimumSizeHint().width());
    return {width, QWidget::minimumSizeHint().height()};
}

void PairLine::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Where px() leaves numbers unchanged, a width of 412 gives halves of 200, just enough if
    // neither row needs more; 411 gives 199 and stacks them.
    const int half = (event->size().width() - px(gap)) / 2;
    const bool sideBySide = half >= qMax(px(narrowestHalf), m_left->minimumSizeHint().width()) &&
                            (!m_right || half >= m_right->minimumSizeHint().width());
    const bool bothWide = !m_right || !sideBySide ||
                          (half >= m_left->wideMinimumWidth() && half >= m_right->wideMinimumWidth());
    m_left->setWideAllowed(bothWide);
    if (m_right)
        m_right->setWideAllowed(bothWide);
    const auto direction = sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (m_layout->direction() != direction) {
        m_layout->setDirection(direction);
        updateGeometry();
    }
}

} // namespace zelvar

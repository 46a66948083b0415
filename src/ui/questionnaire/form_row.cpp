/*
 * Switches a row between stacked and side by side by turning one box layout, without making its
 * parts again. setParts() supplies the two widgets; later width changes and the two setters lead
 * to rearrange(), which decides the arrangement and reports a change through arranged().
 */
#include "form_row.h"

#include "ui/widgets/metrics.h"

#include <QBoxLayout>
#include <QResizeEvent>

namespace zelvar {

FormRow::FormRow(QWidget* parent) : QWidget(parent), m_layout(new QBoxLayout(QBoxLayout::TopToBottom, this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(px(narrowLabelGap));
    // The row's minimum stays the narrow one, whichever arrangement it is in.
    m_layout->setSizeConstraint(QLayout::SetNoConstraint);
}

// Adds the parts without choosing an arrangement; until it is called, rearrange() does nothing.
void FormRow::setParts(QWidget* labelLine, QWidget* answerPart, int labelTop)
{
    m_label = labelLine;
    m_answer = answerPart;
    m_labelTop = labelTop;
    m_layout->addWidget(labelLine);
    m_layout->addWidget(answerPart, 1);
}

QSize FormRow::minimumSizeHint() const
{
    const QSize current = QWidget::minimumSizeHint();
    if (!m_label || !m_answer)
        return current;
    // The wider part decides, not the sum: 90 and 200 give 200. Otherwise a wide row would resist
    // shrinking back to narrow.
    return {qMax(m_label->minimumSizeHint().width(), m_answer->minimumSizeHint().width()), current.height()};
}

int FormRow::wideMinimumWidth() const
{
    return px(labelColumnWidth) + (m_answer ? m_answer->minimumSizeHint().width() : 0);
}

void FormRow::setNarrowForced(bool forced)
{
    if (m_forced == forced)
        return;
    m_forced = forced;
    rearrange();
}

void FormRow::setWideAllowed(bool allowed)
{
    if (m_wideAllowed == allowed)
        return;
    m_wideAllowed = allowed;
    rearrange();
}

void FormRow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A new arrangement changes the height, and that resize alone must not start another round.
    if (event->size().width() != event->oldSize().width())
        rearrange();
}

void FormRow::rearrange()
{
    if (!m_label)
        return;
    const bool wide = !m_forced && m_wideAllowed && width() >= wideMinimumWidth();
    if (wide == m_wide && m_layout->direction() == (wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom))
        return;
    m_wide = wide;
    m_layout->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    m_layout->setSpacing(wide ? 0 : px(narrowLabelGap));
    if (wide) {
        m_label->setFixedWidth(px(labelColumnWidth));
        // A labelTop of -1 stands for centring, so it must not become a margin.
        m_label->setContentsMargins(0, qMax(m_labelTop, 0), 0, 0);
        m_layout->setAlignment(m_label, m_labelTop < 0 ? Qt::AlignVCenter : Qt::AlignTop);
    } else {
        // Undoes setFixedWidth(), which set both limits.
        m_label->setMinimumWidth(0);
        m_label->setMaximumWidth(QWIDGETSIZE_MAX);
        m_label->setContentsMargins(0, 0, 0, 0);
        m_layout->setAlignment(m_label, {});
    }
    // The layout and m_wide are already up to date for an override, and size changes it makes are
    // covered by the updateGeometry() that follows.
    arranged(wide);
    updateGeometry();
}

} // namespace zelvar

/*
 * Covers the parent with a scrim and centres a box on it. open() fits the geometry before showing,
 * and the event filter on the parent refits it on each resize while visible.
 */
#include "overlay.h"

#include "colors.h"
#include "metrics.h"

#include <QEvent>
#include <QLayout>
#include <QPainter>

namespace zelvar {

Overlay::Overlay(QWidget* parent) : QWidget(parent), m_box(new QWidget(this))
{
    // A tap meant for the page beneath lands here instead.
    setAttribute(Qt::WA_NoMousePropagation);
    m_box->setAutoFillBackground(true);
    QPalette white = m_box->palette();
    white.setColor(QPalette::Window, colors::card);
    m_box->setPalette(white);
    // Needs a parent: a null one would be dereferenced here.
    parent->installEventFilter(this);
    // Hidden explicitly, or it would appear together with its parent.
    hide();
}

void Overlay::open()
{
    fitToParent();
    show();
    raise();
}

void Overlay::fitToParent()
{
    if (!parentWidget())
        return;
    setGeometry(parentWidget()->rect());
    QSize size = m_box->sizeHint();
    if (m_boxWidth > 0) {
        // Leaves a margin of px(24) on both sides: at factor 1, a 400 pixel parent cuts a widest
        // of 480 to 352.
        const int width = qMin(parentWidget()->width() - 2 * px(24), m_boxWidth);
        const QLayout* content = m_box->layout();
        const int height =
            content && content->hasHeightForWidth() ? content->heightForWidth(width) : size.height();
        size = QSize(width, height);
    }
    // Content larger than the overlay is held to its size, which also keeps the centring offsets
    // from going negative.
    size = size.boundedTo(this->size());
    m_box->setGeometry((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(),
                       size.height());
}

bool Overlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible())
        fitToParent();
    return QWidget::eventFilter(watched, event);
}

void Overlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), colors::scrim);
}

} // namespace zelvar

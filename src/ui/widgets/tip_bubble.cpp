#include "tip_bubble.h"

#include "metrics.h"
#include "plain_label.h"
#include "text_style.h"

#include <algorithm>
#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

namespace zelvar {

namespace {

// The bubble paints its own rounded, translucent background: a style sheet on a top-level
// window would fill the corners.
// A window of its own above the stand's, so never a child.
class BubbleWindow : public QWidget // clazy:exclude=ctor-missing-parent-argument
{
    Q_OBJECT

public:
    BubbleWindow() : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint)
    {
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_ShowWithoutActivating);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 222)); // black at 87 %
        painter.drawRoundedRect(QRectF(rect()), 4, 4);
    }
};

} // namespace

TipBubble::TipBubble(QWidget* anchor, const QString& text) : QObject(anchor), m_anchor(anchor), m_text(text)
{
    m_hoverDelay.setSingleShot(true);
    m_hoverDelay.setInterval(hoverDelayMs);
    connect(&m_hoverDelay, &QTimer::timeout, this, [this] { showNow(-1); });
    m_hideTimer.setSingleShot(true);
    connect(&m_hideTimer, &QTimer::timeout, this, &TipBubble::hide);

    anchor->setAttribute(Qt::WA_Hover);
    anchor->installEventFilter(this);
}

// The bubble is a top-level window of its own, so no parent would delete it.
TipBubble::~TipBubble() = default;

void TipBubble::setText(const QString& text)
{
    m_text = text;
    if (m_label)
        m_label->setText(text);
}

bool TipBubble::isShown() const
{
    return m_window && m_window->isVisible();
}

// Made on first use: most tiles are never asked to explain themselves.
void TipBubble::ensureWindow()
{
    if (m_window)
        return;
    m_window = std::make_unique<BubbleWindow>();
    m_window->setObjectName(QStringLiteral("tipBubble"));
    m_label = new PlainLabel(m_text, m_window.get());
    m_label->setObjectName(QStringLiteral("tipBubbleText"));
    m_label->setWordWrap(true);
    applyTextStyle(m_label, textStyles::tip);
    auto* layout = new QVBoxLayout(m_window.get());
    layout->setContentsMargins(px(8), px(8), px(8), px(8));
    layout->addWidget(m_label);
}

void TipBubble::showNow(int durationMs)
{
    ensureWindow();
    // One line where it fits, wrapped at a comfortable width where it does not.
    const int widest = px(280);
    const int natural = m_label->fontMetrics().horizontalAdvance(m_label->text()) + 2;
    m_label->setFixedWidth(qMin(natural, widest));
    m_window->adjustSize();
    const QSize size = m_window->sizeHint();
    QPoint position;
    if (m_keptClear) {
        position = besideArea(size);
        // It stays until the next tap anywhere: the application's presses are watched while it
        // shows, and only then.
        qApp->installEventFilter(this);
        durationMs = 0;
    } else {
        const QPoint topCentre = m_anchor->mapToGlobal(QPoint(m_anchor->width() / 2, 0));
        position = QPoint(topCentre.x() - size.width() / 2, topCentre.y() - size.height() - 4);
        if (const QScreen* screen = m_anchor->screen()) {
            const QRect area = screen->availableGeometry();
            position.setX(qBound(area.left(), position.x(), qMax(area.left(), area.right() - size.width())));
            position.setY(qMax(area.top(), position.y()));
        }
    }
    m_window->move(position);
    m_window->show();
    m_window->raise();
    if (durationMs > 0)
        m_hideTimer.start(durationMs);
    else
        m_hideTimer.stop();
}

void TipBubble::setKeptClear(std::function<QRect()> area)
{
    m_keptClear = std::move(area);
}

// Level with the anchor to the left of the area, else to its right, else under it, else over
// it, else under or over the anchor alone: the first that the screen holds and that covers no
// control of the window, so that a tap meant for a button never lands on the bubble instead.
QPoint TipBubble::besideArea(QSize size) const
{
    constexpr int gap = 8;
    const QRect area = m_keptClear();
    const QRect anchor(m_anchor->mapToGlobal(QPoint(0, 0)), m_anchor->size());
    const int levelY = anchor.center().y() - size.height() / 2;
    const int centredX = anchor.center().x() - size.width() / 2;
    const QList<QPoint> candidates{
        {area.left() - gap - size.width(), levelY}, {area.right() + 1 + gap, levelY},
        {centredX, area.bottom() + 1 + gap},        {centredX, area.top() - gap - size.height()},
        {centredX, anchor.bottom() + 1 + gap},      {centredX, anchor.top() - gap - size.height()}};
    // Within the window: at a stand it is the whole screen, and a bubble outside it is not seen.
    const QWidget* window = m_anchor->window();
    const QRect screenArea(window->mapToGlobal(QPoint(0, 0)), window->size());
    QList<QRect> controls;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->isVisible() &&
            (qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget)))
            controls << QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    }
    const auto onScreen = [&screenArea, size](QPoint candidate) {
        candidate.setY(qBound(screenArea.top(), candidate.y(), screenArea.bottom() + 1 - size.height()));
        candidate.setX(qBound(screenArea.left(), candidate.x(), screenArea.right() + 1 - size.width()));
        return candidate;
    };
    const auto coversControl = [&controls](QRect placed) {
        return std::any_of(controls.cbegin(), controls.cend(),
                           [&placed](QRect control) { return control.intersects(placed); });
    };
    // The area kept clear if the screen allows, a control never if it can be helped.
    for (const bool keepArea : {true, false}) {
        for (const QPoint& wanted : candidates) {
            const QPoint candidate = onScreen(wanted);
            const QRect placed(candidate, size);
            if ((!keepArea || !placed.intersects(area)) && !placed.intersects(anchor) &&
                !coversControl(placed))
                return candidate;
        }
    }
    return onScreen(candidates.front());
}

void TipBubble::setDelays(int hoverDelay, int shownAfterTap)
{
    m_hoverDelay.setInterval(hoverDelay);
    m_shownAfterTapMs = shownAfterTap;
}

void TipBubble::hide()
{
    m_hoverDelay.stop();
    m_hideTimer.stop();
    m_shownByTap = false;
    qApp->removeEventFilter(this);
    if (m_window)
        m_window->hide();
}

bool TipBubble::eventFilter(QObject* watched, QEvent* event)
{
    // Shown by a tap, it stays until the next one, wherever that lands.
    if (m_keptClear && watched != m_anchor &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin) &&
        watched->isWidgetType() && isShown())
        hide();
    if (watched != m_anchor)
        return false;
    switch (event->type()) {
    case QEvent::Enter:
        // A finger's last point rests where a tile appears: at a touch screen only a tap explains.
        if (!m_keptClear && !isShown())
            m_hoverDelay.start();
        break;
    case QEvent::Leave:
        m_hoverDelay.stop();
        if (!m_shownByTap)
            hide();
        break;
    case QEvent::MouseButtonPress:
        m_hoverDelay.stop();
        m_shownByTap = true;
        showNow(m_shownAfterTapMs);
        break;
    case QEvent::Hide:
        hide();
        break;
    default:
        break;
    }
    return false;
}

} // namespace zelvar

#include "tip_bubble.moc"

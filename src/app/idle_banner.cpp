#include "idle_banner.h"

#include "ui/questionnaire/panel_state.h"
#include "ui/widgets/announcer.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/language.h"
#include "ui/widgets/material_icon.h"
#include "ui/widgets/metrics.h"
#include "ui/widgets/text_style.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace zelvar {

IdleBanner::IdleBanner(QWidget* parent)
    : QWidget(parent),
      // Read from a step away at a stand, larger than the page's text.
      m_text(plainLabel(QString(), {.pixelSize = metrics::isEnlarged() ? 16 : 14}, this)),
      m_announcer(new Announcer(this))
{
    setObjectName(QStringLiteral("idleBanner"));
    m_text->setObjectName(QStringLiteral("idleBannerText"));
    auto* stay = new QPushButton(this);
    stay->setObjectName(QStringLiteral("continueButton"));
    stay->setMinimumHeight(px(40));
    connect(stay, &QPushButton::clicked, this, &IdleBanner::continueRequested);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(px(16), px(8), px(16), px(8));
    layout->setSpacing(px(12));
    layout->addWidget(new IconView(u"hourglass_empty", 24, colors::grey700, this));
    layout->addWidget(m_text, 1);
    layout->addWidget(stay);
    layout->addWidget(m_announcer);
    if (parent)
        parent->installEventFilter(this);
    onLanguageChange(this, [this, stay] {
        stay->setText(tr("Kontynuuj"));
        if (m_secondsLeft >= 0)
            m_text->setText(countdownText());
    });
}

QString IdleBanner::countdownText() const
{
    return tr("Formularz zostanie wyczyszczony za %1 s").arg(m_secondsLeft);
}

void IdleBanner::showCountdown(int secondsLeft)
{
    m_secondsLeft = secondsLeft;
    m_text->setText(countdownText());
    // Said once, when it appears; the seconds that follow are for the eye.
    if (!isVisible()) {
        m_announcer->announce(QString());
        m_announcer->announce(m_text->text());
    }
    // Over the top of the page, which stays where it is under a finger already on its way.
    fitToParent();
    show();
    raise();
}

void IdleBanner::fitToParent()
{
    if (parentWidget())
        setGeometry(0, 0, parentWidget()->width(), sizeHint().height());
}

bool IdleBanner::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible())
        fitToParent();
    return QWidget::eventFilter(watched, event);
}

QString IdleBanner::text() const
{
    return m_text->text();
}

void IdleBanner::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), toneOf(PanelState::placeholder).fill);
    painter.setPen(toneOf(PanelState::placeholder).border);
    painter.drawLine(rect().bottomLeft(), rect().bottomRight());
}

} // namespace zelvar

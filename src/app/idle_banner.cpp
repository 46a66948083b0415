#include "idle_banner.h"

#include "ui/result/panel_state.h"
#include "ui/widgets/announcer.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/material_icon.h"
#include "ui/widgets/metrics.h"
#include "ui/widgets/text_style.h"
#include "ui/widgets/translations.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace zelvar {

IdleBanner::IdleBanner(QWidget* parent)
    : Overlay(parent), m_question(plainLabel(QString(), {.pixelSize = 32, .weight = QFont::Bold}, box())),
      // Read from a step away at a stand, larger than the page's text.
      m_text(plainLabel(QString(), {.pixelSize = metrics::isEnlarged() ? 16 : 14}, box())),
      m_icon(new IconView(u"hourglass_empty", 24, colors::grey700, box())), m_stay(new QPushButton(box())),
      m_announcer(new Announcer(this)), m_afterPointer(new QTimer(this))
{
    setObjectName(QStringLiteral("idleBanner"));
    box()->setObjectName(QStringLiteral("idleCard"));
    m_question->setObjectName(QStringLiteral("idleQuestion"));
    m_question->setAlignment(Qt::AlignCenter);
    m_question->setWordWrap(true);
    m_text->setObjectName(QStringLiteral("idleBannerText"));
    m_text->setWordWrap(true);
    m_stay->setObjectName(QStringLiteral("continueButton"));
    setBoxWidth(px(560));
    connect(m_stay, &QPushButton::clicked, this, &IdleBanner::continueRequested);
    // A pointer that only moved has no lift to wait for; a finger lands within this.
    m_afterPointer->setSingleShot(true);
    m_afterPointer->setInterval(400);
    connect(m_afterPointer, &QTimer::timeout, this, [this] {
        if (m_closing && QGuiApplication::mouseButtons() == Qt::NoButton)
            hide();
    });
    setPrompt(false);
    onLanguageChange(this, [this] { reword(); });
}

void IdleBanner::setPrompt(bool prompt)
{
    m_prompt = prompt;
    QWidget* content = box();
    delete content->layout();
    QBoxLayout* layout = nullptr;
    if (prompt) {
        // The middle of the screen: the question, the seconds, a "Tak" a finger cannot miss.
        layout = new QVBoxLayout(content);
        layout->setContentsMargins(px(40), px(32), px(40), px(32));
        layout->setSpacing(px(20));
        layout->addWidget(m_question);
        layout->addWidget(m_text);
        layout->addWidget(m_stay, 0, Qt::AlignHCenter);
        m_text->setAlignment(Qt::AlignCenter);
        applyTextStyle(m_text, {.pixelSize = 22, .color = colors::black87});
        // In its own sheet: the stand's sheet for every button gives a polished button a finger's
        // minimum, which would win over a minimum set on the widget.
        m_stay->setStyleSheet(
            QStringLiteral("QPushButton { min-width: %1px; min-height: %2px; font-size: %3px; "
                           "font-weight: bold; }")
                .arg(qMax(160, px(160)))
                .arg(qMax(72, px(56)))
                .arg(px(24)));
    } else {
        layout = new QHBoxLayout(content);
        layout->setContentsMargins(px(16), px(8), px(16), px(8));
        layout->setSpacing(px(12));
        layout->addWidget(m_icon);
        layout->addWidget(m_text, 1);
        layout->addWidget(m_stay);
        m_text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_stay->setStyleSheet(QString());
        m_stay->setMinimumSize(0, px(40));
    }
    // The prompt's "Tak" leaves the focus where the visitor was typing, and the keys with it: any
    // key answers the prompt anyway. The strip's "Kontynuuj" is reached by Tab.
    m_stay->setFocusPolicy(prompt ? Qt::NoFocus : Qt::StrongFocus);
    // The strip's icon stays the card's child when the prompt's layout takes over.
    m_icon->setVisible(!prompt);
    m_question->setVisible(prompt);
    content->setAutoFillBackground(prompt);
    reword();
    if (isVisible())
        fitToParent();
}

void IdleBanner::reword()
{
    m_question->setText(tr("Czy nadal tu jesteś?"));
    m_stay->setText(m_prompt ? tr("Tak") : tr("Kontynuuj"));
    if (m_secondsLeft >= 0)
        m_text->setText(countdownText());
}

QString IdleBanner::countdownText(int secondsLeft) const
{
    return m_prompt ? tr("Za %1 s zaczniemy od nowa.").arg(secondsLeft)
                    : tr("Formularz zostanie wyczyszczony za %1 s").arg(secondsLeft);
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
    m_closing = false;
    m_afterPointer->stop();
    open();
    // The prompt covers the screen, but keys go to the field beneath: it takes them while it shows.
    if (m_prompt)
        qApp->installEventFilter(this);
}

void IdleBanner::dismiss()
{
    if (!m_prompt || !isVisible()) {
        hide();
        return;
    }
    // Whatever dismissed it lands on the prompt, never on what lies beneath: a press is left to
    // end on the prompt ("Tak" included), which goes only then.
    m_closing = true;
    if (QGuiApplication::mouseButtons() == Qt::NoButton)
        m_afterPointer->start();
}

void IdleBanner::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    qApp->removeEventFilter(this);
    m_closing = false;
    m_afterPointer->stop();
}

void IdleBanner::fitToParent()
{
    if (m_prompt) {
        Overlay::fitToParent();
    } else if (parentWidget()) {
        setGeometry(0, 0, parentWidget()->width(), box()->sizeHint().height());
        box()->setGeometry(rect());
    }
}

bool IdleBanner::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_prompt || !isVisible())
        return Overlay::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        // A key typed into the field beneath would change an answer the visitor cannot see: it
        // says "I am here" and goes no further. A window of its own (the staff's dialog) keeps
        // its keys.
        auto* target = qobject_cast<QWidget*>(watched);
        if (target && target->window() == window() && target != this && !isAncestorOf(target)) {
            emit continueRequested();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        if (m_closing) {
            // After the release has reached the prompt (a tap on "Tak" ends as a click).
            QTimer::singleShot(0, this, [this] {
                if (m_closing)
                    hide();
            });
        }
        break;
    default:
        break;
    }
    return Overlay::eventFilter(watched, event);
}

QString IdleBanner::text() const
{
    return m_text->text();
}

QStringList IdleBanner::spokenPrompt(int secondsLeft) const
{
    // The seconds the countdown starts from, whichever of its listeners hears of it first.
    return {m_question->text(), countdownText(secondsLeft),
            tr("Dotknij ekranu albo naciśnij dowolny klawisz, aby kontynuować.")};
}

void IdleBanner::paintEvent(QPaintEvent* event)
{
    if (m_prompt) {
        Overlay::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.fillRect(rect(), toneOf(PanelState::placeholder).fill);
    painter.setPen(toneOf(PanelState::placeholder).border);
    painter.drawLine(rect().bottomLeft(), rect().bottomRight());
}

} // namespace zelvar

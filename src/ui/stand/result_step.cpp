#include "result_step.h"

#include "ui/result/card_buttons.h"
#include "ui/result/result_panel.h"
#include "ui/widgets/metrics.h"
#include "ui/widgets/translations.h"

#include <QBoxLayout>
#include <QPushButton>

namespace zelvar {

ResultStep::ResultStep(CardActions& card, QWidget* parent)
    : QWidget(parent), m_panel(new ResultPanel(this)),
      m_cardButtons(new CardButtons(card, CardButtons::Shape::column, this)), m_finish(new QPushButton(this))
{
    setObjectName(QStringLiteral("resultStep"));
    m_layout = new QBoxLayout(QBoxLayout::LeftToRight, this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(px(16));
    m_panel->setTapExplanations(true);
    m_layout->addWidget(m_panel, 1);
    m_buttons = new QBoxLayout(QBoxLayout::TopToBottom);
    m_buttons->setSpacing(px(16));
    m_finish->setObjectName(QStringLiteral("finishButton"));
    m_buttons->addWidget(m_cardButtons);
    m_buttons->addStretch(1);
    m_buttons->addWidget(m_finish);
    m_layout->addLayout(m_buttons);
    connect(m_finish, &QPushButton::clicked, this, &ResultStep::finishRequested);
    onLanguageChange(this, [this] { m_finish->setText(tr("Zakończ")); });
}

void ResultStep::arrange(bool landscape, bool large)
{
    // Large text scrolls the result: the buttons stand where the eye finds them without scrolling,
    // at the top of a column beside it on a landscape screen and above it on a portrait one
    // ("Zakończ" was below the screen's edge, with nothing to say it was there).
    const bool column = landscape || large;
    m_layout->setDirection(landscape ? QBoxLayout::LeftToRight
                                     : (large ? QBoxLayout::BottomToTop : QBoxLayout::TopToBottom));
    // As designed "Zakończ" ends the column, away from the others; in large text it follows them.
    m_buttons->removeWidget(m_finish);
    m_buttons->insertWidget(large ? m_buttons->indexOf(m_cardButtons) + 1 : m_buttons->count(), m_finish);
    m_buttons->setDirection(column ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    m_cardButtons->setShape(column ? CardButtons::Shape::column : CardButtons::Shape::row);
    // Read in the order they are seen.
    if (large && !landscape) {
        m_panel->raise();
    } else {
        m_cardButtons->raise();
        m_finish->raise();
    }
}

void ResultStep::holdHeader(QWidget* header)
{
    m_buttons->insertWidget(0, header);
    // Read where it is seen, after the result and before the buttons under it: raising moves a
    // widget to the end of the children, whose order the accessibility tree follows.
    m_cardButtons->raise();
    m_finish->raise();
}

} // namespace zelvar

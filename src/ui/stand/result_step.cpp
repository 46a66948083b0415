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
    const bool beside = landscape && !large;
    const bool column = beside || large;
    m_layout->setDirection(beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    m_buttons->setDirection(column ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    m_cardButtons->setShape(column ? CardButtons::Shape::column : CardButtons::Shape::row);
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

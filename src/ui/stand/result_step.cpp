/*
 * Lays out the result panel and the buttons beside or under it, and passes each tap on as a signal
 * without acting on it. The owner decides what is shown through the setters: whether printing
 * exists, whether a result is ready, and what the notice says. Two nested box layouts carry the
 * page, and turning the screen only changes their directions.
 */
#include "result_step.h"

#include "ui/questionnaire/phone_code.h"
#include "ui/questionnaire/result_panel.h"
#include "ui/widgets/language.h"
#include "ui/widgets/metrics.h"
#include "ui/widgets/text_style.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace zelvar {

ResultStep::ResultStep(QWidget* parent)
    : QWidget(parent), m_panel(new ResultPanel(this)), m_phone(new QPushButton(this)),
      m_print(new QPushButton(this)), m_finish(new QPushButton(this)),
      m_notice(plainLabel(QString(), textStyles::body, this))
{
    setObjectName(QStringLiteral("resultStep"));
    m_layout = new QBoxLayout(QBoxLayout::LeftToRight, this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(px(16));
    m_panel->setCardButtonsShown(false);
    m_panel->setSavingAllowed(false);
    m_panel->setTapExplanations(true);
    m_layout->addWidget(m_panel, 1);
    m_buttons = new QBoxLayout(QBoxLayout::TopToBottom);
    m_buttons->setSpacing(px(16));
    m_phone->setObjectName(QStringLiteral("phoneButton"));
    m_print->setObjectName(QStringLiteral("printButton"));
    m_finish->setObjectName(QStringLiteral("finishButton"));
    m_phone->setDefault(true);
    m_buttons->addWidget(m_phone);
    m_buttons->addWidget(m_print);
    m_notice->setObjectName(QStringLiteral("printNotice"));
    m_notice->setWordWrap(true);
    m_notice->hide();
    m_buttons->addWidget(m_notice);
    // This stretch keeps the finish button apart from the others: at the bottom of the column in
    // landscape, at the far end of the row in portrait.
    m_buttons->addStretch(1);
    m_buttons->addWidget(m_finish);
    m_layout->addLayout(m_buttons);
    connect(m_phone, &QPushButton::clicked, this, &ResultStep::phoneCodeRequested);
    connect(m_print, &QPushButton::clicked, this, &ResultStep::printRequested);
    connect(m_finish, &QPushButton::clicked, this, &ResultStep::finishRequested);
    onLanguageChange(this, [this] {
        m_phone->setText(PhoneCode::buttonText());
        m_print->setText(tr("Drukuj"));
        m_finish->setText(tr("Zakończ"));
    });
}

void ResultStep::setPrintingAllowed(bool allowed)
{
    m_print->setVisible(allowed);
}

void ResultStep::setPrintNotice(const QString& notice)
{
    m_notice->setText(notice);
    // An empty notice is hidden, so it takes no room or spacing among the buttons.
    m_notice->setVisible(!notice.isEmpty());
}

void ResultStep::setLandscape(bool landscape)
{
    // The two directions are always opposite: buttons beside the panel run downwards, buttons
    // under it run across.
    m_layout->setDirection(landscape ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    m_buttons->setDirection(landscape ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
}

void ResultStep::holdHeader(QWidget* header)
{
    // Inserting the header also makes this step its parent, which StandFlow::placeHeader() reads
    // to tell where the header stands. A null header changes nothing here; the header leaves this
    // layout when it is given another parent.
    if (header)
        m_buttons->insertWidget(0, header);
}

void ResultStep::setResultReady(bool ready)
{
    // Finishing stays possible while the result is still awaited.
    m_phone->setEnabled(ready);
    m_print->setEnabled(ready);
}

} // namespace zelvar

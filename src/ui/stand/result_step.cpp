#include "result_step.h"

#include "choice_button.h"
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
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(px(12));
    m_panel->setCardButtonsShown(false);
    m_panel->setSavingAllowed(false);
    m_panel->setTapExplanations(true);
    layout->addWidget(m_panel, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(px(16));
    m_phone->setObjectName(QStringLiteral("phoneButton"));
    m_print->setObjectName(QStringLiteral("printButton"));
    m_finish->setObjectName(QStringLiteral("finishButton"));
    for (QPushButton* button : {m_phone, m_print, m_finish}) {
        button->setMinimumHeight(qMax(ChoiceButton::minimumHeight, px(48)));
        QFont font = button->font();
        font.setPixelSize(px(18));
        button->setFont(font);
    }
    m_phone->setDefault(true);
    buttons->addWidget(m_phone);
    buttons->addWidget(m_print);
    m_notice->setObjectName(QStringLiteral("printNotice"));
    m_notice->setWordWrap(true);
    m_notice->hide();
    buttons->addWidget(m_notice, 1);
    buttons->addStretch(0);
    buttons->addWidget(m_finish);
    layout->addLayout(buttons);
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
    m_notice->setVisible(!notice.isEmpty());
}

void ResultStep::setResultReady(bool ready)
{
    m_phone->setEnabled(ready);
    m_print->setEnabled(ready);
}

} // namespace zelvar

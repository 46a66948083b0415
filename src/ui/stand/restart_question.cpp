/*
 * Asks for confirmation in an overlay and closes on either answer. Only "yes" emits
 * restartConfirmed; the answers themselves are left to whoever receives that signal. Both buttons
 * hide the overlay and do not delete it, so the same object can be shown again.
 */
#include "restart_question.h"

#include "ui/widgets/metrics.h"
#include "ui/widgets/text_style.h"
#include "ui/widgets/translations.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace zelvar {

RestartQuestion::RestartQuestion(QWidget* parent) : Overlay(parent)
{
    setObjectName(QStringLiteral("restartConfirmation"));
    auto* layout = new QVBoxLayout(box());
    layout->setContentsMargins(px(32), px(32), px(32), px(32));
    layout->setSpacing(px(24));
    QLabel* question = plainLabel(QString(), {.pixelSize = 24, .weight = QFont::Bold}, box());
    question->setObjectName(QStringLiteral("restartQuestion"));
    question->setWordWrap(true);
    question->setAlignment(Qt::AlignCenter);
    layout->addWidget(question);
    auto* answers = new QHBoxLayout;
    answers->setSpacing(px(24));
    auto* no = new QPushButton(box());
    no->setObjectName(QStringLiteral("restartNo"));
    auto* yes = new QPushButton(box());
    yes->setObjectName(QStringLiteral("restartYes"));
    // "No" is created and added first, which puts it first in the row and in the tab order.
    for (QPushButton* button : {no, yes}) {
        button->setMinimumWidth(px(120));
        answers->addWidget(button);
    }
    no->setDefault(true);
    layout->addLayout(answers);
    connect(no, &QPushButton::clicked, this, &QWidget::hide);
    connect(yes, &QPushButton::clicked, this, [this] {
        // Hidden before the signal, so directly connected slots run with the question already
        // closed.
        hide();
        emit restartConfirmed();
    });
    // The pointers are captured by value because the local variables end with the constructor,
    // while the widgets live on under box().
    onLanguageChange(this, [question, yes, no] {
        question->setText(tieShortWords(tr("Zacząć od nowa? Twoje odpowiedzi znikną."), currentLanguage()));
        yes->setText(tr("Tak, od nowa"));
        no->setText(tr("Nie"));
    });
}

} // namespace zelvar

/*
 * Puts the card's three buttons and the printing notice in one widget, and wires them both ways to
 * CardActions: clicks go out to its methods, its signals come back to showNotice() and offer().
 * The child widgets are made once and live as long as this one; setShape() replaces only the
 * layout and the order around them. What is visible is settled by offer(), what is enabled by
 * follow(). The constructor calls offer() but not follow(), so the owner has to call follow()
 * itself, at first and whenever the card may have come or gone.
 */
#include "card_buttons.h"

#include "card_actions.h"
#include "phone_code.h"
#include "ui/widgets/announcer.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/metrics.h"
#include "ui/widgets/text_style.h"
#include "ui/widgets/translations.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace zelvar {

CardButtons::CardButtons(CardActions& actions, Shape shape, QWidget* parent)
    : QWidget(parent), m_actions(actions), m_phone(new QPushButton(this)), m_print(new QPushButton(this)),
      m_save(new QPushButton(this)),
      m_notice(plainLabel(QString(), textStyles::body.in(colors::black54), this)),
      m_announcer(new Announcer(this)), m_shape(shape)
{
    setObjectName(QStringLiteral("cardButtons"));
    m_phone->setObjectName(QStringLiteral("phoneButton"));
    m_print->setObjectName(QStringLiteral("printButton"));
    m_save->setObjectName(QStringLiteral("saveButton"));
    m_notice->setObjectName(QStringLiteral("printNotice"));
    m_notice->setWordWrap(true);
    // Hidden explicitly, so that showing the parent does not bring up an empty label; showNotice()
    // brings it back.
    m_notice->hide();
    connect(m_phone, &QPushButton::clicked, &actions, &CardActions::showPhoneCode);
    connect(m_print, &QPushButton::clicked, &actions, &CardActions::print);
    connect(m_save, &QPushButton::clicked, &actions, &CardActions::save);
    connect(&actions, &CardActions::printNotice, this, &CardButtons::showNotice);
    connect(&actions, &CardActions::offerChanged, this, &CardButtons::offer);
    // The buttons are made without words, and this callback is the one place that gives them any.
    onLanguageChange(this, [this] {
        m_phone->setText(PhoneCode::buttonText());
        m_print->setText(tr("Drukuj"));
        m_save->setText(CardActions::saveText());
    });
    setShape(shape);
    offer();
}

void CardButtons::setShape(Shape shape)
{
    // A new widget has no layout yet, so the constructor's call gets through although m_shape
    // already equals the shape asked for.
    if (shape == m_shape && layout())
        return;
    m_shape = shape;
    // A widget holds one layout at a time, so the old one must go before the next is made on it.
    // Deleting it takes the nested lines along but leaves the buttons alone, as they are children
    // of this widget.
    delete layout();
    // The reading order is the order of the eye, whichever the shape.
    switch (shape) {
    case Shape::twoLines: {
        auto* lines = new QVBoxLayout(this);
        lines->setContentsMargins(0, px(16), 0, 0);
        lines->setSpacing(px(8));
        auto* first = new QHBoxLayout;
        first->setSpacing(px(8));
        first->addWidget(m_print);
        first->addWidget(m_save);
        first->addWidget(m_notice, 1);
        // While the notice is hidden its stretch does not count, and this spacer takes the spare
        // width instead, keeping the buttons at their own size.
        first->addStretch(0);
        lines->addLayout(first);
        auto* second = new QHBoxLayout;
        second->addWidget(m_phone);
        second->addStretch(1);
        lines->addLayout(second);
        break;
    }
    case Shape::column:
    case Shape::row: {
        auto* line =
            new QBoxLayout(shape == Shape::column ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(px(16));
        line->addWidget(m_phone);
        line->addWidget(m_print);
        line->addWidget(m_save);
        // In a row the notice takes the width left over; in a column the same stretch would act on
        // its height.
        line->addWidget(m_notice, shape == Shape::row ? 1 : 0);
        break;
    }
    }
    // The largest, where it leads: one press of Enter takes the result to the phone.
    m_phone->setDefault(shape != Shape::twoLines);
    // Tab and a screen reader follow the eye: raising a widget moves it to the end of its
    // parent's children, which is the order the accessibility tree lists them in.
    const QList<QWidget*> order = shape == Shape::twoLines
                                      ? QList<QWidget*>{m_print, m_save, m_notice, m_phone}
                                      : QList<QWidget*>{m_phone, m_print, m_save, m_notice};
    QWidget* previous = nullptr;
    for (QWidget* widget : order) {
        widget->raise();
        // The notice is raised with the others, to be read in its place, but stays out of the tab
        // chain. For twoLines, Tab therefore goes from print to save to phone.
        if (widget == m_notice)
            continue;
        if (previous)
            setTabOrder(previous, widget);
        previous = widget;
    }
}

void CardButtons::offer()
{
    m_print->setVisible(m_actions.offersPrinting());
    m_save->setVisible(m_actions.offersSaving());
}

void CardButtons::follow()
{
    const bool ready = m_actions.hasCard();
    m_phone->setEnabled(ready);
    m_print->setEnabled(ready);
    m_save->setEnabled(ready);
}

void CardButtons::showNotice(const QString& notice)
{
    // The same words again are neither shown nor announced twice.
    if (notice == m_notice->text())
        return;
    m_notice->setText(notice);
    m_notice->setVisible(!notice.isEmpty());
    m_announcer->announce(notice);
}

QString CardButtons::printNotice() const
{
    return m_notice->text();
}

} // namespace zelvar

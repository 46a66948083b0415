#include "answer_field.h"

#include "text_style.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace zelvar {

AnswerField::AnswerField(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignCenter);
    setProperty("fieldKind", QStringLiteral("answer"));
    // The style sheet draws the field from these roles.
    QPalette colours = palette();
    colours.setColor(QPalette::Base, colors::green50);
    colours.setColor(QPalette::Mid, colors::green400);
    colours.setColor(QPalette::Dark, colors::green700);
    setPalette(colours);
}

void AnswerField::setHint(const QString& hint)
{
    if (m_hint == hint)
        return;
    m_hint = hint;
    update();
}

void AnswerField::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (!text().isEmpty() || m_hint.isEmpty())
        return;
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &option, this).adjusted(2, 0, -2, 0);
    QPainter painter(this);
    QFont font = this->font();
    font.setPixelSize(textStyles::smallNote.pixelSize);
    font.setItalic(true);
    painter.setFont(font);
    painter.setPen(textStyles::smallNote.color);
    painter.drawText(area, Qt::AlignCenter, painter.fontMetrics().elidedText(m_hint, Qt::ElideRight, area.width()));
}

} // namespace zelvar

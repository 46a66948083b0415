/*
 * Lays out one tile of the result: a value box of fixed size with a wrapping caption to its right,
 * and a tip bubble attached to the tile. The texts live only in the two labels, so the getters
 * read them back from there.
 */
#include "result_cell.h"

#include "ui/widgets/colors.h"
#include "ui/widgets/text_style.h"
#include "ui/widgets/tip_bubble.h"

#include <QBoxLayout>
#include <QLabel>

namespace zelvar {

ResultCell::ResultCell(const QString& label, const QString& explanation, bool highlighted, QWidget* parent)
    : QFrame(parent),
      m_value(plainLabel(QString(), {highlighted ? 20 : 18, QFont::Bold, colors::brown900}, this)),
      m_label(plainLabel(label, {13, QFont::Bold}, this)), m_tip(new TipBubble(this, explanation))
{
    setCursor(Qt::PointingHandCursor);
    m_value->setObjectName(QStringLiteral("tileValue"));
    // A style sheet can select on this property, so highlighting is not limited to the larger
    // font, 20 instead of 18.
    m_value->setProperty("highlighted", highlighted);
    m_value->setAttribute(Qt::WA_StyledBackground);
    m_value->setAlignment(Qt::AlignCenter);
    // A longer value does not widen the box.
    m_value->setFixedSize(64, 56);
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label->setContentsMargins(0, 6, 0, 0);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(m_value, 0, Qt::AlignTop);
    layout->addWidget(m_label, 1);
}

void ResultCell::setValue(const QString& value)
{
    m_value->setText(value);
}

QString ResultCell::value() const
{
    return m_value->text();
}

QString ResultCell::label() const
{
    return m_label->text();
}

} // namespace zelvar

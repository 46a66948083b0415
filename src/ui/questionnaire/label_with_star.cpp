#include "label_with_star.h"

#include "ui/widgets/colors.h"
#include "ui/widgets/material_icon.h"
#include "ui/widgets/metrics.h"
#include "ui/widgets/text_style.h"

#include <QHBoxLayout>

namespace zelvar {

LabelWithStar::LabelWithStar(const QString& label, bool required, QWidget* parent) : QLabel(parent)
{
    applyTextStyle(this, textStyles::label);
    // The star is for the eye; a screen reader hears "pole wymagane" from the field itself.
    setAccessibleName(label);
    if (!required) {
        setTextFormat(Qt::PlainText);
        setText(label);
        return;
    }
    setTextFormat(Qt::RichText);
    setText(QStringLiteral("%1<span style=\"color:%2\"> *</span>")
                .arg(label.toHtmlEscaped(), colors::red700.name()));
}

LabelLine::LabelLine(const QString& icon, const QString& label, bool required, QWidget* parent)
    : QWidget(parent), m_label(new LabelWithStar(label, required, this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(px(8));
    layout->addWidget(new IconView(icon, 20, colors::grey700, this));
    layout->addWidget(m_label);
    layout->addStretch(1);
}

} // namespace zelvar

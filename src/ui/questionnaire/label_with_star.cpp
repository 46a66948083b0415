#include "label_with_star.h"

#include "ui/widgets/colors.h"
#include "ui/widgets/material_icon.h"
#include "ui/widgets/text_style.h"

#include <QHBoxLayout>

namespace zelvar {

LabelWithStar::LabelWithStar(const QString& label, bool required, QWidget* parent) : QLabel(parent)
{
    applyTextStyle(this, {14, QFont::Medium, colors::black87});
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
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(new IconView(icon, 20, colors::grey700, this));
    layout->addWidget(new LabelWithStar(label, required, this));
    layout->addStretch(1);
}

} // namespace zelvar

#include "label_with_star.h"

#include "ui/widgets/colors.h"
#include "ui/widgets/material_icon.h"
#include "ui/widgets/metrics.h"
#include "ui/widgets/text_style.h"

#include <QHBoxLayout>

namespace zelvar {

LabelWithStar::LabelWithStar(const QString& label, bool required, QWidget* parent)
    : QLabel(parent), m_required(required)
{
    applyTextStyle(this, textStyles::label);
    // A label longer than the column beside its answer takes a second line rather than being cut
    // ("Фізична активність").
    setWordWrap(true);
    setLabel(label);
}

void LabelWithStar::setLabel(const QString& label)
{
    // The star is for the eye; a screen reader hears "pole wymagane" from the field itself.
    setAccessibleName(label);
    // Every label goes through the same text layout, with its star or without, so that two
    // labels side by side are equally tall in any font (a plain one was 3 pixels shorter with
    // Windows' fonts). The label is escaped: nothing in it is read as markup.
    setTextFormat(Qt::RichText);
    const QString star = m_required
                             ? QStringLiteral("<span style=\"color:%1\"> *</span>").arg(colors::red700.name())
                             : QString();
    setText(label.toHtmlEscaped() + star);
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

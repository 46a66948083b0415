#include "legend_entry.h"

#include "ui/widgets/text_style.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace zelvar {

namespace {

class LegendEntryAccessible : public QAccessibleWidget
{
public:
    explicit LegendEntryAccessible(LegendEntry* entry) : QAccessibleWidget(entry, QAccessible::ListItem) {}

    [[nodiscard]] QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<const LegendEntry*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }

    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectable = true;
        state.selected = static_cast<const LegendEntry*>(widget())->isChosen();
        return state;
    }
};

QAccessibleInterface* legendInterface(const QString& className, QObject* object)
{
    if (className == u"zelvar::LegendEntry" && object && object->isWidgetType())
        return new LegendEntryAccessible(static_cast<LegendEntry*>(object));
    return nullptr;
}

} // namespace

LegendEntry::LegendEntry(const QString& text, QWidget* parent) : QLabel(parent)
{
    static const bool registered = [] {
        QAccessible::installFactory(legendInterface);
        return true;
    }();
    Q_UNUSED(registered);
    setTextFormat(Qt::PlainText);
    setText(text);
    applyTextStyle(this, textStyles::legend);
}

void LegendEntry::setChosen(bool chosen)
{
    if (m_chosen == chosen)
        return;
    m_chosen = chosen;
    applyTextStyle(this, chosen ? textStyles::legendChosen : textStyles::legend);
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace zelvar

/*
 * Shows a legend entry whose chosen state appears both in its text style and, through an
 * accessible interface of its own, as a selected list item.
 */
#include "legend_entry.h"

#include "ui/widgets/accessible_factory.h"
#include "ui/widgets/text_style.h"

namespace zelvar {

namespace {

class LegendEntryAccessible : public QAccessibleWidget
{
public:
    explicit LegendEntryAccessible(LegendEntry* entry) : QAccessibleWidget(entry, QAccessible::ListItem) {}

    [[nodiscard]] QString text(QAccessible::Text kind) const override
    {
        // Read from the label on each query, so the name follows a later setText().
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

} // namespace

LegendEntry::LegendEntry(const QString& text, QWidget* parent) : QLabel(parent)
{
    installAccessibleInterface<LegendEntry, LegendEntryAccessible>();
    setTextFormat(Qt::PlainText);
    setText(text);
    applyTextStyle(this, textStyles::legend);
}

void LegendEntry::setChosen(bool chosen)
{
    if (m_chosen == chosen)
        return;
    // Set before the event goes out, because a screen reader answering it asks state(), which
    // reads this flag.
    m_chosen = chosen;
    applyTextStyle(this, chosen ? textStyles::legendChosen : textStyles::legend);
    QAccessible::State changed;
    // Marks which state changed, not its new value, so it is true for unchoosing as well.
    changed.selected = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace zelvar

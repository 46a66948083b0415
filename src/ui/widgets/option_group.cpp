#include "option_group.h"

#include "accessible_factory.h"
#include "flow_layout.h"
#include "metrics.h"
#include "option_button.h"

namespace zelvar {

OptionGroup::OptionGroup(const QString& name, int spacing, int lineSpacing, QWidget* parent)
    : QWidget(parent),
      m_layout(new FlowLayout(px(spacing), qMax(px(lineSpacing), metrics::isEnlarged() ? 8 : 0), this))
{
    // A named group is what a screen reader announces before the option it enters.
    installAccessibleInterface<OptionGroup, AccessibleWithRole<QAccessible::Grouping>>();
    setAccessibleName(name);
}

OptionButton* OptionGroup::addOption(const QString& text, const QString& objectName,
                                     std::function<void()> onChosen)
{
    auto* option = new OptionButton(text, this);
    option->setObjectName(objectName);
    connect(option, &OptionButton::clicked, this, std::move(onChosen));
    m_layout->addWidget(option);
    m_options.append(option);
    updateTabStop();
    return option;
}

void OptionGroup::setChosen(int index)
{
    if (index == m_chosen)
        return;
    m_chosen = index;
    if (index >= 0 && index < m_options.size()) {
        m_options[index]->setChecked(true); // auto-exclusive: the others follow
    } else {
        // A checked auto-exclusive button refuses to be unchecked on its own.
        for (OptionButton* option : std::as_const(m_options)) {
            option->setAutoExclusive(false);
            option->setChecked(false);
            option->setAutoExclusive(true);
        }
    }
    updateTabStop();
}

void OptionGroup::setStacked(bool stacked)
{
    m_layout->setStacked(stacked);
}

void OptionGroup::setKeyboardReachable(bool reachable)
{
    m_reachable = reachable;
    updateTabStop();
}

// One Tab stop per question: the chosen option, or the first while none is chosen. The others
// are still reached with the arrow keys, and by a click.
void OptionGroup::updateTabStop()
{
    const int stop = m_chosen >= 0 ? m_chosen : 0;
    for (int i = 0; i < m_options.size(); ++i) {
        const Qt::FocusPolicy policy = !m_reachable ? Qt::NoFocus
                                       : i == stop  ? Qt::StrongFocus
                                                    : Qt::ClickFocus;
        m_options[i]->setFocusPolicy(policy);
    }
}

} // namespace zelvar

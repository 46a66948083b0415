/*
 * Fills a row with one checkable button per entry of allLanguages and turns a click into
 * languageChosen, leaving the switch itself to whoever listens. The constructor stores the buttons
 * in m_buttons in the order of allLanguages, and follow() relies on that shared index to mark the
 * current language.
 */
#include "language_switch.h"

#include "metrics.h"
#include "translations.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QToolButton>

namespace zelvar {

LanguageSwitch::LanguageSwitch(QWidget* parent) : AccessibleGroup(parent)
{
    setObjectName(QStringLiteral("languageSwitch"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(px(2));
    // Exclusive by default, so a click moves the mark at once, before the language has changed.
    auto* group = new QButtonGroup(this);
    // A finger's size at a stand, as the bar's other buttons.
    const int side = metrics::isEnlarged() ? metrics::touchTarget : 40;
    for (std::size_t i = 0; i < allLanguages.size(); ++i) {
        const Language language = allLanguages[i];
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("language_") + languageCode(language));
        button->setText(languageCaption(language));
        // Each name in its own language: a visitor who reads only that one still finds it.
        button->setAccessibleName(languageName(language));
        button->setToolTip(languageName(language));
        button->setProperty(spokenInProperty, languageCode(language));
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setMinimumSize(side, side);
        group->addButton(button);
        layout->addWidget(button);
        m_buttons[i] = button;
        connect(button, &QToolButton::clicked, this, [this, language] { emit languageChosen(language); });
    }
    // Registered after the loop because follow() dereferences every entry of m_buttons, null until
    // then.
    onLanguageChange(this, [this] { follow(); });
}

void LanguageSwitch::setButtonSide(int side)
{
    for (QAbstractButton* button : m_buttons)
        button->setMinimumSize(side, side);
}

void LanguageSwitch::follow()
{
    setAccessibleName(tr("Język"));
    // The group ignores unchecking its checked button: going from index 0 to 2, the false for 0
    // does nothing, and the true for 2 clears it.
    for (std::size_t i = 0; i < allLanguages.size(); ++i)
        m_buttons[i]->setChecked(allLanguages[i] == currentLanguage());
}

} // namespace zelvar

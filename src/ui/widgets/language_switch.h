#pragma once

#include "accessible_group.h"
#include "settings/language.h"

#include <QWidget>

class QAbstractButton;

namespace zelvar {

// Three buttons, "PL", "EN", "УКР", each named in its own language for a screen reader; the one
// of the language on screen is checked. A choice is reported, not made here.
class LanguageSwitch : public AccessibleGroup
{
    Q_OBJECT

public:
    explicit LanguageSwitch(QWidget* parent = nullptr);

    // The side of each button, where a screen wants them larger than its bar's.
    void setButtonSide(int side);

signals:
    void languageChosen(zelvar::Language language);

private:
    void follow();

    std::array<QAbstractButton*, allLanguages.size()> m_buttons = {};
};

} // namespace zelvar

#pragma once

#include "settings/language.h"

#include <QWidget>

class QBoxLayout;
class QPushButton;

namespace zelvar {

// The button, on the start screen and on every step, that switches large text on a strong
// contrast: checkable, named in the language on screen (on the start screen in all three, the
// screen's first), and taking no focus from a tap (the cursor stays in the field the keys type
// into; Tab still reaches it).
[[nodiscard]] QPushButton* makeLargeTextButton(const QString& objectName, QWidget* parent,
                                               bool everyLanguage = false);

// What a visitor walking up to the stand sees: the title, what they get in one sentence, and the
// three languages as large buttons, each named in its own language. One tap starts in it.
class StartPage : public QWidget
{
    Q_OBJECT

public:
    explicit StartPage(QWidget* parent = nullptr);

    // The languages side by side on a landscape screen, one under the other on a portrait one.
    void setLandscape(bool landscape);
    // With speech on its speaker button has nothing left to do: the bar that says so takes its
    // room, and the page still fits.
    void setSpeechOn(bool on);
    // Its large-text button as the look is.
    void showLargeText(bool large);
    [[nodiscard]] QPushButton* largeTextButton() const { return m_largeText; }

signals:
    void languageChosen(zelvar::Language language);
    // The speaker button: the stand speaks from now on.
    void speechRequested();
    void largeTextToggled(bool large);

private:
    QBoxLayout* m_languages;
    QWidget* m_speech;
    QPushButton* m_largeText;
};

} // namespace zelvar

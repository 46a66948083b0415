#pragma once

#include "settings/display_mode.h"

#include <functional>
#include <QFrame>

class QLabel;

namespace zelvar {

class OptionButton;

// One display mode in the settings list: a radio mark, a title and a two-line description.
// A click or Space anywhere on it chooses the mode. A screen reader meets one radio button,
// named by the title and described by the description.
class ModeEntry : public QFrame
{
    Q_OBJECT

public:
    ModeEntry(DisplayMode mode, const QString& title, const QString& description,
              std::function<void(DisplayMode)> onChosen, QWidget* parent = nullptr);

    // The arrow keys step to the entry before (-1) or after (+1); the list decides what that is.
    void setOnStep(std::function<void(int)> onStep) { m_onStep = std::move(onStep); }

    [[nodiscard]] DisplayMode mode() const { return m_mode; }
    void setTexts(const QString& title, const QString& description);
    void setSelected(bool selected);
    [[nodiscard]] bool isSelected() const;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    DisplayMode m_mode;
    std::function<void(DisplayMode)> m_onChosen;
    std::function<void(int)> m_onStep;
    OptionButton* m_mark;
    QLabel* m_title = nullptr;
    QLabel* m_subtitle = nullptr;
};

} // namespace zelvar

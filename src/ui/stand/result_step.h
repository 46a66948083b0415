#pragma once

#include <QWidget>

class QBoxLayout;
class QPushButton;

namespace zelvar {

class CardActions;
class CardButtons;
class ResultPanel;

// The last step: the result as the panel shows it (the age of health the largest text on the
// screen, the other figures, what shapes them and both lists), then what to do with it: take it
// home on a phone, print it where there is a printer, or finish.
class ResultStep : public QWidget
{
    Q_OBJECT

public:
    ResultStep(CardActions& card, QWidget* parent = nullptr);

    [[nodiscard]] ResultPanel* panel() const { return m_panel; }
    [[nodiscard]] CardButtons* cardButtons() const { return m_cardButtons; }
    // The buttons beside the result on a landscape screen, under it on a portrait one, in a row;
    // in large text above it there, one under another, each with the whole width for its words.
    void arrange(bool landscape, bool large);
    // A landscape screen gives the result the whole height: what heads the other steps (the way
    // back, the progress, the languages) stands at the top of the buttons' column instead.
    void holdHeader(QWidget* header);

signals:
    void finishRequested();

private:
    ResultPanel* m_panel;
    CardButtons* m_cardButtons;
    QPushButton* m_finish;
    QBoxLayout* m_layout;
    QBoxLayout* m_buttons;
};

} // namespace zelvar

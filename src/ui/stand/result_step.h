#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

class QBoxLayout;

namespace zelvar {

class ResultPanel;

// The last step: the result as the panel shows it (the age of health the largest text on the
// screen, the other figures, what shapes them and both lists), then what to do with it: take it
// home on a phone, print it where there is a printer, or finish.
class ResultStep : public QWidget
{
    Q_OBJECT

public:
    explicit ResultStep(QWidget* parent = nullptr);

    [[nodiscard]] ResultPanel* panel() const { return m_panel; }
    void setPrintingAllowed(bool allowed);
    void setPrintNotice(const QString& notice);
    // Whether there is a result to take home yet (a remote one may still be on its way).
    void setResultReady(bool ready);
    // On a landscape screen the buttons stand in a column beside the result, which then has the
    // whole height; on a portrait one in a row under it.
    void setLandscape(bool landscape);
    // A landscape screen gives the result the whole height: what heads the other steps (the way
    // back, the progress, the languages) stands at the top of the buttons' column instead. Null
    // gives it back.
    void holdHeader(QWidget* header);

signals:
    void phoneCodeRequested();
    void printRequested();
    void finishRequested();

private:
    ResultPanel* m_panel;
    QPushButton* m_phone;
    QPushButton* m_print;
    QPushButton* m_finish;
    QLabel* m_notice;
    QBoxLayout* m_layout;
    QBoxLayout* m_buttons;
};

} // namespace zelvar

#pragma once

#include "ui/widgets/overlay.h"

#include <QStringList>
#include <QTimer>

class QLabel;
class QPushButton;

namespace zelvar {

class Announcer;
class IconView;

// What comes before the application forgets its visitor. On a desktop, a calm strip over the top
// of the window: how many seconds are left, and a button to stay; the page does not move. At a
// stand, a question in the middle of the screen, where the visitor looks: "Czy nadal tu jesteś?",
// a large "Tak" and the countdown.
class IdleBanner : public Overlay
{
    Q_OBJECT

public:
    explicit IdleBanner(QWidget* parent = nullptr);

    // The stand's question in the middle of the screen, or the desktop's strip.
    void setPrompt(bool prompt);
    [[nodiscard]] bool isPrompt() const { return m_prompt; }
    void showCountdown(int secondsLeft);
    [[nodiscard]] QString text() const;
    // What a visitor who cannot see hears of the prompt: the question, the seconds left, and what
    // keeps them.
    [[nodiscard]] QStringList spokenPrompt(int secondsLeft) const;
    // The visitor is back. The strip goes at once; the prompt once the touch or key that said so
    // has ended, which it keeps from whatever lies beneath.
    void dismiss();

signals:
    void continueRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    [[nodiscard]] QString countdownText() const { return countdownText(m_secondsLeft); }
    [[nodiscard]] QString countdownText(int secondsLeft) const;
    void reword();
    void fitToParent() override;

    QLabel* m_question;
    QLabel* m_text;
    IconView* m_icon;
    QPushButton* m_stay;
    int m_secondsLeft = -1;
    bool m_prompt = false;
    // Dismissed, waiting for the gesture that dismissed it to end.
    bool m_closing = false;
    Announcer* m_announcer;
    QTimer* m_afterPointer;
};

} // namespace zelvar

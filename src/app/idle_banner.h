#pragma once

#include <QWidget>

class QLabel;

namespace zelvar {

class Announcer;

// The calm notice over the top of the window before a stand forgets its visitor: how many
// seconds are left, and a button to stay. It floats over the page, which does not move.
class IdleBanner : public QWidget
{
    Q_OBJECT

public:
    explicit IdleBanner(QWidget* parent = nullptr);

    void showCountdown(int secondsLeft);
    [[nodiscard]] QString text() const;

signals:
    void continueRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] QString countdownText() const;
    void fitToParent();

    QLabel* m_text;
    int m_secondsLeft = -1;
    Announcer* m_announcer;
};

} // namespace zelvar

#pragma once

#include <QWidget>

class QLabel;

namespace zelvar {

class Announcer;

// The calm notice at the top of the window before a stand forgets its visitor: how many seconds
// are left, and a button to stay.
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

private:
    QLabel* m_text;
    Announcer* m_announcer;
};

} // namespace zelvar

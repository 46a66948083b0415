#pragma once

#include <QWidget>

namespace zelvar {

// Says a change out loud to a screen reader, politely: an invisible-to-the-eye notification
// object whose name is the message. Qt 6.4 has no announcement event, so a new message
// renames it and shows it anew, which screen readers present as a notification.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent = nullptr);

    void announce(const QString& message);

    [[nodiscard]] QSize sizeHint() const override { return {0, 0}; }

signals:
    // Each message as it is said.
    void announced(const QString& message);

private:
    QString m_message;
};

} // namespace zelvar

#pragma once

#include <QObject>
#include <QUrl>

namespace zelvar {

// At a stand no link may open a browser, a file manager or any other program: while active,
// every address handed to QDesktopServices ends here instead of with the system's opener.
class LinkGuard : public QObject
{
    Q_OBJECT

public:
    explicit LinkGuard(QObject* parent = nullptr);
    ~LinkGuard() override;

    void setActive(bool active);
    [[nodiscard]] bool isActive() const { return m_active; }
    [[nodiscard]] int stoppedCount() const { return m_stopped; }

public slots:
    void stop(const QUrl& url);

private:
    bool m_active = false;
    int m_stopped = 0;
};

} // namespace zelvar

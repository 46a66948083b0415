#pragma once

#include <cstdio>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QTimer>
#include <QWidget>

// Reports, on standard output, the moment a window has painted its first frame together with
// the process's resident memory then, and quits. The caller times the whole run from outside.
class FirstFrameProbe : public QObject
{
public:
    explicit FirstFrameProbe(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // Once the paint has been handled and flushed.
            QTimer::singleShot(0, this, [] {
                std::printf("first-frame rss_kb=%ld\n", residentKilobytes());
                std::fflush(stdout);
                // exit(), not quit(): a stand refuses to close its window, and quit() would ask it to.
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    static long residentKilobytes()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').first().toLong();
        }
        return -1;
    }

    bool m_seen = false;
};

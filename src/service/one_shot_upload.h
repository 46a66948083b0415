#pragma once

#include <QByteArray>
#include <QIODevice>

namespace zelvar {

// A request body that can be read once and never rewound. Qt's HTTP layer sends a request
// again when its connection closes before the first byte of a reply, but only if it can rewind
// the body: with this one it cannot, so one exchange puts exactly one request on the wire.
class OneShotUpload : public QIODevice
{
    Q_OBJECT

public:
    OneShotUpload(QByteArray data, QObject* parent);

    [[nodiscard]] bool isSequential() const override { return true; }
    [[nodiscard]] qint64 bytesAvailable() const override;
    [[nodiscard]] qint64 size() const override { return m_data.size(); }
    [[nodiscard]] bool atEnd() const override;
    // Never: this is what keeps Qt from sending the request a second time.
    bool reset() override { return false; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_data;
    qint64 m_position = 0;
};

} // namespace zelvar

/*
 * Hands out a byte array front to back through QIODevice, with m_position marking how much has
 * been read.
 */
#include "one_shot_upload.h"

#include <cstring>

namespace zelvar {

OneShotUpload::OneShotUpload(QByteArray data, QObject* parent) : QIODevice(parent), m_data(std::move(data))
{
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 OneShotUpload::bytesAvailable() const
{
    return m_data.size() - m_position + QIODevice::bytesAvailable();
}

bool OneShotUpload::atEnd() const
{
    return m_position >= m_data.size() && QIODevice::bytesAvailable() == 0;
}

qint64 OneShotUpload::readData(char* data, qint64 maxSize)
{
    const qint64 count = qMin(maxSize, m_data.size() - m_position);
    // Once everything is read, -1 tells QIODevice the data is over; 0 means only that a
    // zero-length read got nothing.
    if (count <= 0)
        return m_position >= m_data.size() ? -1 : 0;
    std::memcpy(data, m_data.constData() + m_position, static_cast<std::size_t>(count));
    m_position += count;
    return count;
}

} // namespace zelvar

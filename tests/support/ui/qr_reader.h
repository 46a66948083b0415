#pragma once

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

namespace zelvar {

// Whether zbarimg (zbar-tools) is here to read codes off the screen as a phone would.
inline bool canReadQrCodes()
{
    return !QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty();
}

// The text of the QR code in the image, read by zbarimg; empty when there is none it can read.
// Read as a phone's reader does, in the character set the code declares (or guesses): a code that
// does not say it is UTF-8 comes back with its Polish and Cyrillic letters garbled.
// Handed over as an uncompressed grey image: zbar reads only the brightness, and compressing a
// whole screen into a PNG took longer than reading the code off it.
inline QString readQrCode(const QImage& image)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("screen.pgm"));
    if (!image.convertToFormat(QImage::Format_Grayscale8).save(path, "PGM"))
        return {};
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), path});
    zbar.waitForFinished(20000);
    QString text = QString::fromUtf8(zbar.readAllStandardOutput());
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

} // namespace zelvar

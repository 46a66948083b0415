#include "qr_code.h"

#include <memory>
#include <qrencode.h>

namespace zelvar {

namespace {

// The ECI designator of UTF-8. Without it a reader guesses the bytes' character set, and zbar,
// with the phone readers built on it, guessed Shift-JIS: "Możliwy" came out as "Moﾅｼliwy".
constexpr unsigned int utf8Designator = 26;

using Code = std::unique_ptr<QRcode, decltype(&QRcode_free)>;

// The smallest code for the bytes at this level, saying that they are UTF-8.
Code encodeUtf8(const QByteArray& bytes, QRecLevel level)
{
    const std::unique_ptr<QRinput, decltype(&QRinput_free)> input(QRinput_new2(0, level), &QRinput_free);
    if (!input || QRinput_appendECIheader(input.get(), utf8Designator) != 0 ||
        QRinput_append(input.get(), QR_MODE_8, static_cast<int>(bytes.size()),
                       reinterpret_cast<const unsigned char*>(bytes.constData())) != 0)
        return {nullptr, &QRcode_free};
    return {QRcode_encodeInput(input.get()), &QRcode_free};
}

} // namespace

std::optional<QImage> qrCodeImage(const QString& text, int maxVersion)
{
    const QByteArray bytes = text.toUtf8();
    if (bytes.isEmpty() || bytes.size() > maxQrCodeBytes)
        return std::nullopt;
    Code code = encodeUtf8(bytes, QR_ECLEVEL_M);
    if (code && code->version > maxVersion)
        code = encodeUtf8(bytes, QR_ECLEVEL_L);
    if (!code || code->version > maxVersion)
        return std::nullopt;
    const int modules = code->width;
    const int side = modules + 2 * qrQuietZone;
    QImage image(side, side, QImage::Format_Mono);
    image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    image.fill(0);
    for (int y = 0; y < modules; ++y) {
        for (int x = 0; x < modules; ++x) {
            // The lowest bit of each byte says whether the module is dark.
            if (code->data[y * modules + x] & 1)
                image.setPixel(x + qrQuietZone, y + qrQuietZone, 1);
        }
    }
    return image;
}

int qrCodeVersion(const QImage& code)
{
    return (code.width() - 2 * qrQuietZone - 17) / 4;
}

} // namespace zelvar

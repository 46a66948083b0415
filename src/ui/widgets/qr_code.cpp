#include "qr_code.h"

#include <memory>
#include <qrencode.h>

namespace zelvar {

std::optional<QImage> qrCodeImage(const QString& text, int maxVersion)
{
    const QByteArray bytes = text.toUtf8();
    if (bytes.isEmpty() || bytes.size() > maxQrCodeBytes)
        return std::nullopt;
    using Code = std::unique_ptr<QRcode, decltype(&QRcode_free)>;
    Code code(QRcode_encodeString8bit(bytes.constData(), 0, QR_ECLEVEL_M), &QRcode_free);
    if (code && code->version > maxVersion)
        code = Code(QRcode_encodeString8bit(bytes.constData(), 0, QR_ECLEVEL_L), &QRcode_free);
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

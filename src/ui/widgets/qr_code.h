#pragma once

#include <optional>
#include <QImage>
#include <QString>

namespace zelvar {

// A QR code of the text (UTF-8, error correction M, the smallest version that holds it): one
// pixel a module, black on white, with the quiet zone of four modules that readers need around
// it. Nothing when the text does not fit in a code a phone can read.
[[nodiscard]] std::optional<QImage> qrCodeImage(const QString& text);

// The most a code carries here: a version 25 code at level M holds 997 bytes, still read by a
// phone's camera from a screen.
inline constexpr qsizetype maxQrCodeBytes = 997;
inline constexpr int qrQuietZone = 4;

} // namespace zelvar

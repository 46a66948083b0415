#pragma once

#include <optional>
#include <QImage>
#include <QString>

namespace zelvar {

// A QR code of the text (UTF-8, the smallest version that holds it, error correction M, or L
// when only L keeps it within maxVersion): one pixel a module, black on white, with the quiet
// zone of four modules that readers need around it. Nothing when the text does not fit.
[[nodiscard]] std::optional<QImage> qrCodeImage(const QString& text, int maxVersion = 25);

// The version of a code qrCodeImage made, from its size: 17 + 4 × version modules.
[[nodiscard]] int qrCodeVersion(const QImage& code);

// The most a code carries here: a version 25 code at level M holds 997 bytes, still read by a
// phone's camera from a screen.
inline constexpr qsizetype maxQrCodeBytes = 997;
// The largest code a phone reads from a step away, its modules drawn at six pixels or more.
inline constexpr int readableQrVersion = 10;
inline constexpr int qrQuietZone = 4;

} // namespace zelvar

#pragma once

#include "network.h"

#include <optional>
#include <QList>
#include <QSslCertificate>
#include <QString>

class QNetworkRequest;

namespace zelvar {

// The certificates a stand trusts for its services beyond the system's: an organiser's own
// authority, given once at start (through the network library, `Network::trustFile`). Qt's
// OpenSSL backend reads neither SSL_CERT_FILE nor SSL_CERT_DIR, so they go onto each request's
// configuration.
class ServiceTrust
{
public:
    static constexpr qint64 maxFileBytes = maxCertificateFileBytes;

    // The PEM certificates of the file, or why not (in Polish, for the staff's log).
    [[nodiscard]] static std::optional<QList<QSslCertificate>> readFile(const QString& path, QString* error);
    // From now on every request of the application's services trusts these as well as the system's.
    static void trust(const QList<QSslCertificate>& certificates);
    // Puts that trust onto a request; nothing when none was given.
    static void apply(QNetworkRequest& request);
};

} // namespace zelvar

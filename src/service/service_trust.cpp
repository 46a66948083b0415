/*
 * Keeps one TLS configuration for the whole process, unset until trust() fills it, and copies it
 * onto each request given to apply(). readFile() turns a PEM file into the certificates that
 * trust() takes.
 */
#include "service_trust.h"

#include <algorithm>
#include <QFile>
#include <QNetworkRequest>
#include <QSslConfiguration>

namespace zelvar {

namespace {

std::optional<QSslConfiguration>& trusted()
{
    static std::optional<QSslConfiguration> configuration;
    return configuration;
}

} // namespace

std::optional<QList<QSslCertificate>> ServiceTrust::readFile(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("nie można odczytać pliku certyfikatu ") + path;
        return std::nullopt;
    }
    // One byte past the limit is enough to tell an oversized file: 1048577 bytes read means it is
    // refused without being parsed.
    const QByteArray pem = file.read(maxFileBytes + 1);
    const QList<QSslCertificate> certificates =
        pem.size() > maxFileBytes ? QList<QSslCertificate>() : QSslCertificate::fromData(pem, QSsl::Pem);
    // A single null certificate refuses the whole file, so a part of it is never trusted alone.
    if (certificates.isEmpty() || std::any_of(certificates.begin(), certificates.end(),
                                              [](const QSslCertificate& c) { return c.isNull(); })) {
        *error = QStringLiteral("plik ") + path + QStringLiteral(" nie zawiera certyfikatu w formacie PEM");
        return std::nullopt;
    }
    return certificates;
}

void ServiceTrust::trust(const QList<QSslCertificate>& certificates)
{
    // Adding authorities ends Qt's loading of the system's on demand (OpenSSL): they are added
    // here, once. Where the default already lists them (Windows' backend), each stays once.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    QList<QSslCertificate> authorities = configuration.caCertificates();
    for (const QSslCertificate& certificate : QSslConfiguration::systemCaCertificates() + certificates) {
        if (!authorities.contains(certificate))
            authorities.append(certificate);
    }
    configuration.setCaCertificates(authorities);
    // Built from Qt's default each time, so a second call replaces the certificates of the first.
    // Requests already sent keep the configuration they were given.
    trusted() = configuration;
}

void ServiceTrust::apply(QNetworkRequest& request)
{
    if (trusted())
        request.setSslConfiguration(*trusted());
}

} // namespace zelvar

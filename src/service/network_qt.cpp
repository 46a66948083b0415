// Everything of Qt Network the application uses, behind one entry point: on Linux the library
// zelvar_network (with the transport and the trusted certificates), on Windows compiled into the
// program.
#include "network.h"
#include "qt_http_client.h"
#include "service_trust.h"

namespace zelvar {

namespace {

std::unique_ptr<HttpClient> makeClient()
{
    return std::make_unique<QtHttpClient>();
}

bool trustFile(const QString& path, QString* error)
{
    const std::optional<QList<QSslCertificate>> certificates = ServiceTrust::readFile(path, error);
    if (!certificates)
        return false;
    ServiceTrust::trust(*certificates);
    return true;
}

const Network functions{makeClient, trustFile};

} // namespace

} // namespace zelvar

extern "C" const zelvar::Network* zelvar_network()
{
    return &zelvar::functions;
}

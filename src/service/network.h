#pragma once

#include "http_client.h"

#include <memory>
#include <QString>

namespace zelvar {

// A certificate file of a few authorities is far below this; anything larger is not one.
constexpr qint64 maxCertificateFileBytes = 1024 * 1024;

// Qt Network, which only a request needs. On Linux it is a library of its own (zelvar_network,
// beside the program), opened the first time a request goes out or trust is given: a window
// starts without Qt Network and what it brings (Kerberos, the proxy resolver). On Windows it is
// compiled in.
struct Network
{
    // A client of its own for each user of it.
    std::unique_ptr<HttpClient> (*makeClient)();
    // From now on every request trusts the PEM certificates of the file as well as the system's;
    // false, with why not (in Polish, for the staff's log), when the file holds none.
    bool (*trustFile)(const QString& path, QString* error);
};

// The network library; null when it cannot be loaded. Loaded once, kept for the process's life.
[[nodiscard]] const Network* network();

} // namespace zelvar

// The library's one entry point.
extern "C" const zelvar::Network* zelvar_network();

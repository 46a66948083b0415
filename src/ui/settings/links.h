#pragma once

#include <QUrl>

// The web pages the about block opens, all in one place.
namespace zelvar::links {

inline QUrl eventSite()
{
    return QUrl(QStringLiteral("https://wydarzenia.brimlow.pl/"));
}

inline QUrl makerSite()
{
    return QUrl(QStringLiteral("https://brimlow.pl/"));
}

inline QUrl organisationSite()
{
    return QUrl(QStringLiteral("https://pelsk.pl/"));
}

inline QUrl licencePage()
{
    return QUrl(QStringLiteral("https://wydarzenia.brimlow.pl/license.html"));
}

} // namespace zelvar::links

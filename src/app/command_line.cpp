#include "command_line.h"

#include "app_settings.h"

#include <QApplication>
#include <QCommandLineParser>

namespace zelvar {

void applyCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Zelvar — wiek Twojego zdrowia."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption server(QStringLiteral("server"),
                                    QStringLiteral("Adres usługi obliczeniowej, np. http://127.0.0.1:8080. "
                                                   "Bez tej opcji wynik liczony jest lokalnie."),
                                    QStringLiteral("URL"));
    parser.addOption(server);
    parser.process(arguments);

    if (parser.isSet(server))
        AppSettings::instance().setServerUrl(parser.value(server).trimmed());
}

} // namespace zelvar

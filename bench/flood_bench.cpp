// The result panel as a service floods it: a reply as large as the client reads, with ten thousand
// things to improve, then an error message of seventy thousand characters. Reading the reply and
// showing it, layout and paint included, must take no more than one frame of processor time.
#include "core/zelvar_result.h"
#include "frame_budget.h"
#include "sample_request.h"
#include "ui/result/result_panel.h"
#include "wire/reply_reader.h"

#include <cstdio>
#include <QApplication>
#include <string>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    using zelvar::ResultPanel;

    const std::string body = zelvar::floodingReply();
    ResultPanel panel;
    panel.resize(400, 800);
    panel.show();
    // Every view built and shown once with ordinary content, as in use before any flood.
    zelvar::ZelvarResult ordinary{0, 50.0, 45.0, -3.0, 9.2, {}};
    for (int i = 0; i < 20; ++i)
        ordinary.recommendations.push_back("key" + std::to_string(i));
    panel.setContent({ordinary, {}, {}, false, std::nullopt, {}});
    QApplication::processEvents();
    panel.setContent({std::nullopt, {}, {}, false, QStringLiteral("Awaria"), {}});
    QApplication::processEvents();

    const double result = processorMs([&] {
        panel.setContent({std::nullopt, {}, {}, false, QStringLiteral("Awaria"), {}});
        QApplication::processEvents();
        panel.setContent({zelvar::readReply(200, "application/json", body), {}, {}, false, std::nullopt, {}});
        QApplication::processEvents(); // the layout and the paint that follow
    });
    const double error = processorMs([&] {
        panel.setContent({zelvar::readReply(200, "application/json", body), {}, {}, false, std::nullopt, {}});
        QApplication::processEvents();
        panel.setContent({std::nullopt, {}, {}, false, QStringLiteral("awaria ").repeated(10000), {}});
        QApplication::processEvents();
    });
    for (const auto& [what, ms] :
         {std::pair{"a flooding reply shown", result}, std::pair{"a flooding error shown", error}})
        std::printf("| %s, processor time | %.1f ms | – | – | ≤ %d ms | %s |\n", what, ms, frameBudgetMs,
                    ms <= frameBudgetMs ? "met" : "not met");
    return 0;
}

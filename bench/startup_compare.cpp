// Starts each program many times, alternating, and compares the medians of the time from
// process start to the first painted frame and of the resident memory at that moment.
#include <algorithm>
#include <cstdio>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <vector>

namespace {

struct Sample
{
    double ms;
    double rssKb;
};

Sample runOnce(const QString& program)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    QByteArray output;
    while (!output.contains('\n') && process.waitForReadyRead(30000))
        output += process.readAllStandardOutput();
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    process.waitForFinished(30000);
    const auto match = QRegularExpression(QStringLiteral("rss_kb=(\\d+)")).match(QString::fromUtf8(output));
    return {ms, match.hasMatch() ? match.captured(1).toDouble() : -1.0};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_compare <zelvar probe> <bare probe> [runs [goal [what [memory "
                             "[memory goal]]]]]\n");
        return 2;
    }
    const QString ours = QString::fromLocal8Bit(argv[1]);
    const QString bare = QString::fromLocal8Bit(argv[2]);
    const int runs = argc > 3 ? std::atoi(argv[3]) : 15;
    // The offscreen start-up is held to 1.6 times the bare window; the whole process to a window
    // a display shows (run under Xvfb) to 1.25 times.
    const double goal = argc > 4 ? std::atof(argv[4]) : 1.6;
    const char* what = argc > 5 ? argv[5] : "start-up to first frame";
    // The memory's line, when asked for: by default with the default measure.
    const char* memoryWhat = argc > 6 ? argv[6] : argc <= 5 ? "resident memory at first frame" : nullptr;
    // The desktop's memory is held to 1.2 times the bare window's; a memory reported beside it
    // (0) has no goal of its own.
    const double memoryGoal = argc > 7 ? std::atof(argv[7]) : 1.2;

    runOnce(ours); // warm the file cache for both
    runOnce(bare);
    std::vector<double> oursMs, oursRss, bareMs, bareRss;
    for (int i = 0; i < runs; ++i) {
        const Sample a = runOnce(ours);
        const Sample b = runOnce(bare);
        oursMs.push_back(a.ms);
        oursRss.push_back(a.rssKb);
        bareMs.push_back(b.ms);
        bareRss.push_back(b.rssKb);
    }
    const double timeRatio = median(oursMs) / median(bareMs);
    const double memoryRatio = median(oursRss) / median(bareRss);
    std::printf("| %s | %.1f ms | %.1f ms | %.3f × | ≤ %.2f × | %s |\n", what, median(oursMs), median(bareMs),
                timeRatio, goal, timeRatio <= goal ? "met" : "not met");
    if (memoryWhat && memoryGoal > 0)
        std::printf("| %s | %.1f MiB | %.1f MiB | %.3f × | ≤ %.2f × | %s |\n", memoryWhat,
                    median(oursRss) / 1024.0, median(bareRss) / 1024.0, memoryRatio, memoryGoal,
                    memoryRatio <= memoryGoal ? "met" : "not met");
    else if (memoryWhat)
        std::printf("| %s | %.1f MiB | %.1f MiB | %.3f × | – | |\n", memoryWhat, median(oursRss) / 1024.0,
                    median(bareRss) / 1024.0, memoryRatio);
    return 0;
}

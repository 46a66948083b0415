// From a visitor's key or finger to the first sample of what the stand says about it, through
// the whole stand: the event, the speech guide, the words of the control under the finger,
// espeak-ng on its thread, the first block of samples handed to the sound output. The first time
// includes loading the synthesiser (speech turned on by a key on the start screen); after that,
// each touch cuts off what was being said and switches voices between the languages' buttons.
// The sound output here takes the samples in real time and plays nothing: a device's own
// latency is the device's.
#include "memory_probe.h"
#include "stand_window.h"
#include "ui/stand/speech_guide.h"
#include "ui/stand/stand_flow.h"
#include "ui/stand/touch_explorer.h"
#include "voice/speech_output.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWindow>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Plays nothing, but takes as long as playing would: what is being said when the next touch
// comes is still being said.
class SilentSink : public zelvar::AudioSink
{
public:
    bool open(int sampleRate) override
    {
        m_rate = sampleRate;
        return sampleRate > 0;
    }
    void play(const std::int16_t*, std::size_t count) override
    {
        std::this_thread::sleep_for(
            std::chrono::microseconds(count * 1000000 / static_cast<std::size_t>(m_rate)));
    }
    void drop() override {}
    void drain() override {}

private:
    int m_rate = 22050;
};

// The real engine, which notes when a text's first samples reach the output.
class TimedSpeech : public zelvar::SpeechOutput
{
public:
    TimedSpeech() : m_engine({}, std::make_unique<SilentSink>())
    {
        m_engine.setOnFirstSamples([this] { m_firstSample.store(Clock::now().time_since_epoch().count()); });
    }
    void forget() { m_firstSample.store(0); }
    // Milliseconds from `from` to the first sample of a text said since forget(), or -1.
    double waitFrom(Clock::time_point from)
    {
        QElapsedTimer limit;
        limit.start();
        while (m_firstSample.load() == 0 && limit.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        const auto at = m_firstSample.load();
        if (at == 0)
            return -1;
        return std::chrono::duration<double, std::milli>(Clock::time_point(Clock::duration(at)) - from)
            .count();
    }
    [[nodiscard]] bool ready() const { return m_engine.ready(); }

protected:
    void speak(const std::vector<zelvar::Utterance>& texts, zelvar::Voice voice) override
    {
        m_engine.say(texts, voice);
    }
    void silence() override { m_engine.stop(); }

private:
    zelvar::SpeechEngine m_engine;
    std::atomic<Clock::rep> m_firstSample{0};
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void row(const char* what, double ms)
{
    std::printf("| %s | %.1f ms | – | – | ≤ 150 ms | %s |\n", what, ms,
                ms >= 0 && ms <= 150 ? "met" : "not met");
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    zelvar::ZelvarApp::configure(app);
    zelvar::StandWindow stand({1920, 1080});
    auto owned = std::make_unique<TimedSpeech>();
    TimedSpeech& speech = *owned;
    stand.flow()->setSpeech(std::move(owned));
    QWindow* window = stand.window->windowHandle();

    QCoreApplication::processEvents();
    const long long silentKiB = processStatusField(QCoreApplication::applicationPid(), "VmRSS");

    // Speech turned on by a key: the synthesiser and the first voice load now.
    speech.forget();
    Clock::time_point from = Clock::now();
    QTest::keyClick(stand.window.get(), Qt::Key_5);
    const double first = speech.waitFrom(from);
    if (!speech.ready()) {
        std::fprintf(stderr, "speech_latency: espeak-ng could not be loaded\n");
        return 1;
    }
    row("speech: a key to the first sample, first use", first);

    // Touches on the languages' buttons and the speech button in turn, each cutting off the
    // last text in another voice.
    std::vector<QPoint> points;
    for (const char* name : {"start_en", "start_uk", "start_pl", "speechOffButton"}) {
        if (QWidget* target = stand.find(QString::fromLatin1(name)))
            points.push_back(target->mapTo(stand.window.get(), target->rect().center()));
    }
    std::vector<double> touches;
    for (int i = 0; i < 40; ++i) {
        const QPoint at = points[static_cast<std::size_t>(i) % points.size()];
        speech.forget();
        from = Clock::now();
        QTest::mousePress(window, Qt::LeftButton, {}, at);
        const double ms = speech.waitFrom(from);
        QTest::mouseRelease(window, Qt::LeftButton, {}, at);
        // Apart, so that no two touches make a double tap.
        QTest::qWait(zelvar::TouchExplorer::doubleTapMs + 20);
        if (ms >= 0)
            touches.push_back(ms);
    }
    if (touches.empty()) {
        std::fprintf(stderr, "speech_latency: no touch was said\n");
        return 1;
    }
    row("speech: a touch to the first sample, cutting off (median of 40)", median(touches));
    row("speech: a touch to the first sample, cutting off (slowest of 40)",
        *std::max_element(touches.begin(), touches.end()));
    // What speaking costs the stand's memory once it has spoken in all three voices.
    const long long speakingKiB = processStatusField(QCoreApplication::applicationPid(), "VmRSS");
    std::printf("| stand: resident memory with speech on (three voices used) | %.1f MiB | %.1f MiB | %.2f × "
                "| – | |\n",
                static_cast<double>(speakingKiB) / 1024.0, static_cast<double>(silentKiB) / 1024.0,
                static_cast<double>(speakingKiB) / static_cast<double>(silentKiB));
    return 0;
}

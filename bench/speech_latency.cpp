// From a visitor's key or finger to the first sample of what the stand says about it, at the
// sound card: the event, the speech guide, the words of the control under the finger, espeak-ng
// on its thread, the stand's own ALSA output, and the card's own delay (snd_pcm_delay) before the
// first sample is heard. And how soon a touch silences what was being said: when the card is
// told to drop it. The first time includes loading the synthesiser (speech turned on by a key on
// the start screen); after that, each touch cuts off what was being said and switches voices
// between the languages' buttons. The card is one that plays nothing at a card's pace
// (paced_pcm.cpp): its buffer fills and empties in real time, as the one at a stand does.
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
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The stand's own sound output, timed: when the first samples of a text are heard (handed to the
// card, plus what the card holds ahead of them), and when the card is told to drop what it holds.
class TimedSink : public zelvar::AudioSink
{
public:
    bool open(int sampleRate) override { return m_sink->open(sampleRate); }
    void play(const std::int16_t* samples, std::size_t count) override
    {
        // While cutting off, the blocks of the last text that still come before the drop are not
        // the new text's.
        if (m_heard.load() == 0 && (!m_cuttingOff || m_dropped.load() != 0)) {
            const auto heard = Clock::now() + m_sink->delay();
            m_heard.store(heard.time_since_epoch().count());
        }
        m_sink->play(samples, count);
    }
    void drop() override
    {
        m_sink->drop();
        if (m_dropped.load() == 0)
            m_dropped.store(Clock::now().time_since_epoch().count());
    }
    void drain() override { m_sink->drain(); }
    [[nodiscard]] std::chrono::microseconds delay() const override { return m_sink->delay(); }

    void forget(bool cuttingOff)
    {
        m_cuttingOff = cuttingOff;
        m_heard.store(0);
        m_dropped.store(0);
    }
    std::atomic<bool> m_cuttingOff{false};
    std::atomic<Clock::rep> m_heard{0};
    std::atomic<Clock::rep> m_dropped{0};

private:
    std::unique_ptr<zelvar::AudioSink> m_sink = zelvar::systemAudioSink();
};

// The real engine into the timed output.
class TimedSpeech : public zelvar::SpeechOutput
{
public:
    TimedSpeech() : m_sink(new TimedSink), m_engine({}, std::unique_ptr<zelvar::AudioSink>(m_sink)) {}
    void forget(bool cuttingOff) { m_sink->forget(cuttingOff); }
    // Milliseconds from `from` to the first sample heard of a text said since forget(), or -1.
    double heardFrom(Clock::time_point from) { return waitFor(m_sink->m_heard, from); }
    // Milliseconds from `from` to the drop of what the card held, or -1.
    double droppedFrom(Clock::time_point from) { return waitFor(m_sink->m_dropped, from); }
    [[nodiscard]] bool ready() const { return m_engine.ready(); }

protected:
    void speak(const std::vector<zelvar::Utterance>& texts, zelvar::Voice voice) override
    {
        m_engine.say(texts, voice);
    }
    void silence() override { m_engine.stop(); }

private:
    static double waitFor(const std::atomic<Clock::rep>& moment, Clock::time_point from)
    {
        QElapsedTimer limit;
        limit.start();
        while (moment.load() == 0 && limit.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        const auto at = moment.load();
        if (at == 0)
            return -1;
        return std::chrono::duration<double, std::milli>(Clock::time_point(Clock::duration(at)) - from)
            .count();
    }

    TimedSink* m_sink; // owned by the engine
    zelvar::SpeechEngine m_engine;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void row(const char* what, double ms, double goal = 150)
{
    std::printf("| %s | %.1f ms | – | – | ≤ %.0f ms | %s |\n", what, ms, goal,
                ms >= 0 && ms <= goal ? "met" : "not met");
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    // ALSA's default device: the paced card.
    QTemporaryDir alsa;
    {
        QFile configuration(alsa.filePath(QStringLiteral("asound.conf")));
        if (!configuration.open(QIODevice::WriteOnly))
            return 1;
        configuration.write("pcm.!default { type zelvar_paced }\n"
                            "pcm_type.zelvar_paced { lib \"" ZELVAR_PACED_PCM "\" }\n");
        qputenv("ALSA_CONFIG_PATH", QFile::encodeName(configuration.fileName()));
    }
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
    speech.forget(false);
    Clock::time_point from = Clock::now();
    QTest::keyClick(stand.window.get(), Qt::Key_5);
    const double first = speech.heardFrom(from);
    if (!speech.ready()) {
        std::fprintf(stderr, "speech_latency: espeak-ng could not be loaded\n");
        return 1;
    }
    row("speech: a key to the first sample heard, first use", first);

    // Touches on the languages' buttons and the speech button in turn, each cutting off the
    // last text in another voice.
    std::vector<QPoint> points;
    for (const char* name : {"start_en", "start_uk", "start_pl", "speechOffButton"}) {
        if (QWidget* target = stand.find(QString::fromLatin1(name)))
            points.push_back(target->mapTo(stand.window.get(), target->rect().center()));
    }
    std::vector<double> touches;
    std::vector<double> cutOffs;
    for (int i = 0; i < 40; ++i) {
        const QPoint at = points[static_cast<std::size_t>(i) % points.size()];
        speech.forget(true);
        from = Clock::now();
        QTest::mousePress(window, Qt::LeftButton, {}, at);
        const double ms = speech.heardFrom(from);
        const double cut = speech.droppedFrom(from);
        QTest::mouseRelease(window, Qt::LeftButton, {}, at);
        // Apart, so that no two touches make a double tap, and each at another moment of the
        // last text, which is still being said: within a block of samples, and within the
        // card's buffer, as a visitor's touches come.
        QTest::qWait(zelvar::TouchExplorer::doubleTapMs + 20 + (i * 23) % 100);
        if (ms >= 0)
            touches.push_back(ms);
        if (cut >= 0)
            cutOffs.push_back(cut);
    }
    if (touches.empty() || cutOffs.empty()) {
        std::fprintf(stderr, "speech_latency: no touch was said\n");
        return 1;
    }
    row("speech: a touch to the first sample heard, cutting off (median of 40)", median(touches));
    row("speech: a touch to the first sample heard, cutting off (slowest of 40)",
        *std::max_element(touches.begin(), touches.end()));
    row("speech: a touch to the last text cut off at the card (slowest of 40)",
        *std::max_element(cutOffs.begin(), cutOffs.end()), 50);
    // What speaking costs the stand's memory once it has spoken in all three voices.
    const long long speakingKiB = processStatusField(QCoreApplication::applicationPid(), "VmRSS");
    std::printf("| stand: resident memory with speech on (three voices used) | %.1f MiB | %.1f MiB | %.2f × "
                "| – | |\n",
                static_cast<double>(speakingKiB) / 1024.0, static_cast<double>(silentKiB) / 1024.0,
                static_cast<double>(speakingKiB) / static_cast<double>(silentKiB));
    return 0;
}

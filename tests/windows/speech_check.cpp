// The stand's voice as the Windows build has it, run under Wine: espeak-ng cross-built from
// Debian's source with the data shipped beside the program says a sentence in each language
// (its length and loudness measured), a new text cuts off the last, and the wave-out output
// opens, plays and drains, or reports that Wine has no device, without hanging either way.
// Prints one line per check and exits non-zero on the first that fails.
// usage: speech_check FOLDER_HOLDING_ESPEAK_NG_DATA
#include "voice/speech_engine.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace zelvar;
using namespace std::chrono_literals;

namespace {

class CaptureSink : public AudioSink
{
public:
    bool open(int) override { return true; }
    void play(const std::int16_t* samples, std::size_t count) override
    {
        const std::lock_guard lock(m_mutex);
        m_samples.insert(m_samples.end(), samples, samples + count);
        if (m_paced)
            std::this_thread::sleep_for(std::chrono::microseconds(count * 100));
    }
    void drop() override {}
    void drain() override {}
    void pace(bool paced) { m_paced = paced; }
    std::vector<std::int16_t> take()
    {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_samples, {});
    }

private:
    std::mutex m_mutex;
    std::vector<std::int16_t> m_samples;
    bool m_paced = false;
};

double rmsDbfs(const std::vector<std::int16_t>& samples)
{
    if (samples.empty())
        return -1000;
    double sum = 0;
    for (const std::int16_t sample : samples)
        sum += static_cast<double>(sample) * sample;
    return 20 * std::log10(std::sqrt(sum / static_cast<double>(samples.size())) / 32768.0);
}

int failed(const char* what)
{
    std::printf("FAIL: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: speech_check FOLDER_HOLDING_ESPEAK_NG_DATA\n");
        return 2;
    }
    auto owned = std::make_unique<CaptureSink>();
    CaptureSink& sink = *owned;
    SpeechEngine engine(argv[1], std::move(owned));
    const std::vector<Utterance> sentences{
        {"Odpowiedz na kilka pytań o siebie i swoje nawyki.", "pl"},
        {"Answer a few questions about yourself and your habits.", "en"},
        {"Дайте відповідь на кілька запитань про себе та свої звички.", "uk"},
    };
    for (const Utterance& sentence : sentences) {
        engine.say({sentence}, Voice{.volume = 1.0});
        if (!engine.waitUntilIdle(20s))
            return failed("synthesis did not end");
        if (!engine.ready())
            return failed("espeak-ng could not be loaded from the data shipped beside the program");
        const std::vector<std::int16_t> samples = sink.take();
        const double seconds = static_cast<double>(samples.size()) / engine.sampleRate();
        const double loudness = rmsDbfs(samples);
        std::printf("%s: %.2f s, %.1f dBFS\n", sentence.language.c_str(), seconds, loudness);
        if (seconds < 1.5 || seconds > 8 || loudness < -35)
            return failed("a sentence too short, too long or too quiet");
    }

    // Cut off: a long text, then at once a short one; far less is said than the long text alone.
    sink.pace(true);
    std::string longText;
    for (int i = 0; i < 8; ++i)
        longText += "Odpowiedz na kilka pytań o siebie i swoje nawyki. ";
    engine.say({{longText, "pl"}}, Voice{});
    std::this_thread::sleep_for(100ms);
    engine.say({{"Dalej.", "pl"}}, Voice{});
    if (!engine.waitUntilIdle(20s))
        return failed("synthesis did not end after a cut-off");
    const double cutSeconds = static_cast<double>(sink.take().size()) / engine.sampleRate();
    std::printf("cut off: %.2f s said in all\n", cutSeconds);
    if (cutSeconds > 6)
        return failed("the long text was not cut off");

    // The system's own output: wave-out under Wine, when it has a device.
    const std::unique_ptr<AudioSink> system = systemAudioSink();
    if (!system->open(engine.sampleRate())) {
        std::printf("wave-out: no device (speech would be lost, the stand would go on)\n");
        return 0;
    }
    const std::vector<std::int16_t> tone(static_cast<std::size_t>(engine.sampleRate() / 5), 1000);
    system->play(tone.data(), tone.size());
    system->drain();
    system->play(tone.data(), tone.size());
    system->drop();
    std::printf("wave-out: played, drained and dropped\n");
    return 0;
}

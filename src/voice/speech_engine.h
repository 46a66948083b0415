#pragma once

#include "audio_sink.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace zelvar {

// How a text is said: loudness from 0 (silent) to 1 (the synthesiser's own), and speed as a
// share of the engine's pace (below 1 slower).
struct Voice
{
    double volume = 0.8;
    double rate = 1.0;

    static constexpr double quietest = 0.1;
    static constexpr double slowest = 0.6;
    static constexpr double fastest = 1.6;
    [[nodiscard]] friend bool operator==(Voice, Voice) = default;
};

// One text in one language ("pl", "en", "uk"), as UTF-8.
struct Utterance
{
    std::string text;
    std::string language;
    [[nodiscard]] friend bool operator==(const Utterance&, const Utterance&) = default;
};

// What the synthesiser makes of a text in a language ("pl", "en", "uk"): its phonemes in
// espeak-ng's own names, a word a group, "(en)" where it turns to another language's voice. What
// a listener hears, for checks that nothing is spelled out letter by letter or said in the wrong
// voice. Nothing when the synthesiser or the language cannot be loaded. Safe beside a speaking
// engine: one synthesiser, one caller at a time.
[[nodiscard]] std::optional<std::string> phonemesOf(const std::string& text, const std::string& language,
                                                    const std::string& dataFolder = {});

// espeak-ng, on a thread of its own, into an audio sink. Texts are said one at a time, the latest
// only: a new one cuts off whatever is being said. The synthesiser and its voices load when the
// first text comes, never before (a stand that never speaks never pays for them). espeak-ng is
// not thread-safe: one engine's thread at a time calls it.
class SpeechEngine
{
public:
    // The pace the engine speaks at, in words a minute: slower than espeak-ng's 175, which
    // listeners new to it find hurried.
    static constexpr int pace = 150;

    // `dataFolder` holds espeak-ng-data; empty for the library's own (Debian's). `sink` is where the
    // samples go; the system's sound output unless given.
    explicit SpeechEngine(std::string dataFolder = {}, std::unique_ptr<AudioSink> sink = {});
    ~SpeechEngine();
    SpeechEngine(const SpeechEngine&) = delete;
    SpeechEngine& operator=(const SpeechEngine&) = delete;

    // Says the texts one after the other, cutting off the last. Returns at once.
    void say(std::vector<Utterance> texts, Voice voice);
    // Nothing said any more.
    void stop();
    // For tests and benchmarks: waits until the thread is idle, all said or cut off.
    bool waitUntilIdle(std::chrono::milliseconds limit);
    // Called on the speech thread when the first samples of a text reach the sink.
    void setOnFirstSamples(std::function<void()> callback);
    // Whether the synthesiser could be loaded (false before the first text, or when its data is
    // missing: nothing is said then, and nothing fails).
    [[nodiscard]] bool ready() const { return m_ready.load(); }
    [[nodiscard]] int sampleRate() const { return m_sampleRate.load(); }

private:
    struct Job
    {
        std::vector<Utterance> texts;
        Voice voice;
        std::uint64_t generation;
    };

    void run();
    bool load();
    void speak(const Job& job, const Utterance& utterance);
    static int receive(short* samples, int count, void* events);
    // The one synthesiser of the process, loaded the first time: its sample rate, or below zero.
    static int loadSynthesiser(const std::string& dataFolder);
    friend std::optional<std::string> phonemesOf(const std::string& text, const std::string& language,
                                                 const std::string& dataFolder);

    std::string m_dataFolder;
    std::unique_ptr<AudioSink> m_sink;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<Job> m_pending;
    bool m_busy = false;
    bool m_quit = false;
    std::atomic<std::uint64_t> m_generation{0};
    std::atomic<bool> m_ready{false};
    std::atomic<int> m_sampleRate{0};
    bool m_sinkOpen = false;
    std::function<void()> m_onFirstSamples;
    // The job being said, for the synthesiser's callback.
    const Job* m_current = nullptr;
    bool m_firstSamples = false;
    std::thread m_thread;
};

} // namespace zelvar

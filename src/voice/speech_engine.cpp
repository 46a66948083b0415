#include "speech_engine.h"

#include "espeak_library.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zelvar {

namespace {

// There is one synthesiser per process, loaded once and never unloaded: espeak-ng's internal
// thread does not survive an espeak_Terminate() followed by a new espeak_Initialize(). Only one
// thread at a time speaks through it, the engine its callback speaks for.
std::mutex g_synthesiser;
int g_sampleRate = 0; // 0: not loaded yet; -1: could not be
// The voice the synthesiser was last given, under g_synthesiser. espeak-ng copies the voice on
// every change and frees the copy only when it next synthesises: changes without speech (reading
// phonemes) would each leave one behind, so the voice is changed only when it differs.
std::string g_voice;

bool useVoice(const EspeakLibrary& espeak, const std::string& language)
{
    if (language == g_voice)
        return true;
    if (espeak.setVoiceByName(language.c_str()) != EE_OK) {
        g_voice.clear();
        return false;
    }
    g_voice = language;
    return true;
}
std::atomic<SpeechEngine*> g_speaking{nullptr};

// What espeak-ng is asked to hand over per callback; it hands over at least 1024 samples (46 ms
// at its rate) however little is asked.
constexpr int chunkMs = 20;
// The samples go to the sound output a hundredth of a second at a time (it holds four of them,
// audio_sink_*.cpp), a newer text looked for between them: a cut-off waits at most that for the
// device to take a slice of the last text before it drops what the device holds.
constexpr int sliceMs = 10;

} // namespace

SpeechEngine::SpeechEngine(std::string dataFolder, std::unique_ptr<AudioSink> sink)
    : m_dataFolder(std::move(dataFolder)), m_sink(sink ? std::move(sink) : systemAudioSink()),
      m_thread([this] { run(); })
{}

SpeechEngine::~SpeechEngine()
{
    {
        const std::lock_guard lock(m_mutex);
        m_quit = true;
        ++m_generation;
    }
    m_wake.notify_all();
    m_thread.join();
}

void SpeechEngine::say(std::vector<Utterance> texts, Voice voice)
{
    {
        const std::lock_guard lock(m_mutex);
        const std::uint64_t generation = ++m_generation;
        m_pending = Job{std::move(texts), voice, generation};
    }
    m_wake.notify_all();
}

void SpeechEngine::stop()
{
    {
        const std::lock_guard lock(m_mutex);
        ++m_generation;
        m_pending.reset();
    }
    m_wake.notify_all();
}

bool SpeechEngine::waitUntilIdle(std::chrono::milliseconds limit)
{
    std::unique_lock lock(m_mutex);
    return m_wake.wait_for(lock, limit, [this] { return !m_busy && !m_pending; });
}

void SpeechEngine::setOnFirstSamples(std::function<void()> callback)
{
    const std::lock_guard lock(m_mutex);
    m_onFirstSamples = std::move(callback);
}

void SpeechEngine::run()
{
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_busy = false;
            m_wake.notify_all();
            m_wake.wait(lock, [this] { return m_quit || m_pending.has_value(); });
            if (m_quit)
                break;
            job = std::move(*m_pending);
            m_pending.reset();
            m_busy = true;
        }
        // What is still playing of the last text goes: the new one cuts it off.
        if (m_sinkOpen)
            m_sink->drop();
        const std::lock_guard synthesiser(g_synthesiser);
        if (!load())
            continue;
        for (const Utterance& utterance : job.texts) {
            if (m_generation.load() != job.generation)
                break;
            speak(job, utterance);
        }
        // Stopped or overtaken: what the device still holds of it goes now, not when the next
        // text comes.
        if (m_sinkOpen && m_generation.load() != job.generation)
            m_sink->drop();
    }
}

// Under g_synthesiser.
int SpeechEngine::loadSynthesiser(const std::string& dataFolder)
{
    if (g_sampleRate == 0) {
        const EspeakLibrary* espeak = espeakLibrary();
        const int rate = espeak ? espeak->initialize(AUDIO_OUTPUT_SYNCHRONOUS, chunkMs,
                                                     dataFolder.empty() ? nullptr : dataFolder.c_str(),
                                                     espeakINITIALIZE_DONT_EXIT)
                                : -1;
        g_sampleRate = rate > 0 ? rate : -1;
        if (rate > 0) {
            espeak->setSynthCallback([](short* samples, int count, espeak_EVENT* events) {
                return SpeechEngine::receive(samples, count, events);
            });
        }
    }
    return g_sampleRate;
}

std::optional<std::string> phonemesOf(const std::string& text, const std::string& language,
                                      const std::string& dataFolder)
{
    const std::lock_guard synthesiser(g_synthesiser);
    if (SpeechEngine::loadSynthesiser(dataFolder) < 0)
        return std::nullopt;
    const EspeakLibrary& espeak = *espeakLibrary();
    if (!useVoice(espeak, language))
        return std::nullopt;
    // One clause a call, the pointer moved on past it; null at the end of the text.
    std::string phonemes;
    const void* next = text.c_str();
    while (next) {
        const char* clause = espeak.textToPhonemes(&next, espeakCHARS_UTF8, 0);
        if (clause && *clause) {
            if (!phonemes.empty())
                phonemes += ' ';
            phonemes += clause;
        }
    }
    return phonemes;
}

// Under g_synthesiser.
bool SpeechEngine::load()
{
    if (loadSynthesiser(m_dataFolder) < 0)
        return false;
    m_sampleRate = g_sampleRate;
    m_ready = true;
    return true;
}

void SpeechEngine::speak(const Job& job, const Utterance& utterance)
{
    // Loaded: load() found it before any text came here.
    const EspeakLibrary& espeak = *espeakLibrary();
    if (!useVoice(espeak, utterance.language))
        return;
    const double rate = std::clamp(job.voice.rate, Voice::slowest, Voice::fastest);
    espeak.setParameter(espeakRATE, static_cast<int>(std::lround(pace * rate)), 0);
    espeak.setParameter(espeakVOLUME, 100, 0);
    // Asked each text: a sink that lost its device (or never found one) tries again.
    m_sinkOpen = m_sink->open(m_sampleRate);
    m_current = &job;
    m_firstSamples = true;
    g_speaking = this;
    espeak.synth(utterance.text.c_str(), utterance.text.size() + 1, 0, POS_CHARACTER, 0,
                 espeakCHARS_UTF8 | espeakENDPAUSE, nullptr, nullptr);
    g_speaking = nullptr;
    m_current = nullptr;
}

// On the speech thread, inside espeak_Synth: each block of samples, louder or softer, to the
// sink; a newer text (or a stop) ends the synthesis at the next block.
int SpeechEngine::receive(short* samples, int count, void* /*events*/)
{
    SpeechEngine* engine = g_speaking.load();
    if (!engine || !engine->m_current)
        return 1;
    if (engine->m_generation.load() != engine->m_current->generation)
        return 1;
    if (!samples || count <= 0)
        return 0;
    const double volume = std::clamp(engine->m_current->voice.volume, 0.0, 1.0);
    std::vector<std::int16_t> scaled(samples, samples + count);
    if (volume < 1.0) {
        for (std::int16_t& sample : scaled)
            sample = static_cast<std::int16_t>(std::lround(sample * volume));
    }
    if (engine->m_firstSamples) {
        engine->m_firstSamples = false;
        std::function<void()> callback;
        {
            const std::lock_guard lock(engine->m_mutex);
            callback = engine->m_onFirstSamples;
        }
        if (callback)
            callback();
    }
    if (engine->m_sinkOpen) {
        const std::size_t slice =
            std::max<std::size_t>(1, static_cast<std::size_t>(engine->m_sampleRate) * sliceMs / 1000);
        for (std::size_t at = 0; at < scaled.size(); at += slice) {
            if (engine->m_generation.load() != engine->m_current->generation)
                return 1;
            engine->m_sink->play(scaled.data() + at, std::min(slice, scaled.size() - at));
        }
    }
    return engine->m_generation.load() != engine->m_current->generation ? 1 : 0;
}

} // namespace zelvar

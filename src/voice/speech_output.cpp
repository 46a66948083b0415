/*
 * Keeps each request's texts for a repeat, writes them to the transcript if there is one, then
 * hands them on with the current voice. The base class does this bookkeeping; EngineSpeech makes
 * the sound through an engine it owns. A changed volume or rate is heard from the next say() on.
 */
#include "speech_output.h"

#include <algorithm>
#include <cstdlib>

namespace zelvar {

SpeechOutput::SpeechOutput()
{
    // Read once: a stand is started with it or not.
    if (const char* path = std::getenv(transcriptVariable); path && *path) {
        m_transcript = std::make_unique<std::ofstream>(path, std::ios::app | std::ios::binary);
        if (!*m_transcript)
            m_transcript.reset();
    }
}

void SpeechOutput::say(const std::string& text, const std::string& language)
{
    say(std::vector<Utterance>{{text, language}});
}

void SpeechOutput::say(const std::vector<Utterance>& texts)
{
    m_last = texts;
    if (m_transcript) {
        for (const Utterance& utterance : texts) {
            // One line a text, whatever it holds.
            std::string line = utterance.text;
            std::replace(line.begin(), line.end(), '\n', ' ');
            std::replace(line.begin(), line.end(), '\r', ' ');
            *m_transcript << utterance.language << '\t' << line << '\n';
        }
        m_transcript->flush();
    }
    speak(texts, m_voice);
}

void SpeechOutput::stop()
{
    // m_last is kept, so repeat() still works after a stop.
    silence();
}

void SpeechOutput::repeat()
{
    // Speaks with the voice as set now, and adds to the transcript again.
    if (!m_last.empty())
        say(std::vector<Utterance>(m_last));
}

void SpeechOutput::changeVolume(int steps)
{
    // From the default 0.8, one step up gives 0.95 and a second stops at 1.0.
    m_voice.volume = std::clamp(m_voice.volume + steps * volumeStep, Voice::quietest, 1.0);
}

void SpeechOutput::changeRate(int steps)
{
    m_voice.rate = std::clamp(m_voice.rate + steps * 0.1, Voice::slowest, Voice::fastest);
}

void SpeechOutput::resetVoice()
{
    m_voice = Voice{};
}

void EngineSpeech::speak(const std::vector<Utterance>& texts, Voice voice)
{
    if (!m_engine)
        m_engine = std::make_unique<SpeechEngine>(m_dataFolder);
    m_engine->say(texts, voice);
}

void EngineSpeech::silence()
{
    // Without an engine nothing has been said yet, so none is created just to stop it.
    if (m_engine)
        m_engine->stop();
}

} // namespace zelvar

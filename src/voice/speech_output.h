#pragma once

#include "speech_engine.h"

#include <fstream>
#include <memory>
#include <string>

namespace zelvar {

// What speaks to a visitor who cannot see the screen: a text in a language, each new one cutting
// off the last; silence; the last one again; the loudness and pace of the voice, back to the
// usual for each visitor. The stand's own, with a recording stand-in in the tests.
//
// With ZELVAR_SPEECH_TRANSCRIPT=FILE in the environment, every text is also appended to FILE as
// it goes to the voice, one line each ("pl", a tab, the text), flushed at once: for checks from
// outside only, as the file would hold a visitor's result.
class SpeechOutput
{
public:
    static constexpr char transcriptVariable[] = "ZELVAR_SPEECH_TRANSCRIPT";
    // How much one step of the volume keys changes.
    static constexpr double volumeStep = 0.15;

    SpeechOutput();
    virtual ~SpeechOutput() = default;
    SpeechOutput(const SpeechOutput&) = delete;
    SpeechOutput& operator=(const SpeechOutput&) = delete;

    // Says the UTF-8 text in a language ("pl", "en", "uk").
    void say(const std::string& text, const std::string& language);
    // Says them one after the other, the whole cut off by the next say().
    void say(const std::vector<Utterance>& texts);
    void stop();
    // The last texts, again.
    void repeat();
    [[nodiscard]] const std::vector<Utterance>& last() const { return m_last; }

    [[nodiscard]] const Voice& voice() const { return m_voice; }
    // Louder or softer by a step, within the voice's bounds; faster or slower likewise.
    void changeVolume(int steps);
    void changeRate(int steps);
    // The usual loudness and pace, for the next visitor.
    void resetVoice();

protected:
    virtual void speak(const std::vector<Utterance>& texts, Voice voice) = 0;
    virtual void silence() = 0;

private:
    std::vector<Utterance> m_last;
    Voice m_voice;
    std::unique_ptr<std::ofstream> m_transcript;
};

// The stand's real voice: espeak-ng through the system's sound output, loaded the first time
// something is said.
class EngineSpeech : public SpeechOutput
{
public:
    explicit EngineSpeech(std::string dataFolder = {}) : m_dataFolder(std::move(dataFolder)) {}

    [[nodiscard]] SpeechEngine* engine() const { return m_engine.get(); }

protected:
    void speak(const std::vector<Utterance>& texts, Voice voice) override;
    void silence() override;

private:
    std::string m_dataFolder;
    std::unique_ptr<SpeechEngine> m_engine;
};

} // namespace zelvar

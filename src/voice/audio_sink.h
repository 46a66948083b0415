#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace zelvar {

// Where synthesised speech goes: mono 16-bit samples at the synthesiser's rate. Each platform
// has one of the system's (ALSA on Linux, the wave-out API on Windows), which needs no sound
// server running; tests give their own. Called from the speech thread alone.
class AudioSink
{
public:
    AudioSink() = default;
    virtual ~AudioSink() = default;
    AudioSink(const AudioSink&) = delete;
    AudioSink& operator=(const AudioSink&) = delete;

    // Ready to play at this rate; false when the system has no device (the speech is then lost,
    // never the stand).
    virtual bool open(int sampleRate) = 0;
    // Plays the samples, returning once they are queued: a short block, never a whole sentence.
    virtual void play(const std::int16_t* samples, std::size_t count) = 0;
    // What is queued is thrown away at once: the next text cuts off the last.
    virtual void drop() = 0;
    // Waits for what is queued to be heard.
    virtual void drain() = 0;
};

// The system's own sound output, without a sound server.
[[nodiscard]] std::unique_ptr<AudioSink> systemAudioSink();

} // namespace zelvar

#pragma once

#include <chrono>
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
    // How long a sample queued now waits before it is heard: what the device still holds, as the
    // device itself counts it. Zero where nothing is queued, or where it cannot tell.
    [[nodiscard]] virtual std::chrono::microseconds delay() const { return {}; }
};

// The system's own sound output, without a sound server.
[[nodiscard]] std::unique_ptr<AudioSink> systemAudioSink();

// Whether the system's sound output has a device speech could be heard on, for the stand's
// heartbeat. Asked without disturbing speech: while the stand's own sink holds the device (it
// lets go when the device fails it for good) the answer is that it is there, and a device is
// never opened beside it. On Linux the first question loads ALSA: ask after the first frame.
[[nodiscard]] bool soundDevicePresent();

} // namespace zelvar

#include "audio_sink.h"

#include <alsa/asoundlib.h>
#include <cstdio>
#include <mutex>

namespace zelvar {

namespace {

// ALSA writes each of its failures to standard error, nine lines a try on a stand without a
// sound card, and the sink tries again with every text (a headset may be plugged in later):
// one line of ours, once, says it instead.
void quiet(const char* /*file*/, int /*line*/, const char* /*function*/, int /*err*/, const char* /*fmt*/,
           ...)
{}

void noDevice()
{
    static std::once_flag said;
    std::call_once(said,
                   [] { std::fputs("zelvar: no sound device: the stand's speech is silent\n", stderr); });
}

// ALSA's default device: the sound card itself in a kiosk session, or whatever a desktop routes
// it to. A tenth of a second of latency keeps a cut-off quick.
class AlsaSink : public AudioSink
{
public:
    ~AlsaSink() override
    {
        if (m_pcm)
            snd_pcm_close(m_pcm);
    }

    bool open(int sampleRate) override
    {
        if (m_pcm)
            return true;
        static std::once_flag quieted;
        std::call_once(quieted, [] { snd_lib_error_set_handler(quiet); });
        if (snd_pcm_open(&m_pcm, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0) {
            m_pcm = nullptr;
            noDevice();
            return false;
        }
        if (snd_pcm_set_params(m_pcm, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, 1,
                               static_cast<unsigned>(sampleRate), 1, 100000) < 0) {
            snd_pcm_close(m_pcm);
            m_pcm = nullptr;
            return false;
        }
        return true;
    }

    void play(const std::int16_t* samples, std::size_t count) override
    {
        while (m_pcm && count > 0) {
            const snd_pcm_sframes_t written = snd_pcm_writei(m_pcm, samples, count);
            if (written < 0) {
                // An underrun or a suspended device: prepared again, the rest is played.
                if (snd_pcm_recover(m_pcm, static_cast<int>(written), 1) < 0)
                    return;
                continue;
            }
            samples += written;
            count -= static_cast<std::size_t>(written);
        }
    }

    void drop() override
    {
        if (m_pcm) {
            snd_pcm_drop(m_pcm);
            snd_pcm_prepare(m_pcm);
        }
    }

    void drain() override
    {
        if (m_pcm) {
            snd_pcm_drain(m_pcm);
            snd_pcm_prepare(m_pcm);
        }
    }

private:
    snd_pcm_t* m_pcm = nullptr;
};

} // namespace

std::unique_ptr<AudioSink> systemAudioSink()
{
    return std::make_unique<AlsaSink>();
}

} // namespace zelvar

#include "audio_sink.h"

#include <alsa/asoundlib.h>
#include <atomic>
#include <cstdio>
#include <dlfcn.h>
#include <mutex>
#include <vector>

namespace zelvar {

namespace {

// The functions of ALSA the sink calls. The library is opened when speech is first turned on,
// never at start-up: most windows never speak.
struct AlsaLibrary
{
    decltype(&snd_lib_error_set_handler) setErrorHandler;
    decltype(&snd_pcm_open) open;
    decltype(&snd_pcm_set_params) setParams;
    decltype(&snd_pcm_get_params) getParams;
    decltype(&snd_pcm_sw_params_sizeof) swParamsSize;
    decltype(&snd_pcm_sw_params_current) swParamsCurrent;
    decltype(&snd_pcm_sw_params_set_start_threshold) setStartThreshold;
    decltype(&snd_pcm_sw_params) swParams;
    decltype(&snd_pcm_close) close;
    decltype(&snd_pcm_writei) write;
    decltype(&snd_pcm_recover) recover;
    decltype(&snd_pcm_drop) drop;
    decltype(&snd_pcm_prepare) prepare;
    decltype(&snd_pcm_drain) drain;
    decltype(&snd_pcm_delay) delay;
    decltype(&snd_pcm_nonblock) nonblock;
};

template <typename Function> bool resolve(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

AlsaLibrary loadAlsa()
{
    AlsaLibrary alsa{};
    // Debian's libasound2: the soname. Never closed: ALSA keeps its configuration for the process.
    void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return {};
    const bool whole =
        resolve(library, "snd_lib_error_set_handler", alsa.setErrorHandler) &&
        resolve(library, "snd_pcm_open", alsa.open) &&
        resolve(library, "snd_pcm_set_params", alsa.setParams) &&
        resolve(library, "snd_pcm_get_params", alsa.getParams) &&
        resolve(library, "snd_pcm_sw_params_sizeof", alsa.swParamsSize) &&
        resolve(library, "snd_pcm_sw_params_current", alsa.swParamsCurrent) &&
        resolve(library, "snd_pcm_sw_params_set_start_threshold", alsa.setStartThreshold) &&
        resolve(library, "snd_pcm_sw_params", alsa.swParams) &&
        resolve(library, "snd_pcm_close", alsa.close) && resolve(library, "snd_pcm_writei", alsa.write) &&
        resolve(library, "snd_pcm_recover", alsa.recover) && resolve(library, "snd_pcm_drop", alsa.drop) &&
        resolve(library, "snd_pcm_prepare", alsa.prepare) && resolve(library, "snd_pcm_drain", alsa.drain) &&
        resolve(library, "snd_pcm_delay", alsa.delay) && resolve(library, "snd_pcm_nonblock", alsa.nonblock);
    return whole ? alsa : AlsaLibrary{};
}

const AlsaLibrary* alsaLibrary()
{
    static const AlsaLibrary alsa = loadAlsa();
    return alsa.open ? &alsa : nullptr;
}

// ALSA writes each of its failures to standard error, nine lines a try on a stand without a
// sound card, and the sink tries again with every text (a headset may be plugged in later):
// one line of ours, once, says it instead.
void quiet(const char* /*file*/, int /*line*/, const char* /*function*/, int /*err*/, const char* /*fmt*/,
           ...)
{}

void quieten(const AlsaLibrary& alsa)
{
    static std::once_flag quieted;
    std::call_once(quieted, [&alsa] { alsa.setErrorHandler(quiet); });
}

// The device, as the process knows it: the sinks' opens and the heartbeat's checks one at a time,
// so a check never holds the device just as speech would open it.
std::mutex g_device;
int g_holders = 0;                 // sinks holding the device open
std::atomic<bool> g_present{true}; // what the last open or check found

// Opened without waiting: a device another program holds is no device for the stand, and the
// speech thread must not hang on it.
snd_pcm_t* openDevice(const AlsaLibrary& alsa)
{
    snd_pcm_t* pcm = nullptr;
    if (alsa.open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0)
        return nullptr;
    return pcm;
}

void noDevice()
{
    static std::once_flag said;
    std::call_once(said,
                   [] { std::fputs("zelvar: no sound device: the stand's speech is silent\n", stderr); });
}

// The device holds this much: a cut-off (which waits for the block being written) and a new
// text (which starts behind nothing, the device emptied) reach the loudspeaker well within
// 50 ms. Its periods are a quarter of it.
constexpr unsigned int bufferMicroseconds = 40000;

// ALSA's default device: the sound card itself in a kiosk session, or whatever a desktop routes
// it to.
class AlsaSink : public AudioSink
{
public:
    ~AlsaSink() override { release(); }

    bool open(int sampleRate) override
    {
        if (m_pcm)
            return true;
        m_alsa = alsaLibrary();
        if (!m_alsa) {
            g_present = false;
            noDevice();
            return false;
        }
        quieten(*m_alsa);
        const std::lock_guard lock(g_device);
        m_pcm = openDevice(*m_alsa);
        g_present = m_pcm != nullptr;
        if (!m_pcm) {
            noDevice();
            return false;
        }
        // Writes wait for room again: the speech thread paces itself by them.
        if (m_alsa->nonblock(m_pcm, 0) < 0 ||
            m_alsa->setParams(m_pcm, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, 1,
                              static_cast<unsigned>(sampleRate), 1, bufferMicroseconds) < 0 ||
            !startAtOnce()) {
            m_alsa->close(m_pcm);
            m_pcm = nullptr;
            g_present = false;
            return false;
        }
        ++g_holders;
        m_rate = sampleRate;
        return true;
    }

    void play(const std::int16_t* samples, std::size_t count) override
    {
        while (m_pcm && count > 0) {
            const snd_pcm_sframes_t written = m_alsa->write(m_pcm, samples, count);
            if (written < 0) {
                // An underrun or a suspended device: prepared again, the rest is played. One that
                // cannot be (a headset pulled out) is let go, and opened afresh for the next text.
                if (m_alsa->recover(m_pcm, static_cast<int>(written), 1) < 0) {
                    release();
                    g_present = false;
                    return;
                }
                continue;
            }
            samples += written;
            count -= static_cast<std::size_t>(written);
        }
    }

    void drop() override
    {
        if (m_pcm) {
            m_alsa->drop(m_pcm);
            m_alsa->prepare(m_pcm);
        }
    }

    void drain() override
    {
        if (m_pcm) {
            m_alsa->drain(m_pcm);
            m_alsa->prepare(m_pcm);
        }
    }

    [[nodiscard]] std::chrono::microseconds delay() const override
    {
        snd_pcm_sframes_t frames = 0;
        if (!m_pcm || m_rate <= 0 || m_alsa->delay(m_pcm, &frames) < 0 || frames <= 0)
            return {};
        return std::chrono::microseconds(frames * 1000000 / m_rate);
    }

private:
    void release()
    {
        if (!m_pcm)
            return;
        const std::lock_guard lock(g_device);
        m_alsa->close(m_pcm);
        m_pcm = nullptr;
        --g_holders;
    }

    // ALSA's simple set-up starts playing only once the whole buffer is full: a short first block
    // would wait for the next. The device starts with its first period instead.
    bool startAtOnce()
    {
        snd_pcm_uframes_t buffer = 0;
        snd_pcm_uframes_t period = 0;
        if (m_alsa->getParams(m_pcm, &buffer, &period) < 0)
            return false;
        std::vector<char> storage(m_alsa->swParamsSize());
        auto* software = reinterpret_cast<snd_pcm_sw_params_t*>(storage.data());
        return m_alsa->swParamsCurrent(m_pcm, software) >= 0 &&
               m_alsa->setStartThreshold(m_pcm, software, period) >= 0 &&
               m_alsa->swParams(m_pcm, software) >= 0;
    }

    const AlsaLibrary* m_alsa = nullptr;
    snd_pcm_t* m_pcm = nullptr;
    int m_rate = 0;
};

} // namespace

std::unique_ptr<AudioSink> systemAudioSink()
{
    return std::make_unique<AlsaSink>();
}

bool soundDevicePresent()
{
    // A sink opening the device this moment: what it last found, rather than waiting on it.
    const std::unique_lock lock(g_device, std::try_to_lock);
    if (!lock.owns_lock())
        return g_present.load();
    if (g_holders > 0)
        return true;
    const AlsaLibrary* alsa = alsaLibrary();
    if (!alsa) {
        g_present = false;
        return false;
    }
    quieten(*alsa);
    snd_pcm_t* pcm = openDevice(*alsa);
    if (pcm)
        alsa->close(pcm);
    g_present = pcm != nullptr;
    return g_present.load();
}

} // namespace zelvar

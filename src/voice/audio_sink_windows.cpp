#include "audio_sink.h"

// windows.h first: mmsystem.h uses its types without including it.
// clang-format off
#include <windows.h>
#include <mmsystem.h>
// clang-format on

#include <algorithm>
#include <array>
#include <vector>

namespace zelvar {

namespace {

// The wave-out API, there in every Windows session, a shell launcher's included: blocks of a
// hundredth of a second, four queued at a time, as ALSA's buffer on Linux holds: a cut-off (which
// waits for a free block) and a new text (behind nothing, the device reset) are heard well within
// 50 ms.
class WaveOutSink : public AudioSink
{
public:
    WaveOutSink() : m_done(CreateEventW(nullptr, FALSE, FALSE, nullptr)) {}

    ~WaveOutSink() override
    {
        if (m_device) {
            waveOutReset(m_device);
            for (Block& block : m_blocks)
                release(block);
            waveOutClose(m_device);
        }
        if (m_done)
            CloseHandle(m_done);
    }

    bool open(int sampleRate) override
    {
        if (m_device)
            return true;
        if (!m_done)
            return false;
        WAVEFORMATEX format{};
        format.wFormatTag = WAVE_FORMAT_PCM;
        format.nChannels = 1;
        format.nSamplesPerSec = static_cast<DWORD>(sampleRate);
        format.wBitsPerSample = 16;
        format.nBlockAlign = 2;
        format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
        // The event is set as each block is done: a writer waiting for a free one wakes then,
        // not on a coarse timer's tick.
        if (waveOutOpen(&m_device, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(m_done), 0,
                        CALLBACK_EVENT) != MMSYSERR_NOERROR) {
            m_device = nullptr;
            return false;
        }
        m_rate = sampleRate;
        m_blockSamples = static_cast<std::size_t>(sampleRate) / 100;
        m_written = 0;
        return true;
    }

    void play(const std::int16_t* samples, std::size_t count) override
    {
        while (m_device && count > 0) {
            Block& block = freeBlock();
            const std::size_t taken = std::min(count, m_blockSamples);
            block.samples.assign(samples, samples + taken);
            block.header = WAVEHDR{};
            block.header.lpData = reinterpret_cast<LPSTR>(block.samples.data());
            block.header.dwBufferLength = static_cast<DWORD>(taken * sizeof(std::int16_t));
            waveOutPrepareHeader(m_device, &block.header, sizeof(WAVEHDR));
            block.prepared = true;
            waveOutWrite(m_device, &block.header, sizeof(WAVEHDR));
            m_written += taken;
            samples += taken;
            count -= taken;
        }
    }

    void drop() override
    {
        if (!m_device)
            return;
        waveOutReset(m_device);
        for (Block& block : m_blocks)
            release(block);
        m_written = 0; // the position counts from the reset again
    }

    void drain() override
    {
        for (Block& block : m_blocks) {
            while (block.prepared && !(block.header.dwFlags & WHDR_DONE))
                WaitForSingleObject(m_done, 20);
            release(block);
        }
    }

    [[nodiscard]] std::chrono::microseconds delay() const override
    {
        MMTIME played{};
        played.wType = TIME_SAMPLES;
        if (!m_device || m_rate <= 0 ||
            waveOutGetPosition(m_device, &played, sizeof played) != MMSYSERR_NOERROR ||
            played.wType != TIME_SAMPLES || m_written <= played.u.sample)
            return {};
        return std::chrono::microseconds(static_cast<long long>(m_written - played.u.sample) * 1000000 /
                                         m_rate);
    }

private:
    struct Block
    {
        WAVEHDR header{};
        std::vector<std::int16_t> samples;
        bool prepared = false;
    };

    void release(Block& block)
    {
        if (block.prepared) {
            waveOutUnprepareHeader(m_device, &block.header, sizeof(WAVEHDR));
            block.prepared = false;
        }
    }

    // The next block the device has finished with, waiting for one when all are queued.
    Block& freeBlock()
    {
        for (;;) {
            for (Block& block : m_blocks) {
                if (!block.prepared)
                    return block;
                if (block.header.dwFlags & WHDR_DONE) {
                    release(block);
                    return block;
                }
            }
            WaitForSingleObject(m_done, 20);
        }
    }

    HANDLE m_done;
    HWAVEOUT m_device = nullptr;
    int m_rate = 0;
    std::size_t m_blockSamples = 220;
    DWORD m_written = 0; // samples handed over since the device was opened or reset
    std::array<Block, 4> m_blocks;
};

} // namespace

std::unique_ptr<AudioSink> systemAudioSink()
{
    return std::make_unique<WaveOutSink>();
}

bool soundDevicePresent()
{
    // Only asked whether the format could be played: nothing is opened, a sink playing is not
    // touched.
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = 1;
    format.nSamplesPerSec = 22050; // espeak-ng's rate
    format.wBitsPerSample = 16;
    format.nBlockAlign = 2;
    format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
    return waveOutGetNumDevs() > 0 &&
           waveOutOpen(nullptr, WAVE_MAPPER, &format, 0, 0, WAVE_FORMAT_QUERY) == MMSYSERR_NOERROR;
}

} // namespace zelvar

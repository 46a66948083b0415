#include "audio_sink.h"

// windows.h first: mmsystem.h uses its types without including it.
// clang-format off
#include <windows.h>
#include <mmsystem.h>
// clang-format on

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>
#include <vector>

namespace zelvar {

namespace {

// The wave-out API, there in every Windows session, a shell launcher's included: blocks of a
// tenth of a second, a few queued at a time, so that a cut-off is quick.
class WaveOutSink : public AudioSink
{
public:
    ~WaveOutSink() override
    {
        if (m_device) {
            waveOutReset(m_device);
            for (Block& block : m_blocks)
                release(block);
            waveOutClose(m_device);
        }
    }

    bool open(int sampleRate) override
    {
        if (m_device)
            return true;
        WAVEFORMATEX format{};
        format.wFormatTag = WAVE_FORMAT_PCM;
        format.nChannels = 1;
        format.nSamplesPerSec = static_cast<DWORD>(sampleRate);
        format.wBitsPerSample = 16;
        format.nBlockAlign = 2;
        format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
        if (waveOutOpen(&m_device, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) {
            m_device = nullptr;
            return false;
        }
        m_blockSamples = static_cast<std::size_t>(sampleRate) / 10;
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
    }

    void drain() override
    {
        for (Block& block : m_blocks) {
            while (block.prepared && !(block.header.dwFlags & WHDR_DONE))
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            release(block);
        }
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
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    HWAVEOUT m_device = nullptr;
    std::size_t m_blockSamples = 2205;
    std::array<Block, 4> m_blocks;
};

} // namespace

std::unique_ptr<AudioSink> systemAudioSink()
{
    return std::make_unique<WaveOutSink>();
}

} // namespace zelvar

// A sound card for the speech benchmark on a machine without one: an ALSA device (an I/O plugin)
// that plays nothing but takes its samples at their rate, from a ring buffer the size the
// application asks for, so that writes block as a card's do and snd_pcm_delay() says what a
// card's would. ALSA opens it by name from the configuration the benchmark writes
// (`pcm.!default { type zelvar_paced }` and `pcm_type.zelvar_paced { lib "…" }`).
#include <alsa/asoundlib.h>
#include <alsa/pcm_external.h>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <poll.h>
#include <sys/timerfd.h>
#include <unistd.h>

namespace {

struct Paced
{
    snd_pcm_ioplug_t io{};
    timespec started{};
};

std::int64_t nanosecondsSince(const timespec& then)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (now.tv_sec - then.tv_sec) * 1000000000LL + (now.tv_nsec - then.tv_nsec);
}

Paced& of(snd_pcm_ioplug_t* io)
{
    return *static_cast<Paced*>(io->private_data);
}

int start(snd_pcm_ioplug_t* io)
{
    clock_gettime(CLOCK_MONOTONIC, &of(io).started);
    // A tick every period wakes a blocked writer, as a card's interrupt does.
    const std::int64_t period = static_cast<std::int64_t>(io->period_size) * 1000000000LL / io->rate;
    itimerspec every{};
    every.it_interval.tv_sec = period / 1000000000LL;
    every.it_interval.tv_nsec = period % 1000000000LL;
    every.it_value = every.it_interval;
    return timerfd_settime(io->poll_fd, 0, &every, nullptr);
}

int stop(snd_pcm_ioplug_t* io)
{
    const itimerspec none{};
    return timerfd_settime(io->poll_fd, 0, &none, nullptr);
}

// Where the card has played to since it started: never past what was written (a card that
// runs dry stops, which ALSA sees as an underrun).
snd_pcm_sframes_t pointer(snd_pcm_ioplug_t* io)
{
    if (io->state != SND_PCM_STATE_RUNNING)
        return static_cast<snd_pcm_sframes_t>(io->hw_ptr % io->buffer_size);
    const auto played =
        static_cast<snd_pcm_uframes_t>(nanosecondsSince(of(io).started) * io->rate / 1000000000LL);
    if (played > io->appl_ptr)
        return -EPIPE;
    return static_cast<snd_pcm_sframes_t>(played % io->buffer_size);
}

snd_pcm_sframes_t transfer(snd_pcm_ioplug_t*, const snd_pcm_channel_area_t*, snd_pcm_uframes_t,
                           snd_pcm_uframes_t size)
{
    return static_cast<snd_pcm_sframes_t>(size);
}

int pollRevents(snd_pcm_ioplug_t* io, pollfd*, unsigned int, unsigned short* revents)
{
    std::uint64_t ticks = 0;
    (void)!read(io->poll_fd, &ticks, sizeof ticks);
    *revents = POLLOUT;
    return 0;
}

int close(snd_pcm_ioplug_t* io)
{
    ::close(io->poll_fd);
    delete &of(io);
    return 0;
}

const snd_pcm_ioplug_callback_t callbacks = [] {
    snd_pcm_ioplug_callback_t table{};
    table.start = start;
    table.stop = stop;
    table.pointer = pointer;
    table.transfer = transfer;
    table.poll_revents = pollRevents;
    table.close = close;
    return table;
}();

} // namespace

extern "C" SND_PCM_PLUGIN_DEFINE_FUNC(zelvar_paced)
{
    (void)root;
    (void)conf;
    if (stream != SND_PCM_STREAM_PLAYBACK)
        return -EINVAL;
    auto* paced = new Paced;
    paced->io.version = SND_PCM_IOPLUG_VERSION;
    paced->io.name = "A paced card that plays nothing";
    paced->io.callback = &callbacks;
    paced->io.private_data = paced;
    paced->io.poll_fd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    paced->io.poll_events = POLLIN;
    paced->io.flags = SND_PCM_IOPLUG_FLAG_MONOTONIC;
    int error = snd_pcm_ioplug_create(&paced->io, name, stream, mode);
    if (error < 0) {
        ::close(paced->io.poll_fd);
        delete paced;
        return error;
    }
    const unsigned int access[] = {SND_PCM_ACCESS_RW_INTERLEAVED};
    const unsigned int format[] = {SND_PCM_FORMAT_S16_LE};
    // Periods of 1 ms to 1 s, two to 64 of them: what a card offers, more or less.
    if ((error = snd_pcm_ioplug_set_param_list(&paced->io, SND_PCM_IOPLUG_HW_ACCESS, 1, access)) < 0 ||
        (error = snd_pcm_ioplug_set_param_list(&paced->io, SND_PCM_IOPLUG_HW_FORMAT, 1, format)) < 0 ||
        (error = snd_pcm_ioplug_set_param_minmax(&paced->io, SND_PCM_IOPLUG_HW_CHANNELS, 1, 2)) < 0 ||
        (error = snd_pcm_ioplug_set_param_minmax(&paced->io, SND_PCM_IOPLUG_HW_RATE, 8000, 48000)) < 0 ||
        (error = snd_pcm_ioplug_set_param_minmax(&paced->io, SND_PCM_IOPLUG_HW_PERIOD_BYTES, 32, 192000)) <
            0 ||
        (error = snd_pcm_ioplug_set_param_minmax(&paced->io, SND_PCM_IOPLUG_HW_PERIODS, 2, 64)) < 0) {
        snd_pcm_ioplug_delete(&paced->io);
        return error;
    }
    *pcmp = paced->io.pcm;
    return 0;
}
SND_PCM_PLUGIN_SYMBOL(zelvar_paced);

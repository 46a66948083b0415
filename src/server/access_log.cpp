/*
 * Hands log lines from request() to a single writer thread through a bounded queue guarded by one
 * mutex. request() formats its line before taking the lock, then queues it or counts it as
 * dropped; write() takes the whole queue, does the stream output unlocked and then raises
 * writtenTotal. flush() waits on that total, and the destructor uses its answer to choose between
 * joining and detaching the writer.
 */
#include "access_log.h"

namespace zelvar {

std::string AccessLog::escaped(std::string_view text, std::size_t maxLength)
{
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(std::min(text.size(), maxLength) + 8);
    for (std::size_t i = 0; i < text.size() && i < maxLength; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\\') {
            out += "\\\\";
        } else if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            // A line feed, byte 0x0a, comes out as \x0a: the high four bits pick "0", the low four
            // "a".
            out += hex[c >> 4];
            out += hex[c & 0xf];
        }
    }
    if (text.size() > maxLength)
        out += "…";
    return out;
}

// The state is a member declared before the thread, so it exists when the writer starts, and the
// writer copies the shared pointer rather than using this. A capacity of 0 is raised to 1, as
// otherwise no line would ever be queued.
AccessLog::AccessLog(std::ostream& out, std::size_t queuedLines)
    : m_state(std::make_shared<State>(out, std::max<std::size_t>(1, queuedLines))),
      m_writer([state = m_state] { write(state); })
{}

AccessLog::~AccessLog()
{
    const bool caughtUp = flush(std::chrono::seconds(1));
    {
        // Set under the mutex, so the writer cannot miss it between testing its condition and
        // going to sleep.
        const std::lock_guard lock(m_state->mutex);
        m_state->stopping = true;
    }
    m_state->wake.notify_one();
    // A writer stuck in a write nobody reads is left to the end of the process rather than
    // holding up its exit; it keeps its own share of the state.
    if (caughtUp)
        m_writer.join();
    else
        m_writer.detach();
}

void AccessLog::request(std::string_view clientAddress, std::string_view method, std::string_view target,
                        int status)
{
    std::string line = escaped(clientAddress);
    line += ' ';
    line += escaped(method);
    line += ' ';
    line += escaped(target);
    line += ' ';
    line += std::to_string(status);
    line += '\n';
    {
        const std::lock_guard lock(m_state->mutex);
        if (m_state->queue.size() >= m_state->capacity) {
            ++m_state->droppedTotal;
            ++m_state->droppedUnsaid;
            return;
        }
        m_state->queue.push_back(std::move(line));
        ++m_state->queuedTotal;
    }
    m_state->wake.notify_one();
}

bool AccessLog::flush(std::chrono::milliseconds patience)
{
    std::unique_lock lock(m_state->mutex);
    // Fixed on entry, so lines queued during the wait do not prolong it; dropped lines count in
    // neither total.
    const std::size_t target = m_state->queuedTotal;
    return m_state->written.wait_for(lock, patience,
                                     [this, target] { return m_state->writtenTotal >= target; });
}

std::size_t AccessLog::dropped() const
{
    const std::lock_guard lock(m_state->mutex);
    return m_state->droppedTotal;
}

// The whole queue at once, in one write: the serving thread only ever waits for the lock.
void AccessLog::write(const std::shared_ptr<State>& state)
{
    std::vector<std::string> batch;
    std::unique_lock lock(state->mutex);
    for (;;) {
        state->wake.wait(
            lock, [&state] { return !state->queue.empty() || state->droppedUnsaid > 0 || state->stopping; });
        if (state->queue.empty() && state->droppedUnsaid == 0)
            return; // stopping, and everything written
        batch.swap(state->queue);
        const std::size_t dropped = state->droppedUnsaid;
        // Reset before unlocking, so lines dropped during the write below are reported in the next
        // round.
        state->droppedUnsaid = 0;
        lock.unlock();
        std::string text;
        for (const std::string& line : batch)
            text += line;
        // Said once the reader has taken what came before.
        if (dropped > 0)
            text +=
                "zelvar-server: dziennik nie nadążał; pominięte wiersze: " + std::to_string(dropped) + "\n";
        state->out.write(text.data(), static_cast<std::streamsize>(text.size()));
        state->out.flush();
        const std::size_t count = batch.size();
        batch.clear();
        lock.lock();
        // Raised only after the output, so flush() does not count lines still being written.
        state->writtenTotal += count;
        state->written.notify_all();
    }
}

} // namespace zelvar

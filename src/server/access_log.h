#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace zelvar {

// One line per request: address, method, path and status, never the query or the body. Whatever came
// from the client is escaped, so a request cannot forge a line or reach the terminal.
//
// The lines are written by a thread of their own, through a bounded queue: a reader that falls
// behind (a stalled journal, a pipe nobody reads) never holds up the server. Past the bound,
// lines are dropped and counted, and the count is written once the reader has caught up.
class AccessLog
{
public:
    static constexpr std::size_t defaultQueuedLines = 4096;

    explicit AccessLog(std::ostream& out, std::size_t queuedLines = defaultQueuedLines);
    // Writes what is queued, for as long as the reader takes it within a second.
    ~AccessLog();
    AccessLog(const AccessLog&) = delete;
    AccessLog& operator=(const AccessLog&) = delete;

    void request(std::string_view clientAddress, std::string_view method, std::string_view target,
                 int status);

    // Waits, at most `patience`, until every line queued so far is written; false if it is not.
    bool flush(std::chrono::milliseconds patience = std::chrono::seconds(2));
    // Lines dropped so far because the reader was behind.
    [[nodiscard]] std::size_t dropped() const;

    // Printable ASCII as is, every other byte as \xNN, a backslash doubled; at most maxLength
    // bytes of input, then "…".
    [[nodiscard]] static std::string escaped(std::string_view text, std::size_t maxLength = 256);

private:
    // Shared with the writer, which may outlive the log when its reader never returns.
    struct State
    {
        explicit State(std::ostream& out, std::size_t capacity) : out(out), capacity(capacity) {}

        std::ostream& out;
        std::size_t capacity;
        std::mutex mutex;
        std::condition_variable wake;    // lines to write, or the end
        std::condition_variable written; // the queue taken and written
        std::vector<std::string> queue;
        std::size_t droppedTotal = 0;
        std::size_t droppedUnsaid = 0; // dropped since the last word about it
        std::size_t queuedTotal = 0;
        std::size_t writtenTotal = 0;
        bool stopping = false;
    };
    static void write(const std::shared_ptr<State>& state);

    std::shared_ptr<State> m_state;
    std::thread m_writer;
};

} // namespace zelvar

// zelvar-server with its real limits, attacked from other loopback addresses the way the
// abuse test does it, but at the real pace and for longer than the request deadline: 100 idle
// connections, 8 clients trickling headers and 16 trickling bodies at one byte a second.
// Meanwhile a valid client from 127.0.0.1 asks every 200 ms. Prints the slowest answer and
// the server's peak resident memory as rows of the benchmark table.
#include "memory_probe.h"
#include "raw_client.h"
#include "sample_request.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <regex>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace std::chrono_literals;

// Starts the server binary named on the command line as a child process, learns its port by
// polling the log that takes the child's standard error, and then loads it from two sides. The
// main thread holds the idle connections and times one valid request per tick, while a second
// thread feeds the slow senders. They share only the constant body, the port and an atomic stop
// flag. Shutdown runs in order: stop and join the thread, terminate and reap the server, delete
// the log, print the rows.
extern char** environ;

namespace {

const std::string body = zelvar::sampleQuestionnaire();

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: server_abuse_bench <zelvar-server> [seconds]\n");
        return 2;
    }
    const auto duration = std::chrono::seconds(argc > 2 ? std::stoi(argv[2]) : 15);
    const std::string log = "/tmp/zelvar-abuse-bench-" + std::to_string(getpid()) + ".log";
    pid_t server = 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Port 0 lets the system pick a free port, which is why the number has to be read back from
    // the log.
    const char* arguments[] = {argv[1], "--port", "0", "--rate-limit", "0", nullptr};
    if (posix_spawn(&server, argv[1], &actions, nullptr, const_cast<char**>(arguments), environ) != 0)
        return 1;
    posix_spawn_file_actions_destroy(&actions);
    int port = 0;
    // Gives the server up to 200 × 25 ms = 5 s to write its address, rereading the whole log each
    // time.
    for (int i = 0; i < 200 && port == 0; ++i) {
        std::this_thread::sleep_for(25ms);
        std::ifstream banner(log);
        const std::string text((std::istreambuf_iterator<char>(banner)), std::istreambuf_iterator<char>());
        std::smatch match;
        if (std::regex_search(text, match, std::regex(R"(127\.0\.0\.1:(\d+))")))
            port = std::stoi(match[1]);
    }
    std::vector<std::unique_ptr<RawClient>> idle;
    std::vector<std::unique_ptr<RawClient>> tricklers;
    const auto reconnect = [&] {
        idle.clear();
        for (int i = 0; i < 100; ++i)
            idle.push_back(
                std::make_unique<RawClient>(("127.0.0." + std::to_string(2 + i / 25)).c_str(), port));
    };
    reconnect();
    std::atomic<bool> stop = false;
    std::thread slow([&] {
        const std::string headers = "POST /api/zelvar HTTP/1.1\r\nX-Slow: " + std::string(200, 'a');
        const std::string bodies = body + body + body;
        std::vector<std::unique_ptr<RawClient>> senders;
        std::size_t step = 0;
        while (!stop) {
            // Whoever the server dropped comes back, as a real attacker would.
            if (step % 5 == 0) {
                senders.clear();
                for (int i = 0; i < 24; ++i) {
                    senders.push_back(
                        std::make_unique<RawClient>(("127.0.1." + std::to_string(2 + i)).c_str(), port));
                    if (i >= 8)
                        senders.back()->send("POST /api/zelvar HTTP/1.1\r\nContent-Length: 600\r\n\r\n");
                }
            }
            for (int i = 0; i < 24; ++i)
                senders[i]->send((i < 8 ? headers : bodies).substr(step % 200, 1));
            ++step;
            std::this_thread::sleep_for(1s);
        }
    });

    long long slowestUs = 0;
    long long peakKiB = 0;
    int answered = 0;
    int asked = 0;
    const auto end = std::chrono::steady_clock::now() + duration;
    for (int tick = 0; std::chrono::steady_clock::now() < end; ++tick) {
        if (tick % 25 == 24)
            reconnect(); // the idle ones are dropped after 5 s; hold 100 open again
        // The clock starts before the connection is opened, so the time to connect counts too.
        const auto start = std::chrono::steady_clock::now();
        RawClient client("127.0.0.1", port);
        client.send("POST /api/zelvar HTTP/1.1\r\nHost: x\r\nConnection: close\r\nContent-Length: " +
                    std::to_string(body.size()) + "\r\n\r\n" + body);
        const bool ok = RawClient::statusOf(client.receive(2s)) == 200;
        const long long us =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start)
                .count();
        ++asked;
        if (ok)
            ++answered;
        // A request without a 200 counts as 2 s, the receive timeout, so a failure cannot make the
        // slowest answer look better.
        slowestUs = std::max(slowestUs, ok ? us : 2000000LL);
        // VmHWM is the kernel's own high-water mark, so peaks between two ticks are caught, but it
        // can be read only while the server runs.
        peakKiB = std::max(peakKiB, processStatusField(server, "VmHWM"));
        std::this_thread::sleep_for(200ms);
    }
    // The join can wait about a second, until the sender wakes from its sleep and sees the flag.
    stop = true;
    slow.join();
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    std::remove(log.c_str());

    // One unanswered request is enough for "not met", whatever the times were; 85300 µs prints as
    // 85.3 ms.
    std::printf(
        "| valid request under attack, slowest of %d (%d answered) | %.1f ms | – | – | < 100 ms | %s |\n",
        asked, answered, slowestUs / 1000.0, answered == asked && slowestUs < 100000 ? "met" : "not met");
    std::printf("| service resident memory, peak under attack | %.1f MiB | – | – | < 64 MiB | %s |\n",
                peakKiB / 1024.0, peakKiB < 64 * 1024 ? "met" : "not met");
    return 0;
}

// The cost of one POST /api/stats against one POST /api/zelvar, each on a kept-alive connection
// to the service in this process with an SQLite store: the median over many requests. A batch
// waits on the database (a transaction with one row per count); a computation never does, and
// its cost with batches arriving beside it is measured too. So is a stand's heartbeat (one upsert),
// taken and refused as too soon, and a computation with beats arriving beside it.
#include "platform/digest.h"
#include "raw_client.h"
#include "running_server.h"
#include "sample_batch.h"
#include "sample_request.h"
#include "stats/beat.h"
#include "stats/clock.h"
#include "store/stats_store.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <vector>

using namespace zelvar;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

std::string post(const std::string& path, const std::string& body, const std::string& extra = {})
{
    return "POST " + path + " HTTP/1.1\r\nHost: bench\r\nContent-Type: application/json\r\n" + extra +
           "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// The median microseconds of a request and its whole reply, one after another on one connection.
double medianMicroseconds(int port, int count, const std::function<std::string(int)>& request,
                          int expected = 200)
{
    RawClient client("127.0.0.1", port);
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        const std::string bytes = request(i);
        const auto start = Clock::now();
        client.send(bytes);
        const std::string reply = client.receive(5s);
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        if (RawClient::statusOf(reply) != expected) {
            std::fprintf(stderr, "request %d: %s\n", i, reply.substr(0, 200).c_str());
            return -1;
        }
    }
    std::nth_element(times.begin(), times.begin() + static_cast<long>(times.size() / 2), times.end());
    return times[times.size() / 2];
}

} // namespace

int main()
{
    const auto folder =
        std::filesystem::temp_directory_path() / ("zelvar-stats-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string database = (folder / "stats.db").string();
    const std::string token(64, 'b');
    openStatsStore(database)->addStand("Bench", digest::sha256Hex(token));
    ServerOptions options = RunningServer::onFreePort();
    options.statsDb = database;
    double compute = 0;
    double stats = 0;
    double computeBeside = 0;
    double beat = 0;
    double beatTooSoon = 0;
    double computeBesideBeats = 0;
    // A thousand stands, each beating once a round: the first round taken, the second too soon.
    constexpr int beatingStands = 1000;
    {
        auto store = openStatsStore(database);
        for (int i = 0; i < beatingStands; ++i)
            store->addStand("Bench " + std::to_string(i), digest::sha256Hex(std::to_string(i) + token));
    }
    {
        RunningServer server(options);
        const std::string questionnaire = sampleQuestionnaire();
        const auto computation = [&questionnaire](int) { return post("/api/zelvar", questionnaire); };
        const auto batch = [&token](int i) {
            // Within the month a service takes, none ahead of its clock.
            return post(
                "/api/stats",
                stats::batchJson(sampleBatch(stats::secondsNow() / 900 * 900 - 20 * 86400 + 900LL * i)),
                "Authorization: Bearer " + token + "\r\n");
        };
        (void)medianMicroseconds(server.port(), 200, computation);
        compute = medianMicroseconds(server.port(), 2000, computation);
        stats = medianMicroseconds(server.port(), 1000, batch);
        // Batches arriving all the while on another connection.
        std::atomic<bool> done = false;
        std::thread stands([&] {
            int i = 100000;
            RawClient client("127.0.0.1", server.port());
            while (!done) {
                client.send(batch(i++));
                (void)client.receive(5s);
            }
        });
        computeBeside = medianMicroseconds(server.port(), 2000, computation);
        done = true;
        stands.join();

        const std::string beatBody = stats::beatJson({"3.0.0", 3, {stats::Fault::noPrinter}, 0});
        const auto beatOf = [&token, &beatBody](int i) {
            return post("/api/stats/beat", beatBody,
                        "Authorization: Bearer " + std::to_string(i % beatingStands) + token + "\r\n");
        };
        beat = medianMicroseconds(server.port(), beatingStands, beatOf);
        beatTooSoon = medianMicroseconds(server.port(), beatingStands, beatOf, 429);
        std::atomic<bool> beating = true;
        std::thread beats([&] {
            int i = 0;
            RawClient client("127.0.0.1", server.port());
            while (beating) {
                client.send(beatOf(i++));
                (void)client.receive(5s);
            }
        });
        computeBesideBeats = medianMicroseconds(server.port(), 2000, computation);
        beating = false;
        beats.join();
    }
    std::filesystem::remove_all(folder);
    std::printf("| POST /api/stats, one batch into SQLite (median) | %.0f µs | %.0f µs (POST /api/zelvar) | "
                "%.1f × | – | |\n",
                stats, compute, stats / compute);
    std::printf("| POST /api/zelvar with batches arriving beside it (median) | %.0f µs | %.0f µs (alone) | "
                "%.2f × | ≤ 1.5 × | %s |\n",
                computeBeside, compute, computeBeside / compute,
                computeBeside / compute <= 1.5 ? "met" : "not met");
    std::printf(
        "| POST /api/stats/beat, one stand's heartbeat into SQLite (median) | %.0f µs | %.0f µs (POST "
        "/api/zelvar) | %.1f × | – | |\n",
        beat, compute, beat / compute);
    std::printf(
        "| POST /api/stats/beat within the minute, refused 429 (median) | %.0f µs | %.0f µs (taken) | "
        "%.2f × | – | |\n",
        beatTooSoon, beat, beatTooSoon / beat);
    std::printf(
        "| POST /api/zelvar with heartbeats arriving beside it (median) | %.0f µs | %.0f µs (alone) | "
        "%.2f × | ≤ 1.5 × | %s |\n",
        computeBesideBeats, compute, computeBesideBeats / compute,
        computeBesideBeats / compute <= 1.5 ? "met" : "not met");
    return 0;
}

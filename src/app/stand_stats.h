#pragma once

#include "stats/beat.h"
#include "stats/tally.h"

#include <chrono>
#include <functional>
#include <memory>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QUrl>

class QTimer;

namespace zelvar {

class HttpClient;
struct HttpOutcome;

class ServiceLink;
class StandKeeping;
class StatsStore;

// Where a stand's counts go: to the service (its address and this stand's token), or into an
// SQLite file of the stand's own, or nowhere but the staff's view; and where what has not gone
// yet is kept meanwhile.
struct StatsDestination
{
    QUrl service;         // …/api/stats; empty: none
    QByteArray token;     // the stand's, never logged
    QString databaseFile; // empty: none
    QString keepingFile;  // empty: what has not gone yet lives in memory alone
};

// The stand's counts: each visitor added as they leave, released by the tally's periods, and
// sent one batch at a time; what the service cannot take yet waits (bounded) and goes later,
// what it refuses as malformed is dropped with one line on standard error. Whatever has not gone
// (the period under way, the batches waiting) is in the keeping file from the moment it changes,
// and goes after a restart of any kind. Nothing is read or written on a keystroke: the periods end
// on a timer, the destination's file is written on a worker thread; the keeping file, a few dozen
// rows, as a visitor leaves and as a batch goes.
class StandStats : public QObject
{
    Q_OBJECT

public:
    // How long a send may take, and the longest wait before trying again.
    static constexpr std::chrono::seconds sendTimeout{10};
    static constexpr std::chrono::seconds longestRetry{300};
    // How often the stand tells the service it is up.
    static constexpr std::chrono::seconds beatEvery{300};

    StandStats(StatsDestination destination, std::chrono::seconds period, QObject* parent = nullptr,
               std::chrono::milliseconds beatEvery = StandStats::beatEvery);
    ~StandStats() override;

    void add(const stats::Visit& visit);
    // What the stand's devices lack (a printer, a sound device), asked at each heartbeat.
    void setFaultCheck(std::function<std::vector<stats::Fault>()> check) { m_faultCheck = std::move(check); }
    [[nodiscard]] const stats::Tally& tally() const { return m_tally; }
    // The last problem in sending or writing, for the staff; empty when all went.
    [[nodiscard]] const QString& problem() const { return m_problem; }
    // Whether the service answers, for the staff; none without a service.
    [[nodiscard]] ServiceLink* link() const { return m_link; }
    // Reads the destination's token file: one line of 16 to 128 hexadecimal digits, or nothing.
    [[nodiscard]] static std::optional<QByteArray> readToken(const QString& path, QString* error);
    // Where a stand keeps what it has counted and not yet handed over, unless told otherwise.
    [[nodiscard]] static QString defaultKeepingFile();

signals:
    // A batch left (or was dropped): for the staff's view and the tests.
    void sent();
    // A heartbeat was answered with this status (0: no answer): for the tests.
    void beaten(int status);

private:
    void tick();
    bool openFile();
    bool openKeeping();
    // The tally changed: the keeping file follows at once.
    void keep();
    void sendFirst();
    void writeFirst();
    // A batch went (or was dropped): the next may go at once, the waits start short again.
    void done();
    void retryLater();
    void onReply(const HttpOutcome& outcome);
    // To the service, with the stand's token; Qt Network is loaded with the first.
    void post(const QUrl& url, const std::string& body, std::function<void(const HttpOutcome&)> finished);
    // That the stand is up, with its version, what it holds back and its faults: nothing of a visitor.
    void beat();

    StatsDestination m_destination;
    stats::Tally m_tally;
    QTimer* m_timer;
    std::unique_ptr<HttpClient> m_client;
    ServiceLink* m_link = nullptr;
    std::shared_ptr<StatsStore> m_store;
    std::unique_ptr<StandKeeping> m_keeping;
    // The file is written here, one batch at a time; it finishes a write under way when it goes.
    QThreadPool m_writer;
    bool m_busy = false;
    std::chrono::seconds m_retry{5};
    std::chrono::steady_clock::time_point m_nextTry{};
    QString m_problem;
    QTimer* m_beatTimer = nullptr;
    bool m_tokenRefused = false;
    bool m_fileFault = false;
    // The restarts its supervisor handed this run to tell, until a beat carrying them is heard.
    std::int64_t m_restartsToTell = 0;
    std::function<std::vector<stats::Fault>()> m_faultCheck;
};

} // namespace zelvar

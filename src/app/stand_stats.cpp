#include "stand_stats.h"

#include "platform/heartbeat.h"
#include "service/network_client.h"
#include "service_link.h"
#include "stand_supervisor.h"
#include "stats/batch.h"
#include "stats/beat.h"
#include "store/sqlite_store.h"
#include "store/stand_keeping.h"

#include <algorithm>
#include <cstdio>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>

namespace zelvar {

namespace {

// One line for the staff's log; never a count, never the token.
void tellStaff(const QString& line)
{
    const QByteArray text = (QStringLiteral("zelvar: ") + line + u'\n').toUtf8();
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stderr);
}

// The one stand a file of its own holds.
constexpr const char* localStand = "stoisko";

} // namespace

StandStats::StandStats(StatsDestination destination, std::chrono::seconds period, QObject* parent,
                       std::chrono::milliseconds beatEvery)
    : QObject(parent), m_destination(std::move(destination)), m_tally(period), m_timer(new QTimer(this)),
      m_restartsToTell(StandSupervisor::restartsToTell())
{
    // Often enough that a period of a few seconds ends on time, rarely enough to cost nothing.
    const auto every = std::clamp(std::chrono::duration_cast<std::chrono::milliseconds>(period) / 4,
                                  std::chrono::milliseconds(200), std::chrono::milliseconds(10000));
    m_timer->setInterval(every);
    connect(m_timer, &QTimer::timeout, this, &StandStats::tick);
    m_timer->start();
    m_writer.setMaxThreadCount(1);
    if (!m_destination.service.isEmpty()) {
        m_link = new ServiceLink(ServiceLink::Kind::counts, m_destination.service, m_destination.token, this);
        m_link->probe();
        m_beatTimer = new QTimer(this);
        m_beatTimer->setInterval(beatEvery);
        connect(m_beatTimer, &QTimer::timeout, this, &StandStats::beat);
        m_beatTimer->start();
        // The first at once: a stand just started is up.
        QTimer::singleShot(0, this, &StandStats::beat);
    }
    openKeeping();
    openFile();
}

QString StandStats::defaultKeepingFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/stand-counts.db");
}

// What an earlier run kept is taken back the first time the file opens; one that cannot be opened
// yet is tried again as the counts change, and takes what was counted meanwhile.
bool StandStats::openKeeping()
{
    if (m_keeping || m_destination.keepingFile.isEmpty())
        return m_keeping != nullptr;
    try {
        QDir().mkpath(QFileInfo(m_destination.keepingFile).absolutePath());
        auto keeping = std::make_unique<StandKeeping>(m_destination.keepingFile.toStdString());
        m_tally.restore(keeping->read(), stats::Tally::Clock::now());
        m_keeping = std::move(keeping);
        keep();
        return true;
    } catch (const StoreUnavailable& error) {
        m_problem = QString::fromStdString(error.what());
        tellStaff(m_problem);
        return false;
    }
}

void StandStats::keep()
{
    if (!m_keeping && !openKeeping())
        return;
    try {
        m_keeping->write(m_tally.state());
        m_fileFault = false;
    } catch (const StoreUnavailable& error) {
        m_fileFault = true;
        m_problem = QString::fromStdString(error.what());
        tellStaff(m_problem);
    }
}

// The stand's own file, when it keeps one: a file that cannot be opened yet (its disk not there,
// its folder not made) is tried again later, the counts waiting meanwhile.
bool StandStats::openFile()
{
    if (m_store || m_destination.databaseFile.isEmpty() || !m_destination.service.isEmpty())
        return m_store != nullptr;
    try {
        m_store = std::make_shared<SqliteStore>(m_destination.databaseFile.toStdString());
        m_problem.clear();
        return true;
    } catch (const StoreUnavailable& error) {
        m_problem = QString::fromStdString(error.what());
        tellStaff(m_problem);
        retryLater();
        return false;
    }
}

StandStats::~StandStats()
{
    // A write under way finishes first: the file is never left halfway.
    m_writer.waitForDone();
}

std::optional<QByteArray> StandStats::readToken(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("nie można odczytać pliku tokenu ") + path;
        return std::nullopt;
    }
    const QByteArray token = file.read(1024).trimmed();
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{16,128}$"));
    if (!hex.match(QString::fromLatin1(token)).hasMatch()) {
        *error = QStringLiteral("plik ") + path +
                 QStringLiteral(" nie zawiera tokenu stoiska (16–128 cyfr szesnastkowych)");
        return std::nullopt;
    }
    return token;
}

void StandStats::add(const stats::Visit& visit)
{
    m_tally.add(visit, stats::Tally::Clock::now());
    keep();
}

void StandStats::tick()
{
    if (m_tally.advance(stats::Tally::Clock::now()))
        keep();
    // Nowhere to go: the staff's view keeps today's counts, the batches have no one to wait for.
    const bool toService = !m_destination.service.isEmpty();
    if (!toService && m_destination.databaseFile.isEmpty()) {
        if (!m_tally.waiting().empty()) {
            while (!m_tally.waiting().empty())
                m_tally.sent();
            keep();
        }
        return;
    }
    if (m_busy || m_tally.waiting().empty() || std::chrono::steady_clock::now() < m_nextTry)
        return;
    if (!toService && !openFile())
        return;
    if (toService)
        sendFirst();
    else
        writeFirst();
}

void StandStats::post(const QUrl& url, const std::string& body,
                      std::function<void(const HttpOutcome&)> finished)
{
    HttpPost request;
    request.url = url;
    request.bearerToken = m_destination.token;
    request.body = QByteArray::fromStdString(body);
    request.inactivity = sendTimeout;
    if (!m_client)
        m_client = std::make_unique<NetworkClient>();
    m_client->post(request, std::move(finished));
}

void StandStats::sendFirst()
{
    m_busy = true;
    post(m_destination.service, stats::batchJson(m_tally.waiting().front()),
         [this](const HttpOutcome& outcome) { onReply(outcome); });
}

void StandStats::onReply(const HttpOutcome& outcome)
{
    m_busy = false;
    m_link->learnFrom(outcome);
    const int status = outcome.status;
    if (status == 200) {
        m_problem.clear();
        done();
        return;
    }
    if (status == 400) {
        // Malformed as the service sees it: it would be refused again. Only its reason is told.
        const QByteArray said = outcome.body.left(4096);
        m_problem = QStringLiteral("usługa odrzuciła paczkę statystyk: ") + QString::fromUtf8(said).left(300);
        tellStaff(m_problem);
        done();
        return;
    }
    m_tokenRefused = m_tokenRefused || status == 401;
    m_problem = status == 401 ? QStringLiteral("usługa nie zna tokenu tego stoiska")
                : status > 0  ? QStringLiteral("usługa statystyk odpowiedziała %1").arg(status)
                              : QStringLiteral("usługa statystyk jest nieosiągalna");
    retryLater();
}

void StandStats::beat()
{
    // An application without a version says so with a zero rather than sending an empty one.
    const QString version = QCoreApplication::applicationVersion();
    stats::Beat beat{(version.isEmpty() ? QStringLiteral("0") : version).toStdString(),
                     m_tally.held().visitors(),
                     {},
                     m_restartsToTell};
    for (const stats::Batch& batch : m_tally.waiting())
        beat.held += batch.counts.visitors();
    if (m_faultCheck)
        beat.faults = m_faultCheck();
    if (m_tokenRefused)
        beat.faults.push_back(stats::Fault::tokenRefused);
    if (m_fileFault || (!m_keeping && !m_destination.keepingFile.isEmpty()))
        beat.faults.push_back(stats::Fault::fileUnwritable);
    QUrl where = m_destination.service;
    where.setPath(where.path() + QStringLiteral("/beat"));
    // Each fault once, in their order, as the service takes them.
    std::sort(beat.faults.begin(), beat.faults.end());
    beat.faults.erase(std::unique(beat.faults.begin(), beat.faults.end()), beat.faults.end());
    post(where, stats::beatJson(beat), [this, restarts = beat.restarts](const HttpOutcome& outcome) {
        const int status = outcome.status;
        // Told once it has been heard; a refused beat is a refused token too.
        if (status == 200) {
            m_tokenRefused = false;
            // The restarts are told: the supervisor hands the next run only those after.
            if (restarts > 0) {
                m_restartsToTell = std::max<std::int64_t>(0, m_restartsToTell - restarts);
                if (m_restartsToTell == 0 && StandSupervisor::isSupervised())
                    (void)zelvar::beat(restartsToldByte);
            }
        } else if (status == 401) {
            m_tokenRefused = true;
        }
        emit beaten(status);
    });
}

void StandStats::retryLater()
{
    m_nextTry = std::chrono::steady_clock::now() + m_retry;
    m_retry = std::min(m_retry * 2, longestRetry);
}

void StandStats::done()
{
    m_tally.sent();
    keep();
    m_retry = std::chrono::seconds(5);
    emit sent();
    QTimer::singleShot(0, this, &StandStats::tick);
}

void StandStats::writeFirst()
{
    m_busy = true;
    auto* watcher = new QFutureWatcher<QString>(this);
    connect(watcher, &QFutureWatcher<QString>::finished, this, [this, watcher] {
        watcher->deleteLater();
        m_busy = false;
        m_problem = watcher->result();
        if (!m_problem.isEmpty()) {
            tellStaff(m_problem);
            retryLater();
            return;
        }
        done();
    });
    watcher->setFuture(QtFuture::makeReadyFuture(QString()).then(
        &m_writer, [store = m_store, batch = m_tally.waiting().front()](const QString&) {
            try {
                (void)store->add(localStand, batch);
                return QString();
            } catch (const StoreUnavailable& error) {
                return QString::fromStdString(error.what());
            }
        }));
}

} // namespace zelvar

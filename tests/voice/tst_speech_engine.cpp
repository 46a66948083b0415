// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
// The stand's real voice, headless: espeak-ng synthesises a sentence in each language into a sink
// of the test's, which writes it as a WAV file for sox to measure; a new text cuts off the last;
// and the system's own sound output, ALSA on Linux, is fed too (into a file, through ALSA's file
// plugin: this machine has no sound card).
#include "voice/speech_engine.h"
#include "voice/speech_output.h"

#include <cmath>
#include <mutex>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <thread>
#include <vector>

using namespace zelvar;
using namespace std::chrono_literals;

namespace {

const std::string dataFolder = ZELVAR_TEST_ESPEAK_DATA;

// Keeps what it is given; paced, it takes a tenth of the time a sound card would to play it.
class CaptureSink : public AudioSink
{
public:
    explicit CaptureSink(std::vector<std::int16_t>& samples, int& drops, bool paced = false)
        : m_samples(samples), m_drops(drops), m_paced(paced)
    {}
    bool open(int rate) override
    {
        m_rate = rate;
        return true;
    }
    void play(const std::int16_t* samples, std::size_t count) override
    {
        {
            const std::lock_guard lock(m_mutex);
            m_samples.insert(m_samples.end(), samples, samples + count);
        }
        if (m_paced && m_rate > 0)
            std::this_thread::sleep_for(
                std::chrono::microseconds(count * 100000 / static_cast<std::size_t>(m_rate)));
    }
    [[nodiscard]] std::size_t size()
    {
        const std::lock_guard lock(m_mutex);
        return m_samples.size();
    }
    void drop() override { ++m_drops; }
    void drain() override {}
    int m_rate = 0;

private:
    std::mutex m_mutex;
    std::vector<std::int16_t>& m_samples;
    int& m_drops;
    bool m_paced;
};

// A WAV file of mono 16-bit samples, for sox.
void writeWav(const QString& path, const std::vector<std::int16_t>& samples, int rate)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const auto put32 = [&file](quint32 value) {
        for (int i = 0; i < 4; ++i)
            file.putChar(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    const auto put16 = [&file](quint16 value) {
        file.putChar(static_cast<char>(value & 0xff));
        file.putChar(static_cast<char>(value >> 8));
    };
    const auto bytes = static_cast<quint32>(samples.size() * 2);
    file.write("RIFF");
    put32(36 + bytes);
    file.write("WAVEfmt ");
    put32(16);
    put16(1);
    put16(1);
    put32(static_cast<quint32>(rate));
    put32(static_cast<quint32>(rate * 2));
    put16(2);
    put16(16);
    file.write("data");
    put32(bytes);
    file.write(reinterpret_cast<const char*>(samples.data()), static_cast<qint64>(bytes));
}

// sox's own measure of a sound file: its length in seconds and its RMS amplitude (0 to 1).
struct Measured
{
    double seconds = 0;
    double rms = 0;
};

Measured soxMeasure(const QString& path, const QStringList& format = {})
{
    QProcess sox;
    sox.start(QStringLiteral("sox"),
              format + QStringList{path, QStringLiteral("-n"), QStringLiteral("stat")});
    sox.waitForFinished(30000);
    const QString report = QString::fromUtf8(sox.readAllStandardError());
    static const QRegularExpression length(QStringLiteral(R"(Length \(seconds\):\s+([0-9.eE+-]+))"));
    static const QRegularExpression loudness(QStringLiteral(R"(RMS\s+amplitude:\s+([0-9.eE+-]+))"));
    const auto figure = [&report](const QRegularExpression& pattern) {
        const auto match = pattern.match(report);
        return match.hasMatch() ? match.captured(1).toDouble() : -1.0;
    };
    return {figure(length), figure(loudness)};
}

const char* const sentences[] = {
    "pl", "Witaj na stoisku. Dotknij dwukrotnie, aby wybrać język polski.",
    "en", "Welcome to the stand. Double tap to choose English.",
    "uk", "Вітаємо на стенді. Двічі торкніться, щоб вибрати українську мову.",
};

} // namespace

class TestSpeechEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("sox")).isEmpty())
            QSKIP("sox measures the sound; not on this system");
    }
    void eachLanguageIsSpoken_data();
    void eachLanguageIsSpoken();
    void aNewTextCutsOffTheLast();
    void quieterWhenTurnedDown();
    void theSystemOutputPlaysIt();
};

void TestSpeechEngine::eachLanguageIsSpoken_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    for (std::size_t i = 0; i < std::size(sentences); i += 2)
        QTest::newRow(sentences[i]) << QString::fromUtf8(sentences[i]) << QString::fromUtf8(sentences[i + 1]);
}

// A sentence of a dozen words takes a few seconds to say, and is heard: not silence, not clipping.
void TestSpeechEngine::eachLanguageIsSpoken()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    std::vector<std::int16_t> samples;
    int drops = 0;
    auto sink = std::make_unique<CaptureSink>(samples, drops);
    CaptureSink* capture = sink.get();
    SpeechEngine engine(dataFolder, std::move(sink));
    engine.say({{text.toStdString(), language.toStdString()}}, Voice{.volume = 1.0});
    QVERIFY(engine.waitUntilIdle(30s));
    QVERIFY(engine.ready());
    QCOMPARE(capture->m_rate, engine.sampleRate());
    QTemporaryDir folder;
    const QString wav = folder.filePath(language + QStringLiteral(".wav"));
    writeWav(wav, samples, engine.sampleRate());
    const Measured sound = soxMeasure(wav);
    QVERIFY2(sound.seconds > 2.0 && sound.seconds < 12.0, qPrintable(QString::number(sound.seconds)));
    QVERIFY2(sound.rms > 0.02 && sound.rms < 0.7, qPrintable(QString::number(sound.rms)));
}

void TestSpeechEngine::aNewTextCutsOffTheLast()
{
    std::vector<std::int16_t> samples;
    int drops = 0;
    auto sink = std::make_unique<CaptureSink>(samples, drops, true);
    CaptureSink* capture = sink.get();
    SpeechEngine engine(dataFolder, std::move(sink));
    // The whole of the long text, alone, to know its length.
    const std::string longText = std::string(sentences[1]) + ' ' + sentences[1] + ' ' + sentences[1];
    engine.say({{longText, "pl"}}, {});
    QVERIFY(engine.waitUntilIdle(30s));
    const std::size_t whole = capture->size();
    QVERIFY(whole > 0);
    const auto soFar = [&] { return capture->size() - whole; };
    engine.say({{longText, "pl"}}, {});
    QTRY_VERIFY(soFar() > 0);
    engine.say({{"Tak.", "pl"}}, {});
    QVERIFY(engine.waitUntilIdle(30s));
    QVERIFY2(soFar() < whole / 2, qPrintable(QStringLiteral("%1 of %2").arg(soFar()).arg(whole)));
    QVERIFY(drops >= 1); // what was queued of the first went
    // Stopped, nothing more is said.
    const std::size_t before = capture->size();
    engine.say({{longText, "pl"}}, {});
    QTRY_VERIFY(capture->size() > before);
    engine.stop();
    QVERIFY(engine.waitUntilIdle(30s));
    QVERIFY(capture->size() - before < whole / 2);
}

void TestSpeechEngine::quieterWhenTurnedDown()
{
    std::vector<std::int16_t> loud;
    std::vector<std::int16_t> soft;
    int drops = 0;
    {
        SpeechEngine engine(dataFolder, std::make_unique<CaptureSink>(loud, drops));
        engine.say({{sentences[3], "en"}}, Voice{.volume = 1.0});
        QVERIFY(engine.waitUntilIdle(30s));
    }
    {
        SpeechEngine engine(dataFolder, std::make_unique<CaptureSink>(soft, drops));
        engine.say({{sentences[3], "en"}}, Voice{.volume = 0.25});
        QVERIFY(engine.waitUntilIdle(30s));
    }
    const auto rms = [](const std::vector<std::int16_t>& samples) {
        double sum = 0;
        for (const std::int16_t sample : samples)
            sum += double(sample) * sample;
        return std::sqrt(sum / double(std::max<std::size_t>(1, samples.size())));
    };
    QVERIFY(std::abs(rms(soft) / rms(loud) - 0.25) < 0.01);
}

// ALSA's default device here is its file plugin on the null device: what the stand plays is
// written raw, and measured.
void TestSpeechEngine::theSystemOutputPlaysIt()
{
    QTemporaryDir folder;
    const QString raw = folder.filePath(QStringLiteral("played.raw"));
    const QString config = folder.filePath(QStringLiteral("asound.conf"));
    QFile conf(config);
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write(
        QStringLiteral("pcm.!default { type file slave { pcm { type null } } file \"%1\" format \"raw\" }\n")
            .arg(raw)
            .toUtf8());
    conf.close();
    qputenv("ALSA_CONFIG_PATH", config.toUtf8());
    int rate = 0;
    {
        SpeechEngine engine(dataFolder);
        engine.say({{sentences[1], "pl"}}, {});
        QVERIFY(engine.waitUntilIdle(30s));
        rate = engine.sampleRate();
    }
    qunsetenv("ALSA_CONFIG_PATH");
    const Measured sound = soxMeasure(raw, {QStringLiteral("-t"), QStringLiteral("raw"), QStringLiteral("-r"),
                                            QString::number(rate), QStringLiteral("-e"),
                                            QStringLiteral("signed"), QStringLiteral("-b"),
                                            QStringLiteral("16"), QStringLiteral("-c"), QStringLiteral("1")});
    QVERIFY2(sound.seconds > 2.0, qPrintable(QString::number(sound.seconds)));
    QVERIFY2(sound.rms > 0.02, qPrintable(QString::number(sound.rms)));
}

QTEST_GUILESS_MAIN(TestSpeechEngine)
#include "tst_speech_engine.moc"

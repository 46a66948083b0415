// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
// The system's sound output on Linux, asked whether it has a device, as the stand's heartbeat asks:
// against ALSA configurations of this test's own, one with a device that works (the null device,
// or a file on it) and those that have none.
#include "voice/audio_sink.h"
#include "voice/speech_engine.h"

#include <atomic>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <thread>

using namespace zelvar;
using namespace std::chrono_literals;

class TestSoundDeviceAlsa : public QObject
{
    Q_OBJECT

private slots:
    void aDeviceOrNone_data();
    void aDeviceOrNone();
    void askedWhileSpeaking();

private:
    // The configuration ALSA reads from now on, in place of the system's.
    void configure(const QByteArray& text)
    {
        const QString path = m_folder.filePath(QStringLiteral("asound-%1.conf").arg(++m_configs));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        qputenv("ALSA_CONFIG_PATH", path.toUtf8());
    }

    QTemporaryDir m_folder;
    int m_configs = 0;
};

void TestSoundDeviceAlsa::aDeviceOrNone_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<bool>("present");
    QTest::newRow("the null device") << QByteArray("pcm.!default { type null }\n") << true;
    QTest::newRow("a file on the null device")
        << QByteArray(
               "pcm.!default { type file; slave.pcm { type null }; file \"/dev/null\"; format \"raw\" }\n")
        << true;
    QTest::newRow("a card that is not there") << QByteArray("pcm.!default { type hw; card 31 }\n") << false;
    QTest::newRow("a card by a name not there")
        << QByteArray("pcm.!default { type hw; card \"Nowhere\" }\n") << false;
    QTest::newRow("no default device at all") << QByteArray("# nothing\n") << false;
    QTest::newRow("the null device again") << QByteArray("pcm.!default { type null }\n") << true;
}

// Each row in turn: ALSA reads its configuration afresh when the file changes.
void TestSoundDeviceAlsa::aDeviceOrNone()
{
    QFETCH(QByteArray, config);
    QFETCH(bool, present);
    configure(config);
    QCOMPARE(soundDevicePresent(), present);
}

// Speech playing into a file holds the device: the check leaves it alone and finds it there, and
// the voice goes on into the file.
void TestSoundDeviceAlsa::askedWhileSpeaking()
{
    const QString heard = m_folder.filePath(QStringLiteral("heard.raw"));
    configure("pcm.!default { type file; slave.pcm { type null }; file \"" + heard.toUtf8() +
              "\"; format \"raw\" }\n");
    // Asked over and over from another thread, as the heartbeat asks from the stand's own, while
    // the voice opens the device and speaks into it.
    std::atomic<bool> speaking{true};
    std::atomic<int> absent{0};
    std::thread asking([&] {
        while (speaking.load()) {
            if (!soundDevicePresent())
                ++absent;
        }
    });
    {
        SpeechEngine engine;
        engine.say({{"Dzień dobry. Proszę odpowiedzieć na kilka pytań o zdrowie, a na końcu zobaczy pan "
                     "swój wiek zdrowia.",
                     "pl"}},
                   Voice{});
        const bool idle = engine.waitUntilIdle(60s);
        speaking = false;
        asking.join();
        QVERIFY(idle);
        QVERIFY(engine.ready());
    }
    QCOMPARE(absent.load(), 0);
    // The whole sentence reached the file, some seconds of it at 16 bits a sample.
    QVERIFY2(QFileInfo(heard).size() > 3 * 2 * 22050, qPrintable(QString::number(QFileInfo(heard).size())));
}

QTEST_GUILESS_MAIN(TestSoundDeviceAlsa)
#include "tst_sound_device_alsa.moc"

// A day at the stand, outside `make test` (`make soak`): one stand, the real one with its real
// voice (espeak-ng into ALSA's null device), and a stream of scripted visitors through the walk-up
// flow, one after another: most finish and take the code or a print, some start again, some walk
// away and are forgotten by the idle reset; every third visitor cannot see, turns speech on with a
// key and goes by touch and Enter, the result read aloud. The stand's resident memory, as the stand
// lives with it (nothing asks the allocator to give back what it keeps), its threads and open files
// are sampled every hundred visitors (Qt's own pool of image threads left out); after the warm-up
// they must stay flat. Linux only: it reads /proc.
// usage: stand_soak [VISITORS]    (2000 by default)
#include "app/idle_watcher.h"
#include "app/zelvar_app.h"
#include "memory_probe.h"
#include "paperless_printer.h"
#include "stand_window.h"
#include "ui/stand/about_step.h"
#include "ui/stand/choice_button.h"
#include "ui/stand/speech_guide.h"
#include "ui/stand/stand_flow.h"
#include "ui/stand/touch_explorer.h"
#include "ui/visitor/home_screen_state.h"
#include "ui/widgets/keypad.h"
#include "ui/widgets/translations.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <vector>

using namespace zelvar;
using namespace std::chrono_literals;

namespace {

constexpr int doubleTapMs = 30;

struct Sample
{
    int visitors;
    long long rssKiB;
    // Threads besides those of Qt's global pool, which Qt's image code takes as it needs (up to a
    // processor each) and lets go after half a minute idle; each of them holds one file (its
    // event loop's wake-up), left out of the files too.
    int threads;
    qsizetype files;
};

// How many threads of each name the process has.
QMap<QString, int> threadNames()
{
    QMap<QString, int> names;
    for (const QString& task :
         QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (comm.open(QIODevice::ReadOnly))
            ++names[QString::fromUtf8(comm.readAll()).trimmed()];
    }
    return names;
}

const QString poolThread = QStringLiteral("Thread (pooled)");

Sample sample(int visitors)
{
    const QMap<QString, int> names = threadNames();
    const int pooled = names.value(poolThread);
    int threads = 0;
    for (const int count : names)
        threads += count;
    const qsizetype files = QDir(QStringLiteral("/proc/self/fd"))
                                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)
                                .size();
    return {visitors, processStatusField(QCoreApplication::applicationPid(), "VmRSS"), threads - pooled,
            files - pooled};
}

QList<ChoiceButton*> shownChoices(const StandWindow& stand)
{
    QList<ChoiceButton*> shown;
    for (ChoiceButton* choice : stand.window->findChildren<ChoiceButton*>(QStringLiteral("choice"))) {
        if (choice->isVisible())
            shown << choice;
    }
    return shown;
}

bool waitFor(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > 10000)
            return false;
        QTest::qWait(1);
    }
    return true;
}

// A visitor who cannot see: a touch says a control, Enter presses it.
void pressBySpeech(StandWindow& stand, QWidget* control)
{
    if (!control)
        return;
    QWindow* window = stand.window->windowHandle();
    const QPoint at = control->mapTo(stand.window.get(), control->rect().center());
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    QTest::mouseRelease(window, Qt::LeftButton, {}, at);
    // Past the double tap's time: the next touch is one of its own.
    QTest::qWait(doubleTapMs + 5);
    QTest::keyClick(stand.window.get(), Qt::Key_Return);
    QTest::qWait(2);
}

// Digits on a keyboard into the field with the cursor, and Enter unless a whole value (an age of
// two digits) already moved the cursor on.
void typeBySpeech(const QString& digits)
{
    QWidget* field = QApplication::focusWidget();
    if (!field)
        return;
    for (const QChar digit : digits)
        QTest::keyClick(field, digit.toLatin1());
    QCoreApplication::processEvents();
    if (QApplication::focusWidget() == field)
        QTest::keyClick(field, Qt::Key_Return);
}

bool failedAt(int where, const StandFlow& flow)
{
    std::fprintf(stderr, "  (at %d, on step %d)\n", where, flow.step());
    return false;
}

enum class Ending
{
    code,
    print,
    startAgain,
    walkAway
};

// One visitor, from the start screen back to it. False when the stand did not get there.
bool visit(StandWindow& stand, QRandomGenerator& random, int index)
{
    ZelvarApp& window = *stand.window;
    StandFlow& flow = *stand.flow();
    // ZELVAR_SOAK_BLIND sets how many of every three visitors cannot see (one unless told).
    static const int blindOfThree = qEnvironmentVariableIsSet("ZELVAR_SOAK_BLIND")
                                        ? qEnvironmentVariableIntValue("ZELVAR_SOAK_BLIND")
                                        : 1;
    const bool blind = index % 3 >= 3 - blindOfThree;
    const Language language = allLanguages[static_cast<std::size_t>(index) % allLanguages.size()];
    const quint32 roll = random.bounded(6);
    const Ending ending = roll < 3    ? Ending::code
                          : roll == 3 ? Ending::print
                          : roll == 4 ? Ending::startAgain
                                      : Ending::walkAway;
    // Where a visitor who walks away stops: a step of the questionnaire.
    const int leaveAt = static_cast<int>(random.bounded(1, StandFlow::stepCount));

    if (blind) {
        QTest::keyClick(stand.window.get(), Qt::Key_5);
        if (!flow.speechGuide()->isOn())
            return failedAt(1, flow);
        pressBySpeech(stand, stand.find(QStringLiteral("start_") + languageCode(language)));
    } else {
        stand.tap(stand.find(QStringLiteral("start_") + languageCode(language)));
    }
    if (!waitFor([&] { return flow.step() == 1; }))
        return failedAt(2, flow);
    // The step said (with the field it put the cursor in) before the visitor's next touch.
    QTest::qWait(2);
    const bool leavesHere = ending == Ending::walkAway || ending == Ending::startAgain;
    if (!(leavesHere && leaveAt == 1)) {
        AboutStep* about = flow.aboutStep();
        const QString age = QString::number(random.bounded(18, 90));
        const QString weight = QString::number(random.bounded(50, 130));
        const QString height = QString::number(random.bounded(150, 200));
        if (blind) {
            pressBySpeech(stand,
                          about->sexChoice(random.bounded(2) ? QStringLiteral("M") : QStringLiteral("K")));
            about->field(FormField::age)->setFocus();
            typeBySpeech(age);
            typeBySpeech(weight);
            typeBySpeech(height);
            pressBySpeech(stand, stand.find(QStringLiteral("nextButton")));
        } else {
            stand.tap(about->sexChoice(random.bounded(2) ? QStringLiteral("M") : QStringLiteral("K")));
            stand.tap(about->field(FormField::age));
            for (const QString& value : {age, weight, height}) {
                stand.tapKeys(value);
                if (stand.keypad()->isVisible() && stand.keypad()->field() &&
                    stand.keypad()->field()->text() == value)
                    stand.tapKey(Keypad::nextText());
            }
            if (flow.step() == 1)
                stand.tap(stand.find(QStringLiteral("nextButton")));
        }
        if (!waitFor([&] { return flow.step() == 2; }))
            return failedAt(3, flow);
        for (int step = 2; step < StandFlow::stepCount; ++step) {
            if (leavesHere && leaveAt == step)
                break;
            const QList<ChoiceButton*> choices = shownChoices(stand);
            if (choices.isEmpty())
                return failedAt(4, flow);
            ChoiceButton* choice =
                choices[static_cast<qsizetype>(random.bounded(static_cast<quint32>(choices.size())))];
            if (blind)
                pressBySpeech(stand, choice);
            else
                stand.tap(choice);
            if (!waitFor([&] { return flow.step() == step + 1; }))
                return failedAt(5, flow);
            QTest::qWait(2);
        }
    }

    if (ending == Ending::walkAway) {
        window.setIdleReset(20ms);
        const bool forgotten = waitFor([&] { return flow.step() == 0; });
        window.setIdleReset(0ms);
        return (forgotten && !flow.speechGuide()->isOn()) || failedAt(7, flow);
    }
    if (ending == Ending::startAgain) {
        if (blind) {
            pressBySpeech(stand, stand.find(QStringLiteral("restartButton")));
            pressBySpeech(stand, stand.find(QStringLiteral("restartYes")));
        } else {
            stand.tap(stand.find(QStringLiteral("restartButton")));
            stand.tap(stand.find(QStringLiteral("restartYes")));
        }
        return waitFor([&] { return flow.step() == 0; }) || failedAt(8, flow);
    }
    if (flow.step() != StandFlow::stepCount || !stand.state().result())
        return failedAt(6, flow);
    const auto press = [&](const char* name) {
        QWidget* control = stand.find(QString::fromLatin1(name));
        if (!control)
            std::fprintf(stderr, "  (%s is not on screen)\n", name);
        if (blind)
            pressBySpeech(stand, control);
        else
            stand.tap(control);
    };
    if (blind)
        QTest::keyClick(stand.window.get(), Qt::Key_Return); // the result, read aloud
    if (ending == Ending::code) {
        press("phoneButton");
        press("phoneCodeClose");
    } else {
        press("printButton");
    }
    press("finishButton");
    return (waitFor([&] { return flow.step() == 0; }) && !flow.speechGuide()->isOn()) || failedAt(9, flow);
}

} // namespace

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    // The real voice, into ALSA's null device: this machine has no sound card.
    QTemporaryDir alsa;
    const QString config = alsa.filePath(QStringLiteral("asound.conf"));
    {
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write("pcm.!default { type null }\n");
    }
    qputenv("ALSA_CONFIG_PATH", config.toUtf8());
    QApplication app(argc, argv);
    ZelvarApp::configure(app);
    const int visitors = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    QRandomGenerator random(20270103);

    StandWindow stand({1920, 1080}, Language::pl, std::make_unique<PaperlessPrinter>());
    stand.flow()->setThanksTime(1ms);
    stand.flow()->speechGuide()->explorer()->setDoubleTapTime(doubleTapMs);
    stand.window->idleWatcher()->setCountdownStep(1ms);

    std::vector<Sample> samples{sample(0)};
    QElapsedTimer clock;
    clock.start();
    int lost = 0;
    for (int i = 0; i < visitors; ++i) {
        if (!visit(stand, random, i)) {
            ++lost;
            std::fprintf(stderr, "visitor %d did not get through; the stand is put back\n", i);
            stand.window->forgetVisitor();
            QTest::qWait(5);
        }
        if ((i + 1) % 100 == 0 || i + 1 == visitors) {
            samples.push_back(sample(i + 1));
            const Sample& last = samples.back();
            std::printf("%5d visitors  %7.1f MiB  %3d threads  %4lld files  %6.1f s\n", last.visitors,
                        static_cast<double>(last.rssKiB) / 1024.0, last.threads,
                        static_cast<long long>(last.files), static_cast<double>(clock.elapsed()) / 1000.0);
            std::fflush(stdout);
        }
    }
    // Flat after the warm-up (the first fifth). Untrimmed, the allocator's heap rises and falls by
    // several MiB as visitors' texts, images and speech come and go (7.4 MiB seen over a day of
    // 2,000), so the memory is held to two bounds: its whole swing after the warm-up at most
    // 12 MiB, and no growth: the highest of the later half at most 2 MiB above the highest of the
    // earlier half (a leak of 1.3 KiB a visitor would pass it by the end of the day). Threads and
    // files unchanged.
    constexpr double swingMiB = 12.0;
    constexpr double growthMiB = 2.0;
    const auto warm = std::find_if(samples.begin(), samples.end(),
                                   [&](const Sample& each) { return each.visitors >= visitors / 5; });
    const auto middle = warm + (samples.end() - warm) / 2;
    const auto highestOf = [](auto from, auto to) {
        return std::max_element(from, to,
                                [](const Sample& a, const Sample& b) { return a.rssKiB < b.rssKiB; })
            ->rssKiB;
    };
    long long lowest = warm->rssKiB;
    bool steady = true;
    for (auto each = warm; each != samples.end(); ++each) {
        lowest = std::min(lowest, each->rssKiB);
        steady = steady && each->threads == warm->threads && each->files == warm->files;
    }
    const long long highest = highestOf(warm, samples.end());
    const double earlierMiB = static_cast<double>(highestOf(warm, std::max(middle, warm + 1))) / 1024.0;
    const double laterMiB =
        static_cast<double>(middle != samples.end() ? highestOf(middle, samples.end()) : highest) / 1024.0;
    // Which threads there are, by name: a thread that grows in number names itself here.
    const QMap<QString, int> names = threadNames();
    for (auto name = names.cbegin(); name != names.cend(); ++name)
        std::printf("  thread %s × %d\n", qPrintable(name.key()), name.value());
    const double spreadMiB = static_cast<double>(highest - lowest) / 1024.0;
    const double grownMiB = laterMiB - earlierMiB;
    std::printf(
        "after %d visitors: memory %.1f to %.1f MiB, a swing of %.1f MiB (at most %.0f); the later half's "
        "highest %+.1f MiB on the earlier half's (at most %+.0f); threads and files %s; %d did not get "
        "through\n",
        warm->visitors, static_cast<double>(lowest) / 1024.0, static_cast<double>(highest) / 1024.0,
        spreadMiB, swingMiB, grownMiB, growthMiB, steady ? "unchanged" : "CHANGED", lost);
    return spreadMiB <= swingMiB && grownMiB <= growthMiB && steady && lost == 0 ? 0 : 1;
}

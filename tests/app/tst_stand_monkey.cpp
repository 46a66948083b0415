// Visitors at a stand, as a seeded crowd of random fingers: taps on whatever is on screen, the
// keys, drags, language switches, the QR code, the printer, the reset, countdowns waited out, at
// the three screens stands have, in each answer mode; in some rows speech is on, with its keys,
// double taps and swipes among the taps. The stand must stay up and consistent
// after every step, and say nothing to the log. ZELVAR_MONKEY_SEED repeats a run (the seed is
// printed); ZELVAR_STAND_MONKEY_STEPS sets the length of each row (longer under the sanitizers).
// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "app/idle_banner.h"
#include "app/idle_watcher.h"
#include "app/theme.h"
#include "app/zelvar_app.h"
#include "paperless_printer.h"
#include "recording_speech.h"
#include "settings/app_settings.h"
#include "settings_reset.h"
#include "stand_window.h"
#include "ui/questionnaire/home_screen.h"
#include "ui/result/card_printer.h"
#include "ui/stand/about_step.h"
#include "ui/stand/speech_guide.h"
#include "ui/stand/stand_flow.h"
#include "ui/stand/touch_explorer.h"
#include "ui/visitor/home_screen_state.h"
#include "ui/widgets/keypad.h"
#include "ui/widgets/metrics.h"
#include "ui/widgets/translations.h"
#include "warning_guard.h"

#include <array>
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QTest>
#include <QWindow>

using namespace zelvar;
using namespace std::chrono_literals;

namespace {

// What a finger can reach: shown, enabled, and on top at its centre, not scrolled out of view or
// covered by something else.
template <typename T> QList<T*> shown(const QWidget& root)
{
    QList<T*> found;
    QWidget* window = root.window();
    for (T* child : root.findChildren<T*>()) {
        if (!child->isVisible() || !child->isEnabled() || child->window() != window)
            continue;
        const QWidget* top = window->childAt(child->mapTo(window, child->rect().center()));
        if (top == child || child->isAncestorOf(top))
            found << child;
    }
    return found;
}

quint32 monkeySeed()
{
    static const quint32 seed = qEnvironmentVariableIsSet("ZELVAR_MONKEY_SEED")
                                    ? qgetenv("ZELVAR_MONKEY_SEED").toUInt()
                                    : QRandomGenerator::global()->generate();
    return seed;
}

} // namespace

class TestStandMonkey : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        prepareAppTest();
        qInfo("seed %u (ZELVAR_MONKEY_SEED=%u repeats this run)", monkeySeed(), monkeySeed());
    }
    void cleanup() { resetSettings(); }
    void crowd_data();
    void crowd();
};

void TestStandMonkey::crowd_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<DisplayMode>("mode");
    QTest::addColumn<Language>("start");
    QTest::addColumn<bool>("speech");
    // The staff's answer mode changes the texts the state writes for an answer, which the flow's
    // steps show beside their own.
    const std::array modes{DisplayMode::standardowy, DisplayMode::zKalkulatorami, DisplayMode::klasyczny};
    std::size_t row = 0;
    for (const QSize screen : StandWindow::screens) {
        for (const DisplayMode mode : modes) {
            const Language start = allLanguages[row % allLanguages.size()];
            // A third of the rows with visitors who cannot see, each screen and mode among them.
            const bool speech = row++ % 4 == 0;
            QTest::addRow("%dx%d, %s, %s%s", screen.width(), screen.height(),
                          qPrintable(displayModeText(mode)), qPrintable(languageCode(start)),
                          speech ? ", speech" : "")
                << screen << mode << start << speech;
        }
    }
}

void TestStandMonkey::crowd()
{
    QFETCH(QSize, screen);
    QFETCH(DisplayMode, mode);
    QFETCH(Language, start);
    QFETCH(bool, speech);
    const int steps = qEnvironmentVariableIsSet("ZELVAR_STAND_MONKEY_STEPS")
                          ? qEnvironmentVariableIntValue("ZELVAR_STAND_MONKEY_STEPS")
                          : 120;
    // Each row its own stream, so that one row can be repeated alone.
    QRandomGenerator random(monkeySeed() ^
                            static_cast<quint32>(qHash(QString::fromUtf8(QTest::currentDataTag()), 0)));

    AppSettings::instance().setDisplayMode(mode);
    StandWindow stand(screen, start);
    ZelvarApp& window = *stand.window;
    window.idleWatcher()->setCountdownStep(1ms);
    RecordingSpeech* ears = nullptr;
    if (speech) {
        auto voice = std::make_unique<RecordingSpeech>();
        ears = voice.get();
        stand.flow()->setSpeech(std::move(voice));
    }
    SpeechGuide* guide = stand.flow()->speechGuide();
    // What a visitor who cannot see does besides touching: the keys speech listens to, a double
    // tap anywhere, a swipe either way.
    const auto gesture = [&] {
        QWindow* handle = window.windowHandle();
        const QPoint at(static_cast<int>(random.bounded(window.width())),
                        static_cast<int>(random.bounded(window.height())));
        switch (random.bounded(3)) {
        case 0: {
            static constexpr std::array keys{Qt::Key_Tab,   Qt::Key_Backtab, Qt::Key_Return,    Qt::Key_Space,
                                             Qt::Key_F1,    Qt::Key_F2,      Qt::Key_Plus,      Qt::Key_Minus,
                                             Qt::Key_Slash, Qt::Key_Escape,  Qt::Key_Backspace, Qt::Key_4,
                                             Qt::Key_7,     Qt::Key_Right,   Qt::Key_Up};
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
            QTest::keyClick(target, keys[random.bounded(static_cast<quint32>(keys.size()))]);
            break;
        }
        case 1:
            for (int i = 0; i < 2; ++i) {
                QTest::mousePress(handle, Qt::LeftButton, {}, at);
                QTest::mouseRelease(handle, Qt::LeftButton, {}, at);
            }
            break;
        default: {
            // Within the window: a finger cannot leave the screen.
            const int across = random.bounded(2) ? window.width() / 3 : -window.width() / 3;
            const QPoint to(qBound(0, at.x() + across, window.width() - 1), at.y());
            QTest::mousePress(handle, Qt::LeftButton, {}, at);
            QTest::mouseMove(handle, (at + to) / 2);
            QTest::mouseMove(handle, to);
            QTest::mouseRelease(handle, Qt::LeftButton, {}, to);
            break;
        }
        }
    };

    const auto tap = [](QWidget* widget) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    };
    for (int step = 0; step < steps; ++step) {
        const QString where =
            QStringLiteral("%1, step %2").arg(QString::fromUtf8(QTest::currentDataTag())).arg(step);
        const quint32 action = random.bounded(100);
        // Speech ends with each visitor: the next one may turn it on again.
        if (speech && !guide->isOn() && stand.flow()->step() == 0 && random.bounded(3) == 0)
            guide->turnOn();
        if (speech && guide->isOn() && action % 3 == 0) {
            gesture();
        } else if (action < 45) {
            // Anything that takes a tap: an option, a key, a language, the card's buttons, a close.
            const auto buttons = shown<QAbstractButton>(window);
            if (!buttons.isEmpty())
                tap(buttons.at(random.bounded(buttons.size())));
        } else if (action < 70) {
            if (window.keypad()->isVisible()) {
                const auto keys = shown<QAbstractButton>(*window.keypad());
                if (!keys.isEmpty())
                    tap(keys.at(random.bounded(keys.size())));
            } else if (const auto fields = shown<QLineEdit>(window); !fields.isEmpty()) {
                tap(fields.at(random.bounded(fields.size())));
            }
        } else if (action < 78) {
            const auto areas = shown<QScrollArea>(window);
            if (!areas.isEmpty()) {
                QWidget* viewport = areas.at(random.bounded(areas.size()))->viewport();
                const QPoint from = viewport->rect().center();
                const QPoint to = from + QPoint(0, static_cast<int>(random.bounded(600)) - 300);
                QTest::mousePress(viewport, Qt::LeftButton, {}, from);
                QTest::mouseMove(viewport, (from + to) / 2);
                QTest::mouseMove(viewport, to);
                QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
            }
        } else if (action < 86) {
            const Language language = allLanguages[random.bounded(static_cast<quint32>(allLanguages.size()))];
            for (auto* button : window.findChildren<QAbstractButton*>(QStringLiteral("language_") +
                                                                      languageCode(language))) {
                if (button->isVisible())
                    tap(button);
            }
        } else if (action < 90) {
            // A tap on empty space: the title bar's text.
            if (auto* title = window.findChild<QWidget*>(QStringLiteral("appBarTitle"));
                title && title->isVisible())
                tap(title);
        } else if (action < 95) {
            // The visitor walks away: the countdown runs out, or someone stops it halfway.
            window.setIdleReset(5ms);
            if (random.bounded(2)) {
                QTRY_VERIFY2(window.idleBanner()->isVisible() || !window.idleWatcher()->isCountingDown(),
                             qPrintable(where));
                if (window.idleBanner()->isVisible())
                    tap(window.idleBanner()->findChild<QAbstractButton*>(QStringLiteral("continueButton")));
            } else {
                QTest::qWait(40);
            }
            window.setIdleReset(0ms);
        } else {
            window.forgetVisitor();
        }
        QCoreApplication::processEvents();

        QVERIFY2(window.isVisible(), qPrintable(where));
        QVERIFY2(window.currentScreen() == window.standFlow(), qPrintable(where));
        const HomeScreenState& state = stand.state();
        for (const FormField field : personalFields)
            QVERIFY2(stand.about()->field(field)->text() == state.text(field), qPrintable(where));
        QVERIFY2(stand.flow()->step() >= 0 && stand.flow()->step() <= StandFlow::stepCount + 1,
                 qPrintable(where));
        if (state.result()) {
            QVERIFY2(
                state.result()->practices + static_cast<qint64>(state.result()->recommendations.size()) == 7,
                qPrintable(where));
        }
        // Whatever was said, was said in a language of the stand.
        if (ears && !ears->heard.empty())
            QVERIFY2(languageFromCode(ears->heard.back().language).has_value(), qPrintable(where));
        // The keys stay on the window.
        if (window.keypad()->isVisible())
            QVERIFY2(window.rect().contains(window.keypad()->geometry()), qPrintable(where));
    }
}

QTEST_MAIN(TestStandMonkey)
#include "tst_stand_monkey.moc"

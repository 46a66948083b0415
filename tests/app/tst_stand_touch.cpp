// A stand is a touch screen read from a step away: everything large enough for a finger and the
// eye at the three screens stands have, numbers and names typed on the screen's own keys, the
// page dragged, explanations tapped, a countdown that never moves the page, and the result
// carried home in a QR code. Each case builds the window as `zelvar --stand` does on a screen
// of that size.
#include "app/idle_banner.h"
#include "app/idle_watcher.h"
#include "app/theme.h"
#include "app/zelvar_app.h"
#include "frame_budget.h"
#include "qr_reader.h"
#include "sample_visitor.h"
#include "settings_reset.h"
#include "ui/questionnaire/home_screen.h"
#include "ui/questionnaire/home_screen_state.h"
#include "ui/questionnaire/phone_code.h"
#include "ui/questionnaire/result_card.h"
#include "ui/questionnaire/result_cell.h"
#include "ui/questionnaire/result_panel.h"
#include "ui/questionnaire/result_texts.h"
#include "ui/widgets/keypad.h"
#include "ui/widgets/metrics.h"
#include "ui/widgets/option_button.h"
#include "ui/widgets/tip_bubble.h"
#include "warning_guard.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace zelvar;
using namespace std::chrono_literals;

namespace {

// The window as the command line opens it at a stand, on a screen of this size.
struct TouchStand
{
    explicit TouchStand(QSize screen)
    {
        enlargeForStand(*qApp, screen);
        window = std::make_unique<ZelvarApp>();
        window->setStandMode(true);
        window->show();
        window->resize(screen);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    ~TouchStand()
    {
        // The window goes first, then the theme: leaving stand mode with the window still there
        // would polish every widget of it once more for nothing.
        window.reset();
        metrics::setScale(1.0);
        applyTheme(*qApp);
    }

    [[nodiscard]] HomeScreen* home() const { return window->homeScreen(); }
    [[nodiscard]] Keypad* keypad() const { return window->keypad(); }
    template <typename T = QWidget> [[nodiscard]] T* find(const QString& name) const
    {
        return window->findChild<T*>(name);
    }

    void tap(QWidget* widget) const
    {
        QVERIFY(widget);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        QCoreApplication::processEvents();
    }
    void tapKeys(const QStringList& keys) const
    {
        for (const QString& key : keys) {
            QToolButton* button = keypad()->key(key);
            QVERIFY2(button, qPrintable(key));
            tap(button);
        }
    }
    void tapOption(const QString& row, const QString& text) const
    {
        for (OptionButton* option : find(row)->findChildren<OptionButton*>()) {
            if (option->text() == text)
                return tap(option);
        }
        QFAIL(qPrintable(row + QStringLiteral(": ") + text));
    }

    // A visitor with nothing but a finger: the keys for the numbers, taps for the options.
    void fillByTouch() const
    {
        QCOMPARE(QApplication::focusWidget(), home()->field(FormField::wiek));
        // Each "Dalej" moves the cursor, and the keys follow it, before the next field is typed.
        QTRY_COMPARE(keypad()->field(), home()->field(FormField::wiek));
        tapKeys({QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("Dalej")});
        QTRY_COMPARE(keypad()->field(), home()->field(FormField::waga));
        tapKeys({QStringLiteral("6"), QStringLiteral("8"), QStringLiteral(","), QStringLiteral("5"),
                 QStringLiteral("Dalej")});
        QTRY_COMPARE(keypad()->field(), home()->field(FormField::wzrost));
        tapKeys({QStringLiteral("1"), QStringLiteral("6"), QStringLiteral("8"), QStringLiteral("Dalej")});
        tapOption(QStringLiteral("plecRow"), QStringLiteral("Kobieta"));
        for (const char* row :
             {"senRow", "ruchRow", "palenieRow", "alkoholRow", "sniadanieRow", "przekaskiRow"}) {
            QList<OptionButton*> options = find(QString::fromLatin1(row))->findChildren<OptionButton*>();
            QVERIFY(!options.isEmpty());
            tap(options.constFirst());
        }
        QTRY_VERIFY(home()->state()->result().has_value());
    }

    std::unique_ptr<ZelvarApp> window;
};

const QList<QSize> standScreens{{1920, 1080}, {1366, 768}, {1080, 1920}};

QRect rectIn(const QWidget* widget, const QWidget* window)
{
    return {widget->mapTo(window, QPoint(0, 0)), widget->size()};
}

} // namespace

class TestStandTouch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { failOnWarnings(); }
    void init() { resetSettings(); }
    void sizedForAFinger_data();
    void sizedForAFinger();
    void resultWithoutScrolling_data();
    void resultWithoutScrolling();
    void keypadTypesThroughTheField();
    void keypadForNamesAndItsPlace();
    void dragScrolls();
    void explanationsByTap();
    void calmCountdown();
    void phoneCode();
    void phoneCodeGoesWithTheResult();
};

void TestStandTouch::sizedForAFinger_data()
{
    QTest::addColumn<QSize>("screen");
    for (const QSize& screen : standScreens)
        QTest::addRow("%dx%d", screen.width(), screen.height()) << screen;
}

// Every option, field and button a finger may need is 48 pixels or more and apart from the
// next; the text reads at arm's length, the age of health from two metres.
void TestStandTouch::sizedForAFinger()
{
    QFETCH(QSize, screen);
    TouchStand stand(screen);
    stand.fillByTouch();
    QWidget* window = stand.window.get();
    QList<QWidget*> targets;
    for (QWidget* widget : stand.home()->findChildren<QWidget*>()) {
        if (widget->isVisible() &&
            (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget)))
            targets << widget;
    }
    QVERIFY(targets.size() > 20);
    // Pages are dragged: no thin scroll bar offers itself to a finger.
    for (const QScrollBar* bar : stand.home()->findChildren<QScrollBar*>())
        QVERIFY(!bar->isVisible());
    for (const QWidget* target : std::as_const(targets)) {
        QVERIFY2(target->width() >= 48 && target->height() >= 48,
                 qPrintable(target->objectName() + u' ' + QString::number(target->width()) + u'x' +
                            QString::number(target->height())));
    }
    // The options of one question sit at least 8 apart.
    const QList<OptionButton*> options =
        stand.find(QStringLiteral("palenieRow"))->findChildren<OptionButton*>();
    for (qsizetype i = 0; i < options.size(); ++i) {
        for (qsizetype j = i + 1; j < options.size(); ++j) {
            const QRect a = rectIn(options[i], window);
            const QRect b = rectIn(options[j], window);
            QVERIFY2(!a.adjusted(-4, -4, 4, 4).intersects(b.adjusted(-4, -4, 4, 4)),
                     qPrintable(options[i]->text() + QStringLiteral(" / ") + options[j]->text()));
        }
    }
    for (const OptionButton* option : options)
        QVERIFY(option->font().pixelSize() >= 20);
    QVERIFY(stand.home()->field(FormField::wiek)->font().pixelSize() >= 20);
    for (const auto* tile : stand.home()->findChildren<ResultCell*>()) {
        const bool headline = tile->objectName() == QStringLiteral("zelvarTile");
        QVERIFY2(tile->figureFont().pixelSize() >= (headline ? 64 : 32), qPrintable(tile->objectName()));
    }
    // The same proportions on a screen twice as large as full HD.
    QCOMPARE(metrics::standScaleFor(QSize(3840, 2160)), 2 * metrics::standScaleFor(QSize(1920, 1080)));
}

void TestStandTouch::resultWithoutScrolling_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("everything"); // else the tiles and the chart
    QTest::addColumn<bool>("twoColumns");
    QTest::newRow("1920x1080") << QSize(1920, 1080) << true << true;
    QTest::newRow("1366x768") << QSize(1366, 768) << false << true;
    QTest::newRow("1080x1920 portrait") << QSize(1080, 1920) << false << false;
}

void TestStandTouch::resultWithoutScrolling()
{
    QFETCH(QSize, screen);
    QFETCH(bool, everything);
    QFETCH(bool, twoColumns);
    TouchStand stand(screen);
    stand.fillByTouch();
    QCOMPARE(stand.home()->isTwoColumns(), twoColumns);
    QWidget* window = stand.window.get();
    const QRect shown = window->rect();
    if (!twoColumns) {
        // One column: the form, then the result, each the whole width.
        const QRect form = rectIn(stand.find(QStringLiteral("form")), window);
        const QRect panel = rectIn(stand.home()->resultPanel(), window);
        QVERIFY(panel.top() > form.bottom());
        QVERIFY(panel.width() >= screen.width() * 8 / 10);
        QVERIFY(form.width() >= screen.width() * 8 / 10);
        return;
    }
    QStringList needed{QStringLiteral("practicesTile"), QStringLiteral("zelvarTile"),
                       QStringLiteral("potAddYearsTile"), QStringLiteral("contributionsChart")};
    if (everything)
        needed << QStringLiteral("improveBlock") << QStringLiteral("phoneButton");
    for (const QString& name : std::as_const(needed)) {
        QWidget* widget = stand.find(name);
        QVERIFY2(widget && widget->isVisible(), qPrintable(name));
        QVERIFY2(
            shown.contains(rectIn(widget, window)),
            qPrintable(name + QStringLiteral(" at ") + QString::number(rectIn(widget, window).bottom())));
    }
}

void TestStandTouch::keypadTypesThroughTheField()
{
    TouchStand stand({1920, 1080});
    QLineEdit* age = stand.home()->field(FormField::wiek);
    QCOMPARE(QApplication::focusWidget(), age);
    QTRY_VERIFY(stand.keypad()->isVisible());
    QCOMPARE(stand.keypad()->keys(), Keypad::Keys::digits);
    QVERIFY(!stand.keypad()->key(QStringLiteral(","))); // an age is whole years
    QCoreApplication::processEvents();
    for (QToolButton* key : stand.keypad()->findChildren<QToolButton*>()) {
        if (key->isVisible())
            QVERIFY2(key->width() >= Keypad::keySide && key->height() >= Keypad::keySide,
                     qPrintable(key->text() + u' ' + QString::number(key->width()) + u'x' +
                                QString::number(key->height())));
    }
    stand.tapKeys({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    QCOMPARE(age->text(), QStringLiteral("123"));
    stand.tapKeys({QStringLiteral("⌫"), QStringLiteral("⌫")});
    QCOMPARE(age->text(), QStringLiteral("1"));
    QCOMPARE(stand.home()->state()->text(FormField::wiek), QStringLiteral("1"));
    QCOMPARE(QApplication::focusWidget(), age); // the keys never take the cursor

    // "Dalej" is Enter: on to the weight, which takes a decimal comma.
    stand.tapKeys({QStringLiteral("Dalej")});
    QLineEdit* weight = stand.home()->field(FormField::waga);
    QCOMPARE(QApplication::focusWidget(), weight);
    QCOMPARE(stand.keypad()->field(), weight);
    QCOMPARE(stand.keypad()->keys(), Keypad::Keys::decimal);
    stand.tapKeys({QStringLiteral("7"), QStringLiteral("0"), QStringLiteral(","), QStringLiteral("5")});
    QCOMPARE(weight->text(), QStringLiteral("70,5"));

    // A tap on an option puts the keys away.
    stand.tapOption(QStringLiteral("plecRow"), QStringLiteral("Mężczyzna"));
    QVERIFY(!stand.keypad()->isVisible());
}

void TestStandTouch::keypadForNamesAndItsPlace()
{
    TouchStand stand({1920, 1080});
    QLineEdit* name = stand.home()->field(FormField::imie);
    stand.tap(name);
    QCOMPARE(stand.keypad()->field(), name);
    QCOMPARE(stand.keypad()->keys(), Keypad::Keys::letters);
    stand.tapKeys({QStringLiteral("Ł"), QStringLiteral("U"), QStringLiteral("K"), QStringLiteral("A"),
                   QStringLiteral("S"), QStringLiteral("Z"), QStringLiteral("␣"), QStringLiteral("Ż")});
    QCOMPARE(name->text(), QStringLiteral("Łukasz Ż"));
    // Under the field, whole on the window, covering neither the field nor the panel's result.
    const QRect keypad = rectIn(stand.keypad(), stand.window.get());
    const QRect field = rectIn(name, stand.window.get());
    QVERIFY(stand.window->rect().contains(keypad));
    QVERIFY(keypad.top() > field.bottom());
    QVERIFY(!keypad.intersects(field));
    // Outside a stand there are no keys.
    stand.window->setStandMode(false);
    QVERIFY(!stand.keypad()->isVisible());
    stand.tap(stand.home()->field(FormField::wiek));
    QVERIFY(!stand.keypad()->isVisible());
}

// A finger drags the page; the scroll bar is not a target for it.
void TestStandTouch::dragScrolls()
{
    TouchStand stand({1366, 768});
    auto* area = stand.find<QScrollArea>(QStringLiteral("formScroll"));
    QVERIFY(QScroller::hasScroller(area->viewport()));
    QVERIFY(area->verticalScrollBar()->maximum() > 0);
    QWidget* viewport = area->viewport();
    const QPoint start(viewport->width() / 2, viewport->height() - 40);
    QTest::mousePress(viewport, Qt::LeftButton, {}, start);
    for (int step = 1; step <= 20; ++step) {
        QTest::qWait(15);
        QTest::mouseMove(viewport, start - QPoint(0, step * 20));
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, start - QPoint(0, 400));
    QTRY_VERIFY(area->verticalScrollBar()->value() > 100);
}

// A tap shows a tile's explanation beside the tiles, until the next tap anywhere.
void TestStandTouch::explanationsByTap()
{
    TouchStand stand({1920, 1080});
    stand.fillByTouch();
    const QList<ResultCell*> tiles = stand.home()->findChildren<ResultCell*>();
    // Quicker than a visitor's, in the same proportions.
    const int speedUp = visitorPaceSpeedUp();
    const int shownAfterTap = TipBubble::shownAfterTapMs / speedUp;
    for (ResultCell* tile : tiles)
        tile->tip()->setDelays(TipBubble::hoverDelayMs / speedUp, shownAfterTap);
    for (ResultCell* tile : tiles) {
        stand.tap(tile);
        QTRY_VERIFY(tile->tip()->isShown());
        const QRect bubble = tile->tip()->window()->frameGeometry();
        for (const ResultCell* other : tiles)
            QVERIFY2(!bubble.intersects(QRect(other->mapToGlobal(QPoint(0, 0)), other->size())),
                     qPrintable(tile->objectName() + QStringLiteral(" covers ") + other->objectName()));
        QTest::qWait(shownAfterTap / 20); // a while later it is still there
        QVERIFY(tile->tip()->isShown());
        stand.tap(stand.find(QStringLiteral("appBarTitle")));
        QVERIFY(!tile->tip()->isShown());
    }
}

// The countdown comes only after someone touched the form, over the page, large enough to read.
void TestStandTouch::calmCountdown()
{
    TouchStand stand({1920, 1080});
    stand.window->idleWatcher()->setCountdownStep(1s);
    stand.window->setIdleReset(100ms);
    IdleBanner* banner = stand.window->idleBanner();
    QTest::qWait(400);
    QVERIFY(!banner->isVisible()); // nobody has touched it: nobody to forget

    const QPoint formAt = stand.home()->mapTo(stand.window.get(), QPoint(0, 0));
    stand.tapKeys({QStringLiteral("3")});
    QTRY_VERIFY(banner->isVisible());
    QCOMPARE(stand.home()->mapTo(stand.window.get(), QPoint(0, 0)), formAt);
    QCOMPARE(banner->y(), 0);
    QVERIFY(banner->findChild<QLabel*>(QStringLiteral("idleBannerText"))->font().pixelSize() >= 24);
    QVERIFY(banner->findChild<QPushButton*>(QStringLiteral("continueButton"))->height() >= 48);
}

// The code on the screen, read as a phone would, holds the result as shown: Polish letters and
// all, the name only when given, no address of any kind.
void TestStandTouch::phoneCode()
{
    if (!canReadQrCodes())
        QSKIP("zbarimg (zbar-tools) reads the code; not on this system");
    TouchStand stand({1920, 1080});
    stand.fillByTouch();
    stand.tap(stand.find(QStringLiteral("phoneButton")));
    PhoneCode* code = stand.home()->phoneCode();
    QVERIFY(code && code->isVisible());
    QVERIFY(code->codeLabel()->pixmap().width() >= PhoneCode::minimumSide * 3 / 2);

    const QString read = readQrCode(stand.window->grab().toImage());
    QCOMPARE(read, code->text());
    const HomeScreenState& state = *stand.home()->state();
    QVERIFY(read.contains(QStringLiteral("Wiek zdrowia: ") + formatNumber(state.result()->zelvar, false)));
    QVERIFY(read.contains(QStringLiteral("Twój wiek: 42")));
    QVERIFY(read.contains(ResultCard::cardDate(QDate::currentDate())));
    QVERIFY(read.contains(QStringLiteral("Do poprawy:")));
    QVERIFY(!read.contains(QStringLiteral("http")));
    QVERIFY(!read.contains(QStringLiteral("127.0.0.1")));
    stand.tap(stand.find(QStringLiteral("phoneCodeClose")));
    QVERIFY(!code->isVisible());
    QVERIFY(code->text().isEmpty());
}

void TestStandTouch::phoneCodeGoesWithTheResult()
{
    TouchStand stand({1366, 768});
    stand.fillByTouch();
    PhoneCode* code = nullptr;
    const auto open = [&] {
        stand.home()->showPhoneCode();
        code = stand.home()->phoneCode();
        QVERIFY(code->isVisible());
    };
    open();
    // A change of the form: the code spoke of another result.
    stand.home()->state()->onPersonalEdit(FormField::wiek, QStringLiteral("43"));
    QCoreApplication::processEvents();
    QVERIFY(!code->isVisible());
    // The reset.
    open();
    stand.window->forgetVisitor();
    QVERIFY(!code->isVisible());
    QVERIFY(code->text().isEmpty());
    QVERIFY(!code->codeLabel()->accessibleDescription().contains(QStringLiteral("Wiek")));
}

QTEST_MAIN(TestStandTouch)
#include "tst_stand_touch.moc"

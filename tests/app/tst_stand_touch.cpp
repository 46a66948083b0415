// A stand is a touch screen read from a step away: everything large enough for a finger and the
// eye at the three screens stands have, numbers and names typed on the screen's own keys,
// explanations tapped, a countdown that never moves the page, and the result carried home in a
// QR code. Each case builds the window as `zelvar --stand` does on a screen of that size.
// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "app/idle_banner.h"
#include "app/idle_watcher.h"
#include "app/theme.h"
#include "app/zelvar_app.h"
#include "frame_budget.h"
#include "qr_reader.h"
#include "sample_visitor.h"
#include "settings_reset.h"
#include "stand_window.h"
#include "ui/result/card_actions.h"
#include "ui/result/phone_code.h"
#include "ui/result/result_card.h"
#include "ui/result/result_cell.h"
#include "ui/result/result_panel.h"
#include "ui/result/result_texts.h"
#include "ui/stand/about_step.h"
#include "ui/stand/choice_button.h"
#include "ui/stand/stand_flow.h"
#include "ui/visitor/home_screen_state.h"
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

QRect rectIn(const QWidget* widget, const QWidget* window)
{
    return {widget->mapTo(window, QPoint(0, 0)), widget->size()};
}

// What a finger meets on screen now: every button and field shown.
QList<QWidget*> targetsShown(const QWidget& root)
{
    QList<QWidget*> targets;
    for (QWidget* widget : root.findChildren<QWidget*>()) {
        if (widget->isVisible() &&
            (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget)))
            targets << widget;
    }
    return targets;
}

} // namespace

class TestStandTouch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepareAppTest(); }
    void init() { resetSettings(); }
    void sizedForAFinger_data();
    void sizedForAFinger();
    void keypadTypesThroughTheField();
    void keypadForNamesAndItsPlace();
    void explanationsByTap();
    void calmCountdown();
    void phoneCode();
    void phoneCodeGoesWithTheResult();
};

void TestStandTouch::sizedForAFinger_data()
{
    QTest::addColumn<QSize>("screen");
    for (const QSize& screen : StandWindow::screens)
        QTest::addRow("%dx%d", screen.width(), screen.height()) << screen;
}

// Every answer, field and button a finger may need, on every step, is 48 pixels or more and apart
// from the next; the text reads at arm's length, the age of health from two metres.
void TestStandTouch::sizedForAFinger()
{
    QFETCH(QSize, screen);
    StandWindow stand(screen);
    const auto check = [&](const QString& where) {
        QCoreApplication::processEvents();
        const QList<QWidget*> targets = targetsShown(*stand.flow());
        QVERIFY2(!targets.isEmpty(), qPrintable(where));
        for (const QWidget* target : targets) {
            QVERIFY2(target->width() >= 48 && target->height() >= 48,
                     qPrintable(where + u' ' + target->objectName() + u' ' +
                                QString::number(target->width()) + u'x' + QString::number(target->height())));
        }
    };
    check(QStringLiteral("start"));
    stand.startIn(Language::pl);
    check(QStringLiteral("about"));
    QVERIFY(stand.about()->field(FormField::age)->font().pixelSize() >= 20);
    fill(stand.state(), anna());
    for (int step = 2; step < StandFlow::stepCount; ++step) {
        stand.flow()->goTo(step);
        check(QStringLiteral("step %1").arg(step));
        // The answers of one question sit at least 8 apart.
        QList<ChoiceButton*> choices;
        for (ChoiceButton* choice : stand.window->findChildren<ChoiceButton*>(QStringLiteral("choice"))) {
            if (choice->isVisible())
                choices << choice;
        }
        for (qsizetype i = 0; i < choices.size(); ++i) {
            QVERIFY(choices[i]->font().pixelSize() >= 20);
            for (qsizetype j = i + 1; j < choices.size(); ++j) {
                const QRect a = rectIn(choices[i], stand.window.get());
                const QRect b = rectIn(choices[j], stand.window.get());
                QVERIFY2(!a.adjusted(-4, -4, 4, 4).intersects(b.adjusted(-4, -4, 4, 4)),
                         qPrintable(choices[i]->text() + QStringLiteral(" / ") + choices[j]->text()));
            }
        }
    }
    stand.flow()->goTo(StandFlow::stepCount);
    check(QStringLiteral("result"));
    for (const auto* tile : stand.flow()->findChildren<ResultCell*>()) {
        const bool headline = tile->objectName() == QStringLiteral("zelvarTile");
        QVERIFY2(tile->figureFont().pixelSize() >= (headline ? 64 : 32), qPrintable(tile->objectName()));
    }
    // The same proportions on a screen twice as large as full HD.
    QCOMPARE(metrics::standScaleFor(QSize(3840, 2160)), 2 * metrics::standScaleFor(QSize(1920, 1080)));
}

void TestStandTouch::keypadTypesThroughTheField()
{
    StandWindow stand({1920, 1080});
    stand.startIn(Language::pl);
    QLineEdit* age = stand.about()->field(FormField::age);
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
    stand.tapKeys(QStringLiteral("11"));
    QCOMPARE(age->text(), QStringLiteral("11"));
    stand.tapKeys(QStringLiteral("⌫⌫1"));
    QCOMPARE(age->text(), QStringLiteral("1"));
    QCOMPARE(stand.state().text(FormField::age), QStringLiteral("1"));
    QCOMPARE(QApplication::focusWidget(), age); // the keys never take the cursor

    // "Dalej" is Enter: on to the weight, which takes a decimal comma.
    stand.tapKey(Keypad::nextText());
    QLineEdit* weight = stand.about()->field(FormField::weight);
    QTRY_COMPARE(QApplication::focusWidget(), weight);
    QCOMPARE(stand.keypad()->field(), weight);
    QCOMPARE(stand.keypad()->keys(), Keypad::Keys::decimal);
    stand.tapKeys(QStringLiteral("70,5"));
    QCOMPARE(weight->text(), QStringLiteral("70,5"));
}

void TestStandTouch::keypadForNamesAndItsPlace()
{
    StandWindow stand({1920, 1080});
    stand.startIn(Language::pl);
    QLineEdit* name = stand.about()->field(FormField::name);
    stand.tap(name);
    QTRY_COMPARE(stand.keypad()->field(), name);
    QCOMPARE(stand.keypad()->keys(), Keypad::Keys::letters);
    stand.tapKeys(QStringLiteral("ŁUKASZ␣Ż"));
    QCOMPARE(name->text(), QStringLiteral("Łukasz Ż"));
    // Under the field, whole on the window, covering not the field.
    QCoreApplication::processEvents();
    const QRect keypad = rectIn(stand.keypad(), stand.window.get());
    const QRect field = rectIn(name, stand.window.get());
    QVERIFY(stand.window->rect().contains(keypad));
    QVERIFY(keypad.top() > field.bottom());
    QVERIFY(!keypad.intersects(field));
    // Outside a stand there are no keys.
    stand.window->setStandMode(false);
    QVERIFY(!stand.keypad()->isVisible());
    QTest::mouseClick(stand.about()->field(FormField::age), Qt::LeftButton);
    QVERIFY(!stand.keypad()->isVisible());
}

// A tap shows a tile's explanation beside the tiles, until the next tap anywhere.
void TestStandTouch::explanationsByTap()
{
    StandWindow stand({1920, 1080});
    stand.showResultOf(anna());
    const QList<ResultCell*> tiles = stand.flow()->findChildren<ResultCell*>();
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
        stand.tap(stand.find(QStringLiteral("progress")));
        QVERIFY(!tile->tip()->isShown());
    }
}

// The countdown comes only after someone touched the stand, over the page, large enough to read.
void TestStandTouch::calmCountdown()
{
    StandWindow stand({1920, 1080});
    stand.window->idleWatcher()->setCountdownStep(1s);
    stand.window->setIdleReset(100ms);
    IdleBanner* banner = stand.window->idleBanner();
    QTest::qWait(400);
    QVERIFY(!banner->isVisible()); // nobody has touched it: nobody to forget

    // The visitor's taps under a wait no busy machine outlasts (at a tenth of a second, the
    // banner could come between the start and the key, and cover the keys); the short one again
    // once they are done, which counts down only a stand that was touched.
    stand.window->setIdleReset(1h);
    stand.startIn(Language::pl);
    const QPoint stepAt = stand.about()->mapTo(stand.window.get(), QPoint(0, 0));
    stand.tapKeys(QStringLiteral("3"));
    QVERIFY(!banner->isVisible());
    stand.window->setIdleReset(100ms);
    QTRY_VERIFY(banner->isVisible());
    QCOMPARE(stand.about()->mapTo(stand.window.get(), QPoint(0, 0)), stepAt);
    QCOMPARE(banner->geometry(), stand.window->rect());
    QVERIFY(banner->findChild<QLabel*>(QStringLiteral("idleBannerText"))->font().pixelSize() >= 24);
    QVERIFY(banner->findChild<QPushButton*>(QStringLiteral("continueButton"))->height() >= 48);
}

// The code on the screen, read as a phone would, holds the result as shown: Polish letters and
// all, the name only when given, no address of any kind.
void TestStandTouch::phoneCode()
{
    if (!canReadQrCodes())
        QSKIP("zbarimg (zbar-tools) reads the code; not on this system");
    StandWindow stand({1920, 1080});
    stand.showResultOf(anna());
    stand.tap(stand.find(QStringLiteral("phoneButton")));
    PhoneCode* code = stand.flow()->card()->phoneCode();
    QVERIFY(code && code->isVisible());
    QVERIFY(code->codeLabel()->pixmap().width() >= PhoneCode::minimumSide * 3 / 2);

    const QString read = readQrCode(stand.window->grab().toImage());
    QCOMPARE(read, code->text());
    const HomeScreenState& state = stand.state();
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
    StandWindow stand({1366, 768});
    stand.showResultOf(anna());
    PhoneCode* code = nullptr;
    const auto open = [&] {
        stand.flow()->card()->showPhoneCode();
        code = stand.flow()->card()->phoneCode();
        QVERIFY(code->isVisible());
    };
    open();
    // A change of the answers: the code spoke of another result.
    stand.state().onPersonalEdit(FormField::age, QStringLiteral("43"));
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

// A stand's visitors switch languages as they please, with the keys open or closed, a QR code or
// the staff's dialog over the step, and walk away: the idle reset then brings back the start
// language. None of it may take the stand down, and every view says its words again.
// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "app/idle_watcher.h"
#include "app/zelvar_app.h"
#include "sample_visitor.h"
#include "settings_reset.h"
#include "stand_window.h"
#include "ui/result/card_actions.h"
#include "ui/result/result_texts.h"
#include "ui/stand/about_step.h"
#include "ui/stand/stand_flow.h"
#include "ui/visitor/home_screen_state.h"
#include "ui/widgets/keypad.h"
#include "ui/widgets/translations.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace zelvar;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(QList<zelvar::Language>)

namespace {

enum class Over
{
    nothing,
    keypad,
    phoneCode,
    staffDialog,
};

QString labelText(const QWidget& root, const QString& objectName)
{
    const auto* label = root.findChild<QLabel*>(objectName);
    return label ? label->text() : QString();
}

} // namespace

class TestStandLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepareAppTest(); }
    void init() { resetSettings(); }
    void anyOrderOfTaps_data();
    void anyOrderOfTaps();
    void idleResetAfterASwitch_data();
    void idleResetAfterASwitch();
    void theKeysAreMadeOncePerLanguage();
    void theLettersFitAfterASwitch();
};

void TestStandLanguages::anyOrderOfTaps_data()
{
    QTest::addColumn<Language>("start");
    QTest::addColumn<QList<Language>>("taps");
    QTest::addColumn<Over>("over");
    const QList<QList<Language>> orders{
        {Language::uk, Language::en},
        {Language::uk, Language::pl},
        {Language::pl, Language::en, Language::uk, Language::pl},
        {Language::en, Language::uk, Language::en, Language::uk, Language::pl},
    };
    const std::array<std::pair<const char*, Over>, 4> overs{{{"closed", Over::nothing},
                                                             {"keys open", Over::keypad},
                                                             {"QR code", Over::phoneCode},
                                                             {"staff dialog", Over::staffDialog}}};
    for (const Language start : allLanguages) {
        for (qsizetype i = 0; i < orders.size(); ++i) {
            for (const auto& [name, over] : overs) {
                QTest::addRow("from %s, order %lld, %s", qPrintable(languageCode(start)), i, name)
                    << start << orders[i] << over;
            }
        }
    }
}

// The crash met on a real stand: the keys were made anew while the language change was still
// being delivered to the old ones.
void TestStandLanguages::anyOrderOfTaps()
{
    QFETCH(Language, start);
    QFETCH(QList<Language>, taps);
    QFETCH(Over, over);
    StandWindow stand({1366, 768}, start);
    ZelvarApp& window = *stand.window;
    stand.startIn(start);
    StandFlow* flow = stand.flow();
    fill(stand.state(), manOfFifty());
    QTest::mouseClick(stand.about()->field(FormField::age), Qt::LeftButton);
    QTRY_VERIFY(window.keypad()->isVisible());

    const auto tap = [&](Language language) {
        auto* button = flow->findChild<QToolButton*>(QStringLiteral("language_") + languageCode(language));
        QVERIFY(button);
        if (over == Over::staffDialog) {
            // The dialog is modal: the switch comes while it runs its own loop.
            QTimer::singleShot(0, &window, [language] {
                setLanguage(language);
                QApplication::activeModalWidget()->close();
            });
            window.askToLeaveStand();
        } else {
            QTest::mouseClick(button, Qt::LeftButton);
        }
        QCoreApplication::processEvents();
        QCOMPARE(currentLanguage(), language);
    };
    if (over == Over::phoneCode)
        flow->goTo(StandFlow::stepCount);
    for (const Language language : taps) {
        if (over == Over::keypad)
            QTest::mouseClick(stand.about()->field(FormField::weight), Qt::LeftButton);
        else if (over == Over::phoneCode)
            flow->card()->showPhoneCode();
        tap(language);
    }
    QCoreApplication::processEvents();
    QVERIFY(window.isVisible());
    // Each list's heading, made once, in the language now on screen.
    QVERIFY(stand.state().result());
    QCOMPARE(labelText(*flow, QStringLiteral("goodHeading")), goodListHeading());
    QCOMPARE(labelText(*flow, QStringLiteral("improveHeading")), improveListHeading());
    // The keys speak it too.
    flow->goTo(1);
    QTest::mouseClick(stand.about()->field(FormField::weight), Qt::LeftButton);
    QTRY_VERIFY(window.keypad()->isVisible());
    QVERIFY(window.keypad()->key(Keypad::nextText()));
}

void TestStandLanguages::idleResetAfterASwitch_data()
{
    QTest::addColumn<Language>("start");
    QTest::addColumn<Language>("chosen");
    for (const Language start : allLanguages) {
        for (const Language chosen : allLanguages) {
            if (chosen != start)
                QTest::addRow("%s to %s", qPrintable(languageCode(start)), qPrintable(languageCode(chosen)))
                    << start << chosen;
        }
    }
}

// The visitor switched and walked away, the keys still open: the next one meets the start language.
void TestStandLanguages::idleResetAfterASwitch()
{
    QFETCH(Language, start);
    QFETCH(Language, chosen);
    StandWindow stand({1920, 1080}, start);
    ZelvarApp& window = *stand.window;
    window.idleWatcher()->setCountdownStep(10ms);
    window.setIdleReset(50ms);
    stand.startIn(start);
    QTest::mouseClick(
        stand.flow()->findChild<QToolButton*>(QStringLiteral("language_") + languageCode(chosen)),
        Qt::LeftButton);
    QTest::mouseClick(stand.about()->field(FormField::age), Qt::LeftButton);
    QTRY_VERIFY(window.keypad()->isVisible());
    QTRY_COMPARE(currentLanguage(), chosen);
    QTRY_COMPARE_WITH_TIMEOUT(currentLanguage(), start, 20000);
    QCoreApplication::processEvents();
    QVERIFY(window.isVisible());
    QCOMPARE(stand.flow()->step(), 0);
    QVERIFY(!stand.state().result());
}

// A stand changes language with every visitor: the keys of each are made once and kept, not made
// again with each switch (which left Qt's style caches more behind every time: 10 KiB a visitor).
void TestStandLanguages::theKeysAreMadeOncePerLanguage()
{
    StandWindow stand({1366, 768});
    stand.startIn(Language::pl);
    QTest::mouseClick(stand.about()->field(FormField::age), Qt::LeftButton);
    QTRY_VERIFY(stand.keypad()->isVisible());
    const auto switchTo = [&stand](Language language) {
        QTest::mouseClick(
            stand.flow()->findChild<QToolButton*>(QStringLiteral("language_") + languageCode(language)),
            Qt::LeftButton);
        QTRY_COMPARE(currentLanguage(), language);
    };
    const QPointer<QToolButton> one = stand.keypad()->key(QStringLiteral("1"));
    QVERIFY(one);
    for (const Language language : allLanguages)
        switchTo(language);
    switchTo(Language::pl);
    QCoreApplication::processEvents();
    const qsizetype keys = stand.keypad()->findChildren<QToolButton*>().size();
    for (int round = 0; round < 3; ++round) {
        for (const Language language : allLanguages)
            switchTo(language);
    }
    switchTo(Language::pl);
    QCoreApplication::processEvents();
    QCOMPARE(stand.keypad()->findChildren<QToolButton*>().size(), keys);
    QCOMPARE(stand.keypad()->key(QStringLiteral("1")), one.data());
    QVERIFY(one->isVisible());
}

// The letters of each language laid out for the screen as the visitor switches to it with them up:
// a portrait screen holds Polish and Ukrainian in four rows, English in three, every key whole.
void TestStandLanguages::theLettersFitAfterASwitch()
{
    const QSize screen{1080, 1920};
    StandWindow stand(screen);
    stand.startIn(Language::pl);
    QTest::mouseClick(stand.about()->field(FormField::name), Qt::LeftButton);
    QTRY_COMPARE(stand.keypad()->keys(), Keypad::Keys::letters);
    for (const Language language : {Language::uk, Language::en, Language::pl, Language::uk}) {
        QTest::mouseClick(
            stand.flow()->findChild<QToolButton*>(QStringLiteral("language_") + languageCode(language)),
            Qt::LeftButton);
        QTRY_COMPARE(currentLanguage(), language);
        // As painted: once the keys of a language shown for the first time are laid out.
        const auto misplaced = [&] {
            int shown = 0;
            for (const QToolButton* key : stand.keypad()->findChildren<QToolButton*>()) {
                if (!key->isVisible())
                    continue;
                ++shown;
                const QRect at(key->mapTo(stand.window.get(), QPoint(0, 0)), key->size());
                if (!QRect(QPoint(0, 0), screen).contains(at) ||
                    !key->parentWidget()->rect().contains(key->geometry()))
                    return key->text();
            }
            return shown > 26 ? QString() : QStringLiteral("too few keys");
        };
        QTRY_COMPARE(misplaced(), QString());
        QCOMPARE(stand.window->size(), screen);
    }
}

QTEST_MAIN(TestStandLanguages)
#include "tst_stand_languages.moc"

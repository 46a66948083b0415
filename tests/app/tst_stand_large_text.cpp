// Large text on a strong contrast, for a visitor who sees little: switched on the start screen or
// on any step, at the three screens stands have and in the three languages. Every text is drawn
// with capitals at least 0.7 degrees tall and at 7 : 1 or more against what is behind it, as the
// screen paints it; a step that no longer fits scrolls, with the control that has the focus in
// view and nothing cut off at the sides. Said aloud when speech is on, and gone with the visitor.
// ZELVAR_LARGE_SHOTS=folder saves what each step looks like.
// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "app/zelvar_app.h"
#include "paperless_printer.h"
#include "recording_speech.h"
#include "settings_reset.h"
#include "stand_window.h"
#include "ui/result/contributions_chart.h"
#include "ui/result/result_cell.h"
#include "ui/stand/about_step.h"
#include "ui/stand/choice_button.h"
#include "ui/stand/control_reader.h"
#include "ui/stand/speech_guide.h"
#include "ui/stand/stand_flow.h"
#include "ui/visitor/home_screen_state.h"
#include "ui/widgets/keypad.h"
#include "ui/widgets/look.h"
#include "ui/widgets/translations.h"

#include <QAbstractButton>
#include <QDir>
#include <QFontMetricsF>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace zelvar;

namespace {

// WCAG's relative luminance and contrast ratio.
double luminance(QRgb colour)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) +
           0.0722 * channel(qBlue(colour));
}

double contrast(QRgb one, QRgb other)
{
    const double a = luminance(one);
    const double b = luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// As the screen paints a text: the colour most of the widget has is what the text stands on, and
// the text's own is the one that differs from it most (the inside of a stroke, which antialiasing
// does not touch at this size).
double paintedContrast(QWidget* widget)
{
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            ++counts[line[x] & 0xFFFFFF];
    }
    QRgb ground = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    }
    double strongest = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        strongest = std::max(strongest, contrast(it.key(), ground));
    return strongest;
}

QString textOf(QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* field = qobject_cast<QLineEdit*>(widget))
        return field->text().isEmpty() ? field->placeholderText() : field->text();
    return {};
}

struct LargeStand : StandWindow
{
    using StandWindow::StandWindow;

    [[nodiscard]] QScrollArea* scroll() const
    {
        return window->findChild<QScrollArea*>(QStringLiteral("flowScroll"));
    }
    // Where the step scrolls, the visitor brings the control into view first, as a finger on the
    // scroll bar would.
    void reach(QWidget* widget) const
    {
        QScrollArea* area = scroll();
        if (area && area->isVisible() && area->widget()->isAncestorOf(widget))
            area->ensureWidgetVisible(widget);
        QCoreApplication::processEvents();
    }
    void tapReached(QWidget* widget)
    {
        reach(widget);
        tap(widget);
    }
    void tapReached(const QString& name) { tapReached(find(name)); }
    // What the visitor taps next is on the screen as the step opens, whole and on top: not under
    // the keys, not scrolled away.
    void checkInView(const QString& name) const
    {
        QCoreApplication::processEvents();
        QWidget* control = find(name);
        QVERIFY2(control, qPrintable(name));
        const QRect at(control->mapTo(window.get(), QPoint(0, 0)), control->size());
        QRect room = window->rect();
        if (keypad()->isVisible())
            room.setBottom(keypad()->mapTo(window.get(), QPoint(0, 0)).y() - 1);
        if (scroll()->widget()->isAncestorOf(control))
            room &=
                QRect(scroll()->viewport()->mapTo(window.get(), QPoint(0, 0)), scroll()->viewport()->size());
        QVERIFY2(
            room.contains(at),
            qPrintable(
                name +
                QStringLiteral(" at %1, %2 (%3 high) out of view").arg(at.x()).arg(at.y()).arg(at.height())));
        QWidget* top = window->childAt(at.center());
        QVERIFY2(top == control || control->isAncestorOf(top),
                 qPrintable(name + QStringLiteral(" is covered")));
    }
    enum class Focus
    {
        inView,
        scrolledAway, // the visitor scrolled on
    };
    void check(const QString& where, Focus focus = Focus::inView) const;
    void shoot(const QString& name) const
    {
        const QString folder = qEnvironmentVariable("ZELVAR_LARGE_SHOTS");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        QCoreApplication::processEvents();
        window->grab().save(folder + u'/' + name + QStringLiteral(".png"));
    }
};

void LargeStand::check(const QString& where, Focus focus) const
{
    QCoreApplication::processEvents();
    QVERIFY(look::isLarge());
    // Texts grown past the screen's width must not widen the window beyond it.
    QVERIFY2(window->size() == screen, qPrintable(where));
    QScrollArea* area = scroll();
    QVERIFY2(area->isVisible(), qPrintable(where));
    const QRect seen(area->viewport()->mapTo(window.get(), QPoint(0, 0)), area->viewport()->size());
    // The capitals' height on the full-HD screen of 24 inches these sizes stand for.
    const double capitals = look::largeCapitalPixels - 0.01;
    int texts = 0;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible() || textOf(widget).trimmed().isEmpty() || widget->width() == 0)
            continue;
        const QString what = where + QStringLiteral(": %1 \"%2\"").arg(widget->objectName(), textOf(widget));
        ++texts;
        QVERIFY2(QFontMetricsF(widget->font()).capHeight() >= capitals,
                 qPrintable(what + QStringLiteral(" at %1 px").arg(widget->font().pixelSize())));
        const double ratio = paintedContrast(widget);
        QVERIFY2(ratio >= 7.0, qPrintable(what + QStringLiteral(" at %1 : 1").arg(ratio, 0, 'f', 2)));
        // Nothing cut off: not at the sides of the screen, not by its own width or height.
        const QRect rect(widget->mapTo(window.get(), QPoint(0, 0)), widget->size());
        QVERIFY2(rect.left() >= 0 && rect.right() < window->width(),
                 qPrintable(what + QStringLiteral(": off the side")));
        if (auto* label = qobject_cast<QLabel*>(widget); label && label->wordWrap()) {
            QVERIFY2(label->height() >= label->heightForWidth(label->width()) - 1,
                     qPrintable(what + QStringLiteral(": lines cut off")));
        } else if (!qobject_cast<QLineEdit*>(widget)) {
            const auto* button = qobject_cast<QAbstractButton*>(widget);
            const int icon = button && !button->icon().isNull() ? button->iconSize().width() : 0;
            // A caption of several lines needs the width of its widest.
            int widest = 0;
            for (const QString& line : textOf(widget).split(u'\n'))
                widest = qMax(widest, QFontMetrics(widget->font()).horizontalAdvance(line));
            const int need = widest + icon;
            QVERIFY2(
                widget->width() >= need,
                qPrintable(what + QStringLiteral(": cut at %1 of %2 px").arg(widget->width()).arg(need)));
        }
    }
    QVERIFY2(texts > 3, qPrintable(where));
    // The painted texts of the result: its figures and their captions, the chart's lines.
    for (ResultCell* cell : window->findChildren<ResultCell*>()) {
        if (!cell->isVisible())
            continue;
        QVERIFY2(QFontMetricsF(cell->captionFont()).capHeight() >= capitals, qPrintable(where));
        QVERIFY2(QFontMetricsF(cell->figureFont()).capHeight() >= capitals, qPrintable(where));
        QVERIFY2(paintedContrast(cell) >= 7.0, qPrintable(where + u' ' + cell->objectName()));
    }
    if (auto* chart = window->findChild<ContributionsChart*>(); chart && chart->isVisible()) {
        for (QWidget* line : chart->findChildren<QWidget*>()) {
            if (line->isVisible())
                QVERIFY2(paintedContrast(line) >= 7.0, qPrintable(where + QStringLiteral(": a chart line")));
        }
    }
    // A control with the focus is in view; of a whole step with it, some.
    QWidget* focused = QApplication::focusWidget();
    if (focus == Focus::inView && focused && area->widget()->isAncestorOf(focused)) {
        const QRect at(focused->mapTo(window.get(), QPoint(0, 0)), focused->size());
        const bool control = qobject_cast<QAbstractButton*>(focused) || qobject_cast<QLineEdit*>(focused);
        QVERIFY2(control ? seen.contains(at) : seen.intersects(at),
                 qPrintable(where + QStringLiteral(": the focus out of view on ") + focused->objectName()));
    }
}

const QString largeTextButton = QStringLiteral("largeTextButton");

} // namespace

class TestStandLargeText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepareAppTest(); }
    void init() { resetSettings(); }
    void cleanup() { look::setLarge(false); }
    void everyStep_data();
    void everyStep();
    void backAsDesigned();
    void saidAloud();
    void goneWithTheVisitor_data() { addFarewellRows(); }
    void goneWithTheVisitor();
};

void TestStandLargeText::everyStep_data()
{
    addScreenAndLanguageRows();
}

// The whole visit in large text, switched on at the start and looked at on each step.
void TestStandLargeText::everyStep()
{
    QFETCH(QSize, screen);
    QFETCH(Language, language);
    LargeStand stand(screen, language, std::make_unique<PaperlessPrinter>());
    const QString tag = sizeName(screen) + u'-' + languageCode(language);
    stand.tap(stand.find(QStringLiteral("startLargeTextButton")));
    stand.check(QStringLiteral("start"));
    // The button that switched it still under the finger, to switch it back.
    QWidget* switched = stand.find(QStringLiteral("startLargeTextButton"));
    QTRY_VERIFY(QRect(stand.scroll()->viewport()->mapTo(stand.window.get(), QPoint(0, 0)),
                      stand.scroll()->viewport()->size())
                    .contains(QRect(switched->mapTo(stand.window.get(), QPoint(0, 0)), switched->size())));
    stand.shoot(tag + QStringLiteral("-0-start"));
    stand.tapReached(QStringLiteral("start_") + languageCode(language));
    QTRY_COMPARE(stand.flow()->step(), 1);
    QVERIFY(stand.find<QPushButton>(largeTextButton)->isChecked());

    AboutStep* about = stand.about();
    QTRY_COMPARE(stand.keypad()->field(), about->field(FormField::age));
    stand.check(QStringLiteral("about, the keys up"));
    // The step's own "Dalej" above the number keys, not cut by their top edge.
    stand.checkInView(QStringLiteral("nextButton"));
    stand.tapKeys(QStringLiteral("47"));
    QTRY_COMPARE(stand.keypad()->field(), about->field(FormField::weight));
    stand.check(QStringLiteral("about, the weight"));
    stand.tapKeys(QStringLiteral("92"));
    stand.tapKey(Keypad::nextText());
    QTRY_COMPARE(stand.keypad()->field(), about->field(FormField::height));
    stand.tapKeys(QStringLiteral("181"));
    stand.check(QStringLiteral("about, the height"));
    stand.shoot(tag + QStringLiteral("-1-about"));
    stand.tapReached(about->sexChoice(QStringLiteral("M")));
    stand.check(QStringLiteral("about, filled"));
    stand.tapReached(QStringLiteral("nextButton"));
    for (int step = 2; step < StandFlow::stepCount; ++step) {
        QTRY_COMPARE(stand.flow()->step(), step);
        stand.check(QStringLiteral("habit step %1").arg(step));
        if (step == 4)
            stand.shoot(tag + QStringLiteral("-4-smoking"));
        QList<QWidget*> choices;
        for (QWidget* choice : stand.window->findChildren<QWidget*>(QStringLiteral("choice"))) {
            if (choice->isVisible())
                choices << choice;
        }
        QVERIFY(!choices.isEmpty());
        stand.tapReached(choices.last());
    }
    QTRY_COMPARE(stand.flow()->step(), StandFlow::stepCount);
    QTRY_VERIFY(stand.state().result().has_value());
    stand.check(QStringLiteral("result"));
    // The way to finish, and to take the result home, in view as the result opens.
    QCOMPARE(stand.scroll()->verticalScrollBar()->value(), 0);
    for (const QString& button : {QStringLiteral("phoneButton"), QStringLiteral("finishButton")})
        stand.checkInView(button);
    stand.shoot(tag + QStringLiteral("-8-result"));
    // The end of the result, as far as the visitor scrolls.
    stand.reach(stand.find(QStringLiteral("finishButton")));
    stand.check(QStringLiteral("result, its end"), LargeStand::Focus::scrolledAway);
    stand.shoot(tag + QStringLiteral("-8-result-end"));
}

// Switched off, every size and colour is as it was before: the designed stand, nothing to scroll.
void TestStandLargeText::backAsDesigned()
{
    LargeStand stand({1366, 768});
    stand.startIn(Language::pl);
    QCoreApplication::processEvents();
    QHash<QWidget*, std::pair<int, QColor>> designed;
    for (QWidget* widget : stand.window->findChildren<QWidget*>())
        designed.insert(widget,
                        {widget->font().pixelSize(), widget->palette().color(widget->foregroundRole())});
    QPushButton* button = stand.find<QPushButton>(largeTextButton);
    stand.tap(button);
    QVERIFY(look::isLarge());
    QVERIFY(stand.scroll()->isVisible());
    stand.reach(stand.find<QPushButton>(largeTextButton));
    stand.tap(stand.find<QPushButton>(largeTextButton));
    QVERIFY(!look::isLarge());
    QCoreApplication::processEvents();
    QVERIFY(!stand.scroll()->isVisible());
    for (auto it = designed.cbegin(); it != designed.cend(); ++it) {
        QCOMPARE(it.key()->font().pixelSize(), it.value().first);
        QCOMPARE(it.key()->palette().color(it.key()->foregroundRole()), it.value().second);
    }
    // The cursor still in the field the keys type into.
    QCOMPARE(stand.keypad()->field(), stand.about()->field(FormField::age));
}

void TestStandLargeText::saidAloud()
{
    LargeStand stand({1920, 1080});
    auto voice = std::make_unique<RecordingSpeech>();
    RecordingSpeech* ears = voice.get();
    stand.flow()->setSpeech(std::move(voice));
    stand.startIn(Language::en);
    stand.flow()->speechGuide()->turnOn();
    // A switch, said with its state, not an answer among others.
    QCOMPARE(controlReader::describe(stand.find<QPushButton>(largeTextButton)).text,
             QStringLiteral("Large text, switch, off"));
    const std::size_t before = ears->heard.size();
    stand.find<QPushButton>(largeTextButton)->click();
    QVERIFY(look::isLarge());
    QVERIFY2(ears->since(before).contains(QStringLiteral("Large text and high contrast on.")),
             qPrintable(ears->since(before)));
    QCOMPARE(controlReader::describe(stand.find<QPushButton>(largeTextButton)).text,
             QStringLiteral("Large text, switch, on"));
    const std::size_t on = ears->heard.size();
    stand.find<QPushButton>(largeTextButton)->click();
    QVERIFY(!look::isLarge());
    QVERIFY2(ears->since(on).contains(QStringLiteral("Large text and high contrast off.")),
             qPrintable(ears->since(on)));
}

void TestStandLargeText::goneWithTheVisitor()
{
    QFETCH(Farewell, farewell);
    LargeStand stand({1080, 1920});
    stand.startIn(Language::uk);
    stand.tap(stand.find<QPushButton>(largeTextButton));
    QVERIFY(look::isLarge());
    sayFarewell(stand, farewell);
    QVERIFY(!look::isLarge());
    QVERIFY(!stand.find<QPushButton>(QStringLiteral("startLargeTextButton"))->isChecked());
    QVERIFY(!stand.scroll()->isVisible());
}

QTEST_MAIN(TestStandLargeText)
#include "tst_stand_large_text.moc"

// The questionnaire at every window width from the smallest to a wide screen, in every answer
// mode, empty and with a long result: nothing visible may reach past its scroll area's
// viewport, where it could be neither seen nor reached. CTest runs it at scale factors 1 and 2.
// clazy:excludeall=ctor-missing-parent-argument (QtTest makes each test object, with no parent)
#include "app/theme.h"
#include "app/zelvar_app.h"
#include "display_mode_printer.h"
#include "sample_visitor.h"
#include "settings_reset.h"
#include "settle.h"
#include "stand_window.h"
#include "ui/questionnaire/home_screen.h"
#include "ui/result/result_cell.h"
#include "ui/result/result_panel.h"
#include "ui/visitor/home_screen_state.h"
#include "ui/widgets/answer_field.h"
#include "ui/widgets/option_button.h"
#include "ui/widgets/translations.h"
#include "warning_guard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextDocumentFragment>

using namespace zelvar;

namespace {

constexpr int narrowest = 360;
constexpr int step = 20;

// The widest window a 1920-pixel screen holds at the current scale: 960 at a scale of 2.
int widest()
{
    return static_cast<int>(1920 / qApp->devicePixelRatio());
}

// Everything a visitor must be able to see and reach.
QList<QWidget*> reachables(QWidget* root)
{
    QList<QWidget*> widgets;
    for (QLineEdit* field : root->findChildren<QLineEdit*>())
        widgets << field;
    for (OptionButton* option : root->findChildren<OptionButton*>())
        widgets << option;
    for (ResultCell* tile : root->findChildren<ResultCell*>())
        widgets << tile;
    return widgets;
}

// What reaches past the right edge of its scroll area's viewport, in words; with `words`, also
// the words cut short.
QStringList clipped(const HomeScreen& screen, bool words)
{
    QStringList problems;
    for (const QScrollArea* area : screen.findChildren<QScrollArea*>()) {
        if (!area->isVisible())
            continue;
        const QWidget* viewport = area->viewport();
        for (const QWidget* widget : area->widget()->findChildren<QWidget*>()) {
            if (!widget->isVisible() || widget->width() == 0)
                continue;
            const int right = widget->mapTo(viewport, QPoint(widget->width(), 0)).x();
            if (right > viewport->width() + 1)
                problems << QStringLiteral("%1 (%2) ends at %3 of %4")
                                .arg(widget->objectName(),
                                     QString::fromUtf8(widget->metaObject()->className()))
                                .arg(right)
                                .arg(viewport->width());
        }
    }
    for (QWidget* widget : reachables(const_cast<HomeScreen*>(&screen))) {
        if (widget->isVisible() && (widget->width() < 8 || widget->height() < 8))
            problems << widget->objectName() + QStringLiteral(" squeezed to nothing");
    }
    if (!words)
        return problems;
    // Words cut short: a field's hint, a label or a button narrower than its text. (A name or a
    // title is elided on purpose, by a label of its own kind.)
    for (const AnswerField* field : screen.findChildren<AnswerField*>()) {
        if (field->isVisible() && field->text().isEmpty() && !field->hintFits())
            problems << QStringLiteral("the hint „%1” of %2 is cut").arg(field->hint(), field->objectName());
    }
    for (const QLineEdit* field : screen.findChildren<QLineEdit*>()) {
        if (!field->isVisible() || !field->text().isEmpty() || field->placeholderText().isEmpty())
            continue;
        const QMargins margins = field->textMargins();
        const int room = field->width() - margins.left() - margins.right() - 12;
        if (field->fontMetrics().horizontalAdvance(field->placeholderText()) > room)
            problems << QStringLiteral("the hint „%1” of %2 is cut")
                            .arg(field->placeholderText(), field->objectName());
    }
    for (const QLabel* label : screen.findChildren<QLabel*>()) {
        if (!label->isVisible() || label->wordWrap() || label->text().isEmpty() ||
            label->inherits("zelvar::ElidedLabel"))
            continue;
        // A label's own markup (the required field's star) is not its words.
        const QString words = label->textFormat() == Qt::PlainText
                                  ? label->text()
                                  : QTextDocumentFragment::fromHtml(label->text()).toPlainText();
        if (label->fontMetrics().horizontalAdvance(words) > label->contentsRect().width() + 1)
            problems << QStringLiteral("„%1” is cut").arg(words);
    }
    for (QAbstractButton* button : screen.findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->text().isEmpty())
            continue;
        // Where the button's style puts its words.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
        const QRect words =
            radio ? button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button)
                  : button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        if (button->fontMetrics().horizontalAdvance(button->text()) > words.width() + 1)
            problems << QStringLiteral("the button „%1” is cut").arg(button->text());
    }
    return problems;
}

} // namespace

class TestLayoutSweep : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        prepareAppTest();
        // Each language's own words, longer or shorter, must fit too.
        const QString code = qEnvironmentVariable("ZELVAR_TEST_LANGUAGE", QStringLiteral("pl"));
        const std::optional<Language> language = languageFromCode(code);
        QVERIFY2(language, qPrintable(code));
        setLanguage(*language);
    }
    void cleanup()
    {
        resetSettings();
        applyTouchTargets(*qApp, false);
    }
    void nothingIsClipped_data();
    void nothingIsClipped();
};

void TestLayoutSweep::nothingIsClipped_data()
{
    QTest::addColumn<DisplayMode>("mode");
    QTest::addColumn<bool>("withResult");
    QTest::addColumn<bool>("touch");
    for (const DisplayMode mode :
         {DisplayMode::standardowy, DisplayMode::zKalkulatorami, DisplayMode::klasyczny}) {
        for (const bool withResult : {false, true}) {
            QTest::addRow("%s, %s", qPrintable(displayModeText(mode)), withResult ? "with a result" : "empty")
                << mode << withResult << false;
        }
        // At a stand every option and button grows to a finger's size; the layout must still hold.
        QTest::addRow("%s, with a result, at a stand", qPrintable(displayModeText(mode)))
            << mode << true << true;
    }
}

void TestLayoutSweep::nothingIsClipped()
{
    QFETCH(DisplayMode, mode);
    QFETCH(bool, withResult);
    QFETCH(bool, touch);
    AppSettings::instance().setDisplayMode(mode);
    applyTouchTargets(*qApp, touch);
    HomeScreen screen;
    screen.resize(widest(), 900);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    if (withResult) {
        // A long name, and every practice to improve.
        SampleVisitor visitor = anna();
        visitor.name = QStringLiteral("Aleksandra Konstantynopolitańczykiewiczówna-Brzęczyszczykiewicz");
        visitor.weight = QStringLiteral("95");
        visitor.codes = {1, 3, 4, 4, 3, 1};
        fill(*screen.state(), visitor);
        settle();
        QCOMPARE(screen.resultPanel()->view(), ResultPanel::View::result);
        QCOMPARE(screen.state()->result()->recommendations.size(), std::size_t{7});
    }
    // Only geometry is checked below; painting some eighty widths adds nothing to that.
    screen.setUpdatesEnabled(false);
    for (int width = narrowest; width <= widest(); width += step) {
        screen.resize(width, 900);
        settle();
        // The desktop's sizes in every language; a stand's own screens are the stand tests'.
        const QStringList problems = clipped(screen, !touch);

        QVERIFY2(problems.isEmpty(),
                 qPrintable(QStringLiteral("at %1 px: ").arg(width) + problems.join(QStringLiteral("; "))));
    }
}

QTEST_MAIN(TestLayoutSweep)
#include "tst_layout_sweep.moc"

#include "home_screen.h"

#include "pair_line.h"
#include "radio_row.h"
#include "sex_row.h"
#include "text_row.h"
#include "ui/result/card_actions.h"
#include "ui/result/card_buttons.h"
#include "ui/result/result_panel.h"
#include "ui/visitor/home_screen_state.h"
#include "ui/widgets/answer_field.h"
#include "ui/widgets/app_bar.h"
#include "ui/widgets/app_texts.h"
#include "ui/widgets/clipboard.h"
#include "ui/widgets/divider.h"
#include "ui/widgets/language_switch.h"
#include "ui/widgets/metrics.h"
#include "ui/widgets/option_button.h"
#include "ui/widgets/translations.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace zelvar {

namespace {

QScrollArea* scrollArea(const QString& objectName, QWidget* parent, QVBoxLayout*& page)
{
    auto* area = new QScrollArea(parent);
    area->setObjectName(objectName);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Only what is inside takes focus; the area itself is no Tab stop.
    area->setFocusPolicy(Qt::NoFocus);
    // The page shows the window's own background through it.
    area->viewport()->setAutoFillBackground(false);
    auto* content = new QWidget(area);
    content->setObjectName(QStringLiteral("scrollPage"));
    page = new QVBoxLayout(content);
    page->setContentsMargins(16, 16, 16, 16);
    page->setSpacing(0);
    area->setWidget(content);
    return area;
}

} // namespace

HomeScreen::HomeScreen(AppSettings& settings, QWidget* parent)
    : QWidget(parent), m_state(std::make_unique<HomeScreenState>(settings)),
      m_appBar(new AppBar(QString(), this)), m_card(new CardActions(*m_state, CardRoute::dialogs, this))
{
    setObjectName(QStringLiteral("homeScreen"));
    auto* languages = new LanguageSwitch(m_appBar);
    connect(languages, &LanguageSwitch::languageChosen, this, &HomeScreen::languageRequested);
    m_appBar->addWidget(languages);
    QToolButton* clear = m_appBar->addAction(u"refresh", QString(), QStringLiteral("clearButton"),
                                             [this] { forgetVisitor(); });
    m_settingsButton = m_appBar->addAction(u"settings", QString(), QStringLiteral("settingsButton"),
                                           [this] { emit settingsRequested(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_appBar);
    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("homeBody"));
    layout->addWidget(body, 1);

    // Two scrolling columns; in one column the panel moves under the form and the second hides.
    m_columns = new QBoxLayout(QBoxLayout::LeftToRight, body);
    m_columns->setContentsMargins(0, 0, 0, 0);
    m_columns->setSpacing(0);
    m_formScroll = scrollArea(QStringLiteral("formScroll"), body, m_formPage);
    m_columnDivider = new Divider(Qt::Vertical, body);
    m_panelScroll = scrollArea(QStringLiteral("panelScroll"), body, m_panelPage);
    m_columns->addWidget(m_formScroll, 6);
    m_columns->addWidget(m_columnDivider);
    m_columns->addWidget(m_panelScroll, 4);

    m_formPage->addWidget(buildForm(m_formScroll->widget()));
    m_panelSeparator = new QWidget(m_formScroll->widget());
    auto* separator = new QVBoxLayout(m_panelSeparator);
    separator->setContentsMargins(0, px(24), 0, px(8));
    separator->addWidget(new Divider(Qt::Horizontal, m_panelSeparator));
    m_formPage->addWidget(m_panelSeparator);
    m_formPage->addStretch(1);

    m_panel = new ResultPanel(m_panelScroll->widget());
    m_cardButtons = new CardButtons(*m_card, CardButtons::Shape::twoLines, m_panel);
    m_panel->setResultFooter(m_cardButtons);
    m_panelPage->addWidget(m_panel);
    m_panelPage->addStretch(1);
    orderTabs();
    arrangeForWidth(width());

    connect(m_state.get(), &HomeScreenState::changed, this, &HomeScreen::refresh);
    connect(m_state.get(), &HomeScreenState::textRewritten, this, &HomeScreen::showText);
    // Every word again in the new language: the bar's, a QR code's (made again from the card), and
    // what the state words for the panel, a service's error among them.
    onLanguageChange(this, [this, clear] {
        m_appBar->setTitle(homeTitle());
        AppBar::describe(clear, tr("Wyczyść / Nowy"));
        AppBar::describe(m_settingsButton, settingsTitle());
        m_card->reword();
        m_state->rewordLetters();
        refresh();
    });
}

// The state goes before the widgets that QWidget's destructor deletes: its subscriptions end
// and its requests are abandoned while every row still exists.
HomeScreen::~HomeScreen()
{
    m_state.reset();
}

QWidget* HomeScreen::buildForm(QWidget* parent)
{
    HomeScreenState* state = m_state.get();
    auto* form = new QWidget(parent);
    form->setObjectName(QStringLiteral("form"));
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(px(12));

    // Built in the order of the form, which is also the order of Tab.
    for (const FormField field : personalFields) {
        const PersonalFieldInfo& row = personalFieldInfo(field);
        auto* textRow = new TextRow(
            {.icon = row.icon.toString(),
             .label = QString::fromUtf8(row.label),
             .objectName = row.objectName.toString(),
             .unit = row.unit ? std::function([state, field] { return unitText(field, state->values().age); })
                              : std::function<QString()>(),
             .numeric = row.numeric,
             .decimal = row.decimal,
             .required = row.required,
             .onChanged = [state, field](const QString& text) { state->onPersonalEdit(field, text); },
             .onSubmit = [this, field] { focusNext(field); }},
            form);
        m_textRows[indexOf(field)] = textRow;
        m_fields[indexOf(field)] = textRow->field();
        m_rows << textRow;
        if (field == FormField::age) {
            m_sexRow = new SexRow({.onInput = [state](const QString& text) { state->onPlecInput(text); },
                                   .onChosen = [state](const QString& code) { state->setPlec(code); },
                                   // Enter goes on to the weight, past the chain it is not part of.
                                   .onSubmit = [this] { focusNext(FormField::age); }},
                                  form);
            m_fields[indexOf(FormField::sex)] = m_sexRow->field();
            m_rows << m_sexRow;
        }
    }
    const auto row = [this](FormField field) { return m_textRows[indexOf(field)]; };
    layout->addWidget(new PairLine(row(FormField::name), row(FormField::age), form));
    layout->addWidget(m_sexRow);
    layout->addWidget(new PairLine(row(FormField::weight), row(FormField::height), form));
    layout->addWidget(new PairLine(row(FormField::fat), nullptr, form));
    // A divider taking 24 of height, within the 12 already between rows.
    layout->addWidget(new Divider(Qt::Horizontal, form));

    for (const Habit habit : allHabits) {
        const FormField field = answerFieldOf(habit);
        std::function<void()> onSubmit;
        if (habit != allHabits.back())
            onSubmit = [this, field] { focusNext(field); };
        auto* radioRow = new RadioRow(
            {.habit = habit,
             .onInput = [state, habit](const QString& text) { state->onAnswerInput(habit, text); },
             .onChosen = [state, habit](qint64 code) { state->setAnswer(habit, code); },
             .onSubmit = std::move(onSubmit)},
            form);
        m_radioRows[indexOf(habit)] = radioRow;
        m_fields[indexOf(field)] = radioRow->field();
        m_rows << radioRow;
        layout->addWidget(radioRow);
    }
    return form;
}

// Tab follows the form from top to bottom, whatever order its parts were made or moved in.
void HomeScreen::orderTabs()
{
    QList<QWidget*> stops{m_fields[indexOf(FormField::name)], m_fields[indexOf(FormField::age)],
                          m_sexRow->field()};
    for (QWidget* option : m_sexRow->findChildren<OptionButton*>())
        stops << option;
    for (FormField field : {FormField::weight, FormField::height, FormField::fat})
        stops << m_fields[indexOf(field)];
    for (RadioRow* row : m_radioRows) {
        stops << row->field();
        for (QWidget* option : row->findChildren<OptionButton*>())
            stops << option;
    }
    for (qsizetype i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1], stops[i]);
}

// A visitor starts with the name: the window opens with the cursor there, not on a button.
void HomeScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_shownOnce) {
        m_shownOnce = true;
        field(FormField::name)->setFocus(Qt::OtherFocusReason);
    }
}

void HomeScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrangeForWidth(event->size().width());
}

void HomeScreen::arrangeForWidth(int width)
{
    const bool twoColumns = width >= px(twoColumnsFrom);
    const bool narrow = width < px(narrowBelow);
    if (narrow != m_narrow || !m_arranged) {
        m_arranged = true;
        m_narrow = narrow;
        for (FormRow* row : std::as_const(m_rows))
            row->setNarrowForced(narrow);
    }
    if (twoColumns == m_twoColumns &&
        m_panel->parentWidget() == (twoColumns ? m_panelScroll->widget() : m_formScroll->widget()))
        return;
    m_twoColumns = twoColumns;
    // The panel moves between the two pages; nothing is made anew.
    if (twoColumns) {
        m_panelPage->insertWidget(0, m_panel);
    } else {
        m_formPage->insertWidget(m_formPage->indexOf(m_panelSeparator) + 1, m_panel);
    }
    m_panel->show();
    m_panelSeparator->setVisible(!twoColumns);
    m_columnDivider->setVisible(twoColumns);
    m_panelScroll->setVisible(twoColumns);
}

void HomeScreen::refresh()
{
    const HomeScreenState& state = *m_state;
    // The presentation changes with the mode only; a keystroke leaves it alone.
    const std::pair presentation{state.showRadio(), state.showInput()};
    if (presentation != m_presentation) {
        m_presentation = presentation;
        m_sexRow->setPresentation(presentation.first, presentation.second);
        for (RadioRow* row : m_radioRows)
            row->setPresentation(presentation.first, presentation.second);
    }
    m_sexRow->setCode(state.plec());
    for (const Habit habit : allHabits)
        m_radioRows[indexOf(habit)]->setCode(state.answer(habit));
    // What the visitor typed is there already, and compares equal; what else reached the state
    // (a test's or a tool's answers) is shown.
    for (std::size_t i = 0; i < formFieldCount; ++i)
        showText(static_cast<FormField>(i));
    m_panel->setContent(ResultPanelContent::of(state));
    m_card->follow();
    m_cardButtons->follow();
}

void HomeScreen::showText(FormField field)
{
    const QString& text = m_state->text(field);
    if (field == FormField::sex) {
        m_sexRow->showText(text);
    } else if (indexOf(field) < personalFieldCount) {
        m_textRows[indexOf(field)]->showText(text);
    } else {
        m_radioRows[indexOf(field) - indexOf(FormField::firstAnswer)]->showText(text);
    }
}

void HomeScreen::forgetVisitor()
{
    m_card->forget();
    m_state->clearAll();
    m_panel->forget();
    forgetCopiedText();
    scrollToTop();
}

void HomeScreen::scrollToTop()
{
    for (QScrollArea* area : {m_formScroll, m_panelScroll})
        area->verticalScrollBar()->setValue(0);
    field(FormField::name)->setFocus(Qt::OtherFocusReason);
}

void HomeScreen::focusNext(FormField from)
{
    const auto chain = focusChain();
    const auto it = std::find(chain.begin(), chain.end(), from);
    if (it == chain.end() || std::next(it) == chain.end())
        return;
    QLineEdit* next = field(*std::next(it));
    // In the standard mode the answer fields are not on screen; focus then stays where it is.
    if (next->isVisible())
        next->setFocus(Qt::OtherFocusReason);
}

} // namespace zelvar

#include "home_screen.h"

#include "app/app_settings.h"
#include "home_screen_state.h"
#include "radio_row.h"
#include "result_panel.h"
#include "sex_row.h"
#include "text_row.h"
#include "ui/widgets/app_bar.h"
#include "ui/widgets/divider.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLineEdit>
#include <QResizeEvent>
#include <QScrollArea>

namespace zelvar {

namespace {

QScrollArea* scrollArea(QWidget* content, const QString& objectName, QWidget* parent)
{
    auto* area = new QScrollArea(parent);
    area->setObjectName(objectName);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidget(content);
    return area;
}

// A page of a scroll area: the given widgets with a margin of 16, pushed to the top.
QWidget* page(QWidget* parent)
{
    auto* widget = new QWidget(parent);
    widget->setObjectName(QStringLiteral("scrollPage"));
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(0);
    return widget;
}

QHBoxLayout* halves(QWidget* left, QWidget* right)
{
    auto* line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(12);
    line->addWidget(left, 1, Qt::AlignTop);
    if (right)
        line->addWidget(right, 1, Qt::AlignTop);
    else
        line->addStretch(1);
    return line;
}

// What was focused, and where its cursor and selection stood, across a re-arrangement.
struct FocusMemory
{
    explicit FocusMemory(QWidget* scope)
    {
        QWidget* focused = QApplication::focusWidget();
        if (!focused || !scope->isAncestorOf(focused))
            return;
        widget = focused;
        if (auto* field = qobject_cast<QLineEdit*>(focused)) {
            cursor = field->cursorPosition();
            selectionStart = field->selectionStart();
            selectionLength = static_cast<int>(field->selectedText().size());
        }
    }

    void restore() const
    {
        if (!widget || !widget->isVisible())
            return;
        widget->setFocus(Qt::OtherFocusReason);
        if (auto* field = qobject_cast<QLineEdit*>(widget.data())) {
            if (selectionStart >= 0 && selectionLength > 0) {
                // Keep the cursor at the end of the selection it was at.
                if (cursor == selectionStart)
                    field->setSelection(selectionStart + selectionLength, -selectionLength);
                else
                    field->setSelection(selectionStart, selectionLength);
            } else {
                field->setCursorPosition(cursor);
            }
        }
    }

    QPointer<QWidget> widget;
    int cursor = 0;
    int selectionStart = -1;
    int selectionLength = 0;
};

} // namespace

HomeScreen::HomeScreen(QWidget* parent)
    : QWidget(parent), m_fieldHost(new QWidget(this)),
      m_state(std::make_unique<HomeScreenState>(m_fieldHost)),
      m_appBar(new AppBar(QStringLiteral("Vivade zoro zivivaz azadoro"), this)), m_body(new QWidget(this))
{
    setObjectName(QStringLiteral("homeScreen"));
    m_fieldHost->setObjectName(QStringLiteral("fieldHost"));
    m_fieldHost->hide();
    m_body->setObjectName(QStringLiteral("homeBody"));

    m_appBar->addAction(u"refresh", QStringLiteral("Wyczyść / Nowy"), QStringLiteral("clearButton"),
                        [this] { m_state->clearAll(); });
    m_appBar->addAction(u"settings", QStringLiteral("Ustawienia"), QStringLiteral("settingsButton"),
                        [this] { emit settingsRequested(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_appBar);
    layout->addWidget(m_body, 1);
    auto* bodyLayout = new QVBoxLayout(m_body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);

    // Nothing is built until the width is known: building for a guessed width and moving it
    // all once the window is sized would style every widget twice.
    connect(m_state.get(), &HomeScreenState::changed, this, &HomeScreen::refresh);
}

// The state, a member, goes before the widgets that QWidget's destructor deletes: its
// subscriptions end and its requests are abandoned while every field still exists.
HomeScreen::~HomeScreen() = default;

void HomeScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_sized = true;
    // The content is the same at any width; only the arrangement may change.
    if (!m_formKey)
        refresh();
    else
        arrangeForWidth();
}

void HomeScreen::arrangeForWidth()
{
    const int width = this->width();
    const FormKey key{AppSettings::instance().displayMode(), width < narrowBelow};
    const bool twoColumns = width >= twoColumnsFrom;
    if (key == m_formKey && twoColumns == m_twoColumns)
        return;

    const FocusMemory focus(this);
    // The arrangement first, so that a new form is built right where it stays.
    if (twoColumns != m_twoColumns)
        arrange(twoColumns);
    if (key != m_formKey)
        rebuildForm(key);
    orderTabs();
    focus.restore();
}

void HomeScreen::refresh()
{
    if (!m_sized)
        return;
    arrangeForWidth();

    const HomeScreenState& state = *m_state;
    m_sexRow->setCode(state.plec());
    for (const Question question : allQuestions)
        m_radioRows[static_cast<std::size_t>(question)]->setCode(state.answer(question));
    m_panel->setContent({state.result(), state.imieCtrl()->text(), state.wiekCtrl()->text(), state.busy(),
                         state.error(), state.issues()});
}

void HomeScreen::rebuildForm(const FormKey& key)
{
    // The fields belong to the state: park them before the rows that showed them go.
    for (QLineEdit* field : m_state->allControllers()) {
        field->setParent(m_fieldHost);
        field->hide();
    }
    delete m_form;
    m_form = buildForm(key.narrow, m_formSlot->parentWidget());
    m_formSlot->addWidget(m_form);
    m_form->show();
    m_formKey = key;
}

QWidget* HomeScreen::buildForm(bool narrow, QWidget* parent)
{
    HomeScreenState* state = m_state.get();
    auto* form = new QWidget(parent);
    form->setObjectName(QStringLiteral("form"));
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);

    m_tabChain.clear();
    const auto textRow = [&](const char* icon, const char* label, QLineEdit* field,
                             std::optional<QString> unit, bool numeric, bool decimal, bool required) {
        auto* row =
            new TextRow({QString::fromUtf8(icon), QString::fromUtf8(label), field, std::move(unit), numeric,
                         decimal, required, [state, field] { state->focusNext(field); }, narrow},
                        form);
        m_tabChain << row->tabStops();
        return row;
    };
    // Built one by one: the order of building is the order of Tab.
    TextRow* name = textRow("person", "Imię", state->imieCtrl(), std::nullopt, false, false, false);
    TextRow* age = textRow("cake", "Wiek", state->wiekCtrl(), QStringLiteral("lat"), true, false, true);
    layout->addLayout(halves(name, age));

    m_sexRow =
        new SexRow({state->plec(), [state](const std::optional<QString>& letter) { state->setPlec(letter); },
                    state->plecCtrl(), state->showRadio(), state->showInput(), narrow},
                   form);
    layout->addWidget(m_sexRow);
    m_tabChain << m_sexRow->tabStops();

    TextRow* weight =
        textRow("monitor_weight", "Waga", state->wagaCtrl(), QStringLiteral("kg"), true, true, true);
    TextRow* height =
        textRow("height", "Wzrost", state->wzrostCtrl(), QStringLiteral("cm"), true, true, true);
    layout->addLayout(halves(weight, height));
    layout->addLayout(halves(textRow("percent", "Tk. tłuszczowa", state->tluszczCtrl(),
                                     QStringLiteral("% (opc.)"), true, true, false),
                             nullptr));

    // A divider taking 24 of height, within the 12 already between rows.
    layout->addWidget(new Divider(Qt::Horizontal, form));

    for (const Question question : allQuestions) {
        const QuestionConfig& config = questionConfig(question);
        QLineEdit* field = state->answerCtrl(question);
        std::function<void()> onSubmit;
        if (question != Question::przekaski)
            onSubmit = [state, field] { state->focusNext(field); };
        auto* row =
            new RadioRow({config.icon, config.label, config.question, field, config.unitHint,
                          [state, question](const QString& text) { state->onAnswerInput(question, text); },
                          config.inputFilter, config.options, state->answer(question),
                          [state, question](std::optional<qint64> code) { state->setAnswer(question, code); },
                          std::move(onSubmit), state->showRadio(), state->showInput(), config.legend,
                          config.codeHint, narrow, config.key},
                         form);
        m_radioRows[static_cast<std::size_t>(question)] = row;
        m_tabChain << row->tabStops();
        layout->addWidget(row);
    }
    return form;
}

void HomeScreen::arrange(bool twoColumns)
{
    // The form and the panel outlive the arrangement that shows them.
    if (m_form)
        m_form->setParent(m_fieldHost);
    if (m_panel)
        m_panel->setParent(m_fieldHost);
    delete m_arrangement;

    m_arrangement = new QWidget(m_body);
    m_arrangement->setObjectName(twoColumns ? QStringLiteral("twoColumns") : QStringLiteral("oneColumn"));
    m_formSlot = new QVBoxLayout;
    m_formSlot->setContentsMargins(0, 0, 0, 0);
    QWidget* panelPage = nullptr;
    QVBoxLayout* panelSlot = nullptr;
    if (twoColumns) {
        auto* row = new QHBoxLayout(m_arrangement);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        QWidget* formPage = page(m_arrangement);
        auto* formColumn = static_cast<QVBoxLayout*>(formPage->layout());
        formColumn->addLayout(m_formSlot);
        formColumn->addStretch(1);
        panelPage = page(m_arrangement);
        panelSlot = static_cast<QVBoxLayout*>(panelPage->layout());
        row->addWidget(scrollArea(formPage, QStringLiteral("formScroll"), m_arrangement), 6);
        row->addWidget(new Divider(Qt::Vertical, m_arrangement));
        row->addWidget(scrollArea(panelPage, QStringLiteral("panelScroll"), m_arrangement), 4);
    } else {
        auto* column = new QVBoxLayout(m_arrangement);
        column->setContentsMargins(0, 0, 0, 0);
        panelPage = page(m_arrangement);
        panelSlot = static_cast<QVBoxLayout*>(panelPage->layout());
        panelSlot->addLayout(m_formSlot);
        panelSlot->addSpacing(24);
        panelSlot->addWidget(new Divider(Qt::Horizontal, panelPage));
        panelSlot->addSpacing(8);
        column->addWidget(scrollArea(panelPage, QStringLiteral("bodyScroll"), m_arrangement));
    }
    if (!m_panel)
        m_panel = new ResultPanel(panelPage);
    panelSlot->addWidget(m_panel);
    panelSlot->addStretch(1);
    if (m_form) {
        m_formSlot->addWidget(m_form);
        m_form->show();
    }
    m_panel->show();
    m_body->layout()->addWidget(m_arrangement);
    // A layout would only show it later; focus is given back right after this.
    m_arrangement->show();
    m_twoColumns = twoColumns;
}

// Tab follows the form from top to bottom, whatever order the fields were made in.
void HomeScreen::orderTabs()
{
    for (qsizetype i = 1; i < m_tabChain.size(); ++i)
        QWidget::setTabOrder(m_tabChain[i - 1], m_tabChain[i]);
}

} // namespace zelvar

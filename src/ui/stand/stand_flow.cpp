#include "stand_flow.h"

#include "about_step.h"
#include "control_reader.h"
#include "habit_step.h"
#include "page_stack.h"
#include "restart_question.h"
#include "result_step.h"
#include "speech_guide.h"
#include "stand_sheet.h"
#include "start_page.h"
#include "ui/result/card_actions.h"
#include "ui/result/card_buttons.h"
#include "ui/result/card_printer.h"
#include "ui/result/result_panel.h"
#include "ui/visitor/home_screen_state.h"
#include "ui/widgets/clipboard.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/language_switch.h"
#include "ui/widgets/look.h"
#include "ui/widgets/metrics.h"
#include "ui/widgets/text_style.h"
#include "ui/widgets/translations.h"
#include "voice/speech_output.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

namespace zelvar {

namespace {

constexpr int startPage = 0;
constexpr int aboutPage = 1;
constexpr int firstHabitPage = 2;
constexpr int resultPage = firstHabitPage + static_cast<int>(habitCount);
constexpr int thanksPage = resultPage + 1;
// The counts know a visit by the step it reached, and the pages are those steps.
static_assert(resultPage == StandFlow::stepCount, "a page for every step the counts keep, the result last");

QPushButton* bigButton(const QString& objectName, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(objectName);
    button->setMinimumWidth(px(120));
    return button;
}

} // namespace

StandFlow::StandFlow(AppSettings& settings, QWidget* parent)
    : QWidget(parent), m_state(std::make_unique<HomeScreenState>(settings)),
      m_card(new CardActions(*m_state, CardRoute::printerOnly, this)), m_header(new QWidget(this)),
      m_back(bigButton(QStringLiteral("backButton"), m_header)),
      m_progress(plainLabel(QString(), {.pixelSize = 18, .color = colors::grey700}, m_header)),
      m_restart(bigButton(QStringLiteral("restartButton"), m_header)), m_pages(new PageStack(this)),
      m_start(new StartPage(m_pages)), m_footer(new QWidget(this)),
      m_reason(plainLabel(QString(), {.pixelSize = 18, .color = colors::grey700}, m_footer)),
      m_next(bigButton(QStringLiteral("nextButton"), m_footer)), m_confirm(new RestartQuestion(this)),
      m_speechBar(new QWidget(this)), m_guide(nullptr), m_scroll(new QScrollArea(this)),
      m_content(new QWidget(m_scroll)),
      m_largeText(makeLargeTextButton(QStringLiteral("largeTextButton"), m_header))
{
    setObjectName(QStringLiteral("standFlow"));
    look::onLookChange(this, [this] { setStyleSheet(standSheet()); });
    // Every step fits its screen as designed; in large text it may not, and scrolls, the control
    // with the focus kept in view.
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(m_content);
    whole->addWidget(m_scroll);
    m_scroll->hide();
    m_scroll->setObjectName(QStringLiteral("flowScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    // A tap on a button that takes no focus leaves it where it was (on the field the keys type
    // into), not on the area around it.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_content->setObjectName(QStringLiteral("flowContent"));
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && m_scroll->widget() == m_content && m_content->isAncestorOf(now))
            m_scroll->ensureWidgetVisible(now, px(16), px(16));
    });
    auto* layout = new QVBoxLayout(m_content);
    layout->setContentsMargins(px(24), px(12), px(24), px(12));
    layout->setSpacing(px(12));

    layout->addWidget(buildSpeechBar());
    layout->addWidget(buildHeader());

    // The steps after the start screen are made once it is on screen, or when first asked for
    // (buildSteps).
    m_pages->addWidget(m_start);
    layout->addWidget(m_pages, 1);

    m_footer->setObjectName(QStringLiteral("flowFooter"));
    // Under the step, outside what large text scrolls: the way on stays in view, above the keys.
    auto* footer = new QHBoxLayout(m_footer);
    footer->setContentsMargins(px(24), 0, px(24), px(12));
    footer->setSpacing(px(16));
    m_reason->setObjectName(QStringLiteral("nextReason"));
    // "Dalej" says it, as the reason it is not open yet.
    m_reason->setProperty(controlReader::saidWithControl, true);
    m_reason->setWordWrap(true);
    footer->addWidget(m_reason, 1);
    footer->addWidget(m_next);
    whole->addWidget(m_footer);
    // Read after the step, as it is seen.
    m_scroll->stackUnder(m_footer);
    m_content->stackUnder(m_footer);

    m_guide = new SpeechGuide(*this, std::make_unique<EngineSpeech>(speechData().toStdString()), this);
    connect(m_start, &StartPage::speechRequested, m_guide, &SpeechGuide::turnOn);
    connect(m_start, &StartPage::largeTextToggled, this, &StandFlow::setLargeText);
    connect(m_largeText, &QPushButton::toggled, this, &StandFlow::setLargeText);
    connect(m_guide, &SpeechGuide::turnedOn, this, [this] { showSpeech(true); });
    connect(m_guide, &SpeechGuide::turnedOff, this, [this] { showSpeech(false); });
    connect(m_start, &StartPage::languageChosen, this, [this](Language language) {
        m_visit.language = indexOf(language);
        emit languageRequested(language);
        goTo(aboutPage);
    });
    connect(m_back, &QPushButton::clicked, this, &StandFlow::back);
    connect(m_next, &QPushButton::clicked, this, &StandFlow::next);
    connect(m_restart, &QPushButton::clicked, this, &StandFlow::askToRestart);
    connect(m_confirm, &RestartQuestion::restartConfirmed, this, &StandFlow::visitorDone);
    connect(m_card, &CardActions::phoneCodeShown, this, [this] { m_visit.tookCode = true; });
    connect(m_card, &CardActions::printed, this, [this] { m_visit.printed = true; });
    connect(m_state.get(), &HomeScreenState::changed, this, &StandFlow::refresh);
    connect(m_state.get(), &HomeScreenState::textRewritten, this, &StandFlow::showText);

    onLanguageChange(this, [this] {
        m_back->setText(tr("Wstecz"));
        m_restart->setText(tr("Zacznij od nowa"));
        m_next->setText(tr("Dalej"));
        reword();
    });
    goTo(startPage);
}

// The steps a visitor meets after the start screen: more than half of what the flow is made of,
// and nothing of them in its first frame, so they are made after it (or at once when asked for
// first). Once made, they follow the screen's shape, the voice, the look and the answers so far.
void StandFlow::buildSteps()
{
    if (m_about)
        return;
    m_about = new AboutStep(*m_state, m_pages);
    m_pages->addWidget(m_about);
    for (const Habit habit : allHabits) {
        auto* step = new HabitStep(habit, m_pages);
        connect(step, &HabitStep::answered, this, [this](Habit answered, qint64 code) {
            m_state->setAnswer(answered, code);
            next();
        });
        m_habits[indexOf(habit)] = step;
        m_pages->addWidget(step);
    }
    m_result = new ResultStep(*m_card, m_pages);
    m_pages->addWidget(m_result);
    m_pages->addWidget(buildThanks());
    connect(m_about, &AboutStep::edited, this, [this](FormField field, const QString& text) {
        m_state->onPersonalEdit(field, text);
        // An age no further digit could make one the validation takes is done with.
        if (field == FormField::age && m_state->ageComplete())
            m_about->completed(field);
    });
    connect(m_about, &AboutStep::sexChosen, this,
            [this](const QString& letter) { m_state->setPlec(letter); });
    connect(m_about, &AboutStep::nextRequested, this, &StandFlow::next);
    connect(m_result, &ResultStep::finishRequested, this, &StandFlow::finish);
    fitSteps();
    m_about->setSpeaking(m_guide->isOn());
    refresh();
}

AboutStep* StandFlow::aboutStep()
{
    buildSteps();
    return m_about;
}

ResultStep* StandFlow::resultStep()
{
    buildSteps();
    return m_result;
}

// That speech is on, and how to leave it, over every step while it is.
QWidget* StandFlow::buildSpeechBar()
{
    m_speechBar->setObjectName(QStringLiteral("speechBar"));
    auto* bar = new QHBoxLayout(m_speechBar);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(px(16));
    QLabel* state = plainLabel(QString(), {.pixelSize = 18, .weight = QFont::Bold}, m_speechBar);
    state->setObjectName(QStringLiteral("speechState"));
    bar->addWidget(state, 1);
    QPushButton* off = bigButton(QStringLiteral("speechOffButton"), m_speechBar);
    m_speechOff = off;
    bar->addWidget(off);
    connect(off, &QPushButton::clicked, this, [this] { m_guide->offRequested(); });
    onLanguageChange(m_speechBar, [state, off] {
        //: Shown while the stand reads itself aloud.
        state->setText(tr("Czytanie na głos jest włączone"));
        off->setText(tr("Wyłącz czytanie"));
    });
    m_speechBar->hide();
    // First in the reading order, as it is first on screen; last of all for Tab, which ends speech.
    m_speechBar->lower();
    m_speechBar->setProperty(SpeechGuide::tabsAfterContent, 2);
    return m_speechBar;
}

// The way back, the progress, the languages and the way to start again, over every step.
QWidget* StandFlow::buildHeader()
{
    m_header->setObjectName(QStringLiteral("flowHeader"));
    // Tab meets the step first, then what heads every step.
    m_header->setProperty(SpeechGuide::tabsAfterContent, 1);
    // Two rows of controls: where they are, and how the screen and the visit go. Side by side where
    // the width allows.
    m_headerLayout = new QBoxLayout(QBoxLayout::LeftToRight, m_header);
    m_headerLayout->setContentsMargins(0, 0, 0, 0);
    m_headerLayout->setSpacing(px(16));
    for (QBoxLayout*& row : m_headerRows) {
        row = new QBoxLayout(QBoxLayout::LeftToRight);
        row->setSpacing(px(16));
    }
    // The way back and where the visitor is stay side by side, also in the column beside the
    // result: a short screen has no height for a line of its own for "Krok 8 z 8".
    auto* where = new QHBoxLayout;
    where->setSpacing(px(16));
    where->addWidget(m_back);
    m_progress->setObjectName(QStringLiteral("progress"));
    where->addWidget(m_progress, 1);
    m_headerRows[0]->addLayout(where);
    m_headerRows[0]->addStretch(1);
    m_largeText->setMinimumWidth(px(120));
    m_headerRows[0]->addWidget(m_largeText);
    auto* languages = new LanguageSwitch(m_header);
    languages->setButtonSide(standTarget());
    connect(languages, &LanguageSwitch::languageChosen, this, &StandFlow::languageRequested);
    m_headerRows[1]->addWidget(languages);
    m_headerRows[1]->addSpacing(px(24));
    m_headerRows[1]->addWidget(m_restart);
    m_headerRows[1]->addStretch(1);
    m_headerLayout->addLayout(m_headerRows[0], 1);
    m_headerLayout->addLayout(m_headerRows[1]);
    // Read and reached by Tab in the order they stand on screen, not the order they were made in
    // (a screen reader follows the children's order, which raising sets).
    const std::array<QWidget*, 5> inOrder{m_back, m_progress, m_largeText, languages, m_restart};
    for (QWidget* widget : inOrder)
        widget->raise();
    QWidget::setTabOrder(m_back, m_largeText);
    QWidget::setTabOrder(m_largeText, languages);
    QWidget::setTabOrder(languages, m_restart);
    return m_header;
}

QWidget* StandFlow::buildThanks()
{
    m_thanks = new QWidget(m_pages);
    m_thanks->setObjectName(QStringLiteral("thanksPage"));
    auto* thanks = new QVBoxLayout(m_thanks);
    QLabel* text = plainLabel(QString(), {.pixelSize = 40, .weight = QFont::Bold}, m_thanks);
    text->setObjectName(QStringLiteral("thanksText"));
    m_thanksText = text;
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    thanks->addWidget(text);
    onLanguageChange(
        text, [text] { text->setText(tieShortWords(tr("Dziękujemy! Do zobaczenia."), currentLanguage())); });
    return m_thanks;
}

StandFlow::~StandFlow()
{
    // Before the widgets: its requests are abandoned while every view still exists.
    m_state.reset();
}

void StandFlow::setCardPrinter(std::unique_ptr<CardPrinter> printer)
{
    m_card->setCardPrinter(std::move(printer));
}

void StandFlow::setSpeech(std::unique_ptr<SpeechOutput> speech)
{
    m_guide->setVoice(std::move(speech));
}

void StandFlow::showSpeech(bool on)
{
    m_speechBar->setVisible(on);
    m_start->setSpeechOn(on);
    // A visitor who cannot see keeps every field of the first step within reach of Tab and swipes,
    // in the screen's order: the step scrolls rather than give way to the field being typed.
    if (m_about)
        m_about->setSpeaking(on);
    placeContent(scrolls());
}

// Large text may not fit any step; speech keeps every field of the first step.
bool StandFlow::scrolls() const
{
    return look::isLarge() || (m_guide->isOn() && m_step == aboutPage);
}

// espeak-ng's data beside the program where it ships so (Windows); the library's own otherwise.
QString StandFlow::speechData()
{
    const QString beside = QCoreApplication::applicationDirPath();
    return QDir(beside).exists(QStringLiteral("espeak-ng-data")) ? beside : QString();
}

void StandFlow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const bool landscape = event->size().width() > event->size().height();
    const bool turned = landscape != m_landscape;
    m_landscape = landscape;
    m_start->setLandscape(landscape);
    if (m_about)
        fitSteps();
    if (turned)
        placeHeader();
    arrangeHeader();
}

void StandFlow::fitSteps()
{
    m_about->setColumns(m_landscape ? 2 : 1);
    m_result->arrange(m_landscape, look::isLarge());
    for (HabitStep* step : m_habits)
        step->setLandscape(m_landscape);
}

void StandFlow::goTo(int step)
{
    m_step = std::clamp(step, startPage, thanksPage);
    if (m_step != startPage)
        buildSteps();
    if (m_step >= aboutPage && m_step <= resultPage)
        m_visit.furthestStep = std::max(m_visit.furthestStep, static_cast<std::size_t>(m_step));
    m_guide->stepShown(m_step);
    m_pages->setCurrentIndex(m_step);
    placeContent(scrolls());
    // A new step is read from its top.
    m_scroll->verticalScrollBar()->setValue(0);
    const bool onStep = m_step >= aboutPage && m_step <= resultPage;
    m_header->setVisible(onStep);
    placeHeader();
    m_confirm->hide();
    if (m_step == aboutPage)
        m_about->start();
    else if (QWidget* page = m_pages->currentWidget())
        page->setFocus(Qt::OtherFocusReason);
    reword();
}

bool StandFlow::headerBeside() const
{
    return m_landscape && !look::isLarge() && m_step == resultPage;
}

void StandFlow::placeHeader()
{
    const bool beside = headerBeside();
    auto* flowLayout = static_cast<QVBoxLayout*>(m_content->layout());
    if (beside != (m_header->parentWidget() == m_result)) {
        if (beside) {
            flowLayout->removeWidget(m_header);
            m_result->holdHeader(m_header);
        } else {
            m_header->setParent(m_content);
            flowLayout->insertWidget(flowLayout->indexOf(m_pages), m_header);
        }
    }
    arrangeHeader();
    m_header->setVisible(m_step >= aboutPage && m_step <= resultPage);
}

// One line on a landscape screen; two rows where that is too narrow for them (a portrait screen,
// large text); a column beside the result.
void StandFlow::arrangeHeader()
{
    const bool beside = headerBeside();
    const bool oneLine = m_landscape && !look::isLarge();
    m_headerLayout->setDirection(beside || !oneLine ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    for (QBoxLayout* row : m_headerRows)
        row->setDirection(beside ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
}

// Within the scroll area for large text only: as designed, a step is laid out in the room the
// screen has, as it always was, and a scroll area would give it the room it asks for.
void StandFlow::placeContent(bool scrolling)
{
    if (scrolling == (m_scroll->widget() == m_content))
        return;
    const QPointer<QWidget> focused = QApplication::focusWidget();
    if (scrolling) {
        layout()->removeWidget(m_content);
        m_scroll->setWidget(m_content);
    } else {
        m_scroll->takeWidget();
        m_content->setParent(this);
        static_cast<QBoxLayout*>(layout())->insertWidget(0, m_content);
    }
    m_content->stackUnder(m_footer);
    m_content->show();
    m_scroll->setVisible(scrolling);
    if (focused && m_content->isAncestorOf(focused))
        focused->setFocus(Qt::OtherFocusReason);
}

// Large text on a strong contrast, from either of its buttons, said when speech is on, and the
// control that switched it still in view.
void StandFlow::setLargeText(bool large)
{
    if (large == look::isLarge())
        return;
    // Moved first: a widget that moves under a style sheet is polished afresh, and takes back the
    // palette it had, which the look then replaces.
    placeContent(large || (m_guide->isOn() && m_step == aboutPage));
    look::setLarge(large);
    if (m_result)
        m_result->arrange(m_landscape, large);
    placeHeader();
    const QSignalBlocker blocker(m_largeText);
    m_largeText->setChecked(large);
    m_start->showLargeText(large);
    m_guide->announce(large ? tr("Duży tekst i mocny kontrast włączone.")
                            : tr("Duży tekst i mocny kontrast wyłączone."));
    QTimer::singleShot(0, this, [this] {
        QWidget* control = m_step == startPage ? m_start->largeTextButton() : m_largeText;
        if (m_scroll->isVisible() && control->isVisible())
            m_scroll->ensureWidgetVisible(control, px(16), px(16));
    });
}

void StandFlow::next()
{
    if (m_step == aboutPage && !m_state->personalReady())
        return;
    if (m_step >= firstHabitPage && m_step < resultPage &&
        !m_state->answer(m_habits[static_cast<std::size_t>(m_step - firstHabitPage)]->habit()))
        return;
    if (m_step < resultPage)
        goTo(m_step + 1);
}

void StandFlow::back()
{
    // The about page is the first step, so going back from it would leave the questionnaire and
    // asks for confirmation instead. Stepping back elsewhere keeps the answers.
    if (m_step > aboutPage)
        goTo(m_step - 1);
    else
        askToRestart();
}

void StandFlow::askToRestart()
{
    m_confirm->open();
}

// A short thank-you, then the next visitor's start screen with nothing of this one left.
void StandFlow::finish()
{
    // Kept for the counts: the questionnaire is cleared now, the visitor is counted as they go.
    m_visit.result = resultSeen();
    m_card->forget();
    m_state->clearAll();
    goTo(thanksPage);
    QTimer::singleShot(m_thanksTime, this, [this] {
        if (m_step == thanksPage)
            emit visitorDone();
    });
}

stats::Visit StandFlow::visit() const
{
    stats::Visit visit = m_visit;
    if (!visit.result)
        visit.result = resultSeen();
    return visit;
}

// The result the visitor reached, as the questionnaire holds it now.
std::optional<stats::Visit::Result> StandFlow::resultSeen() const
{
    const HomeScreenState& state = *m_state;
    if (m_visit.furthestStep < static_cast<std::size_t>(resultPage) || !state.result() || !state.values().age)
        return std::nullopt;
    stats::Visit::Result seen{.healthAge = state.result()->zelvar,
                              .age = static_cast<double>(*state.values().age),
                              .answers = {},
                              .improvements = state.result()->recommendations};
    for (const Habit habit : allHabits)
        seen.answers[indexOf(habit)] = state.answer(habit).value_or(0);
    return seen;
}

void StandFlow::forgetVisitor()
{
    m_card->forget();
    m_state->clearAll();
    if (m_result)
        m_result->panel()->forget();
    // Speech, its loudness and its pace end with the visitor, and so does large text.
    m_guide->turnOff();
    setLargeText(false);
    m_visit = {};
    forgetCopiedText();
    goTo(startPage);
}

// What keeps "O Tobie" from going on: what is missing, or a value to mend.
QString StandFlow::aboutReason() const
{
    // Each value to mend by its field's name: the mark beside it is seen, not heard.
    QStringList toMend;
    for (const FormField field : personalFields) {
        if (m_state->findingAt(field))
            toMend << fieldText(personalFieldInfo(field).label);
    }
    if (!toMend.isEmpty())
        //: What keeps the first step from going on: the fields whose values are out of range.
        return tr("Popraw: %1.").arg(toMend.join(QStringLiteral(", ")));
    if (!m_state->issues().empty())
        return tr("Popraw zaznaczone pole.");
    QStringList missing;
    for (const FormField field : m_state->missing()) {
        missing << (field == FormField::sex ? QCoreApplication::translate("zelvar::SexRow", "Płeć")
                                            : fieldText(personalFieldInfo(field).label));
    }
    return missing.isEmpty() ? QString() : tr("Uzupełnij pola: %1").arg(missing.join(QStringLiteral(", ")));
}

void StandFlow::showText(FormField field)
{
    if (m_about)
        m_about->showText(field, m_state->text(field));
}

void StandFlow::refresh()
{
    const HomeScreenState& state = *m_state;
    if (m_about) {
        // What the visitor typed is there already, and compares equal.
        for (const FormField field : personalFields)
            showText(field);
        m_about->showSex(state.plec());
        m_about->showValues();
        for (HabitStep* step : m_habits)
            step->showAnswer(state.answer(step->habit()));
        m_result->panel()->setContent(ResultPanelContent::of(state));
        m_result->cardButtons()->follow();
    }
    m_card->follow();
    const bool ready = state.personalReady();

    // The way on: always there, and said why it is not open yet.
    bool canGoOn = true;
    QString why;
    if (m_step == aboutPage) {
        canGoOn = ready;
        why = aboutReason();
    } else if (m_step >= firstHabitPage && m_step < resultPage) {
        canGoOn =
            state.answer(m_habits[static_cast<std::size_t>(m_step - firstHabitPage)]->habit()).has_value();
        why = canGoOn ? QString() : tr("Wybierz odpowiedź.");
    }
    m_footer->setVisible(m_step >= aboutPage && m_step < resultPage);
    m_next->setEnabled(canGoOn);
    m_reason->setText(canGoOn ? QString() : why);
    m_next->setAccessibleDescription(m_reason->text());
}

void StandFlow::reword()
{
    // The start page has index 0, so the page index serves directly as the step number: the about
    // page is step 1 and the first habit step 2.
    if (m_step >= aboutPage && m_step <= resultPage)
        m_progress->setText(tr("Krok %1 z %2").arg(m_step).arg(stepCount));
    m_card->reword();
    // Findings and the footer's reason are translated while refreshing, so a new language needs
    // another pass.
    refresh();
}

StandFlow::StepContent StandFlow::stepContent() const
{
    StepContent content;
    if (m_step >= aboutPage && m_step <= resultPage)
        content.progress = m_progress->text();
    if (m_step > aboutPage && m_step < resultPage) {
        const HabitStep* habit = m_habits[static_cast<std::size_t>(m_step - aboutPage - 1)];
        content.question = habit->question();
        content.answers = habit->answers();
    }
    if (m_step == thanksPage)
        content.farewell = m_thanksText->text();
    return content;
}

QString StandFlow::nextReason() const
{
    return m_reason->text();
}

} // namespace zelvar

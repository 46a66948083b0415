/*
 * Runs a visitor through a stack of pages: start, personal data, one page for each habit, result
 * and thanks. HomeScreenState holds the answers; the pages report edits to it, its changed signal
 * calls refresh(), and refresh() writes the state back into the pages. Movement goes through
 * goTo(), with next() checking that the current page is complete. The end of a visit is reported
 * by visitorDone(), while forgetVisitor() clears what was entered and returns to the start page.
 */
#include "stand_flow.h"

#include "about_step.h"
#include "choice_button.h"
#include "habit_step.h"
#include "result_step.h"
#include "start_page.h"
#include "ui/entry/answer_entry.h"
#include "ui/questionnaire/card_actions.h"
#include "ui/questionnaire/card_printer.h"
#include "ui/questionnaire/home_screen_state.h"
#include "ui/questionnaire/result_panel.h"
#include "ui/widgets/clipboard.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/language_switch.h"
#include "ui/widgets/metrics.h"
#include "ui/widgets/text_style.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QTimer>

namespace zelvar {

namespace {

// These are indexes into the page stack, so they must match the order in which the constructor
// adds the pages. With five habits, for example, pages 2 to 6 would be habits, 7 the result and 8
// the thanks.
constexpr int startPage = 0;
constexpr int aboutPage = 1;
constexpr int firstHabitPage = 2;
constexpr int resultPage = firstHabitPage + static_cast<int>(habitCount);
constexpr int thanksPage = resultPage + 1;

// The validation's keys for the fields it speaks of.
std::optional<FormField> fieldOfFinding(const std::string& key)
{
    if (key == "age")
        return FormField::wiek;
    if (key == "weight")
        return FormField::waga;
    if (key == "height")
        return FormField::wzrost;
    if (key == "fat")
        return FormField::tluszcz;
    // An unknown key marks no field, but its issue still keeps the step from being complete,
    // because aboutReady() looks at the whole list of issues.
    return std::nullopt;
}

QPushButton* bigButton(const QString& objectName, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(objectName);
    button->setMinimumWidth(px(120));
    return button;
}

// A question over the dimmed screen, asked within the window: no desktop dialog at a stand.
class Confirmation : public QWidget
{
public:
    // Keeps presses on the dimmed area from passing on to the parent widget.
    explicit Confirmation(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_NoMousePropagation); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), colors::scrim);
    }
};

} // namespace

StandFlow::StandFlow(AppSettings& settings, QWidget* parent)
    : QWidget(parent), m_state(std::make_unique<HomeScreenState>(settings)),
      m_card(new CardActions(*m_state, this)), m_header(new QWidget(this)),
      m_back(bigButton(QStringLiteral("backButton"), m_header)),
      m_progress(plainLabel(QString(), {.pixelSize = 18, .color = colors::grey700}, m_header)),
      m_restart(bigButton(QStringLiteral("restartButton"), m_header)), m_pages(new QStackedWidget(this)),
      m_start(new StartPage(m_pages)), m_about(new AboutStep(m_pages)), m_result(new ResultStep(m_pages)),
      m_thanks(new QWidget(m_pages)), m_footer(new QWidget(this)),
      m_reason(plainLabel(QString(), {.pixelSize = 18, .color = colors::grey700}, m_footer)),
      m_next(bigButton(QStringLiteral("nextButton"), m_footer)), m_confirm(new Confirmation(this))
{
    setObjectName(QStringLiteral("standFlow"));
    // Larger than the window's touch targets: a visitor reads and taps from a step away. The
    // chosen answer stands out in the theme's own colour.
    const int target = qMax(ChoiceButton::minimumHeight, px(48));
    // A field's frame and padding come on top of its content's height: a field as tall as a button
    // has this much less content.
    constexpr int fieldFrame = 14;
    // Each arg() call fills the lowest marker still left, everywhere it occurs, so the calls must
    // stay in the order %1 to %12. If px(48) gives 96, buttons are 96 high and a field's content
    // 96 - 14 = 82; the tight form of the about step always uses 64 - 14 = 50.
    setStyleSheet(QStringLiteral("QPushButton { min-height: %1px; padding: 0px %2px; font-size: %3px; }\n"
                                 "QPushButton#choice { font-size: %4px; }\n"
                                 "QPushButton#choice:checked { background: palette(highlight); "
                                 "color: palette(highlighted-text); font-weight: bold; }\n"
                                 "QPushButton#start_pl, QPushButton#start_en, QPushButton#start_uk { "
                                 "min-height: %5px; min-width: %6px; font-size: %7px; }\n"
                                 "QToolButton { min-height: %1px; min-width: %1px; font-size: %3px; }\n"
                                 "QLineEdit[fieldKind=\"outlined\"] { min-height: %8px; font-size: %9px; }\n"
                                 "QLineEdit[invalid=\"true\"] { border: %10px solid %11; }\n"
                                 "QWidget#aboutStep[tight=\"true\"] QLineEdit[fieldKind=\"outlined\"] { "
                                 "min-height: %12px; }\n")
                      .arg(target)
                      .arg(px(20))
                      .arg(px(18))
                      .arg(px(22))
                      .arg(qMax(96, px(64)))
                      .arg(px(220))
                      .arg(px(26))
                      .arg(target - fieldFrame)
                      .arg(px(22))
                      .arg(qMax(2, px(2)))
                      .arg(colors::red800.name())
                      .arg(ChoiceButton::minimumHeight - fieldFrame));
    m_card->setStandMode(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(px(24), px(12), px(24), px(12));
    layout->setSpacing(px(12));

    m_header->setObjectName(QStringLiteral("flowHeader"));
    auto* header = new QBoxLayout(QBoxLayout::LeftToRight, m_header);
    m_headerLayout = header;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(px(16));
    header->addWidget(m_back);
    m_progress->setObjectName(QStringLiteral("progress"));
    header->addWidget(m_progress);
    header->addStretch(1);
    auto* languages = new LanguageSwitch(m_header);
    languages->setButtonSide(target);
    header->addWidget(languages);
    header->addSpacing(px(24));
    header->addWidget(m_restart);
    layout->addWidget(m_header);

    // The order of the addWidget() calls from here to the thanks page fixes the page indexes
    // declared at the top.
    m_pages->addWidget(m_start);
    m_pages->addWidget(m_about);
    for (const Habit habit : allHabits) {
        auto* step = new HabitStep(habit, m_pages);
        connect(step, &HabitStep::answered, this, [this](Habit answered, qint64 code) {
            // The answer must be stored before next() runs, because next() refuses to leave a
            // habit page whose answer is not in the state.
            m_state->setAnswer(answered, code);
            next();
        });
        // next() and refresh() find a habit by page number minus firstHabitPage, so indexOf() must
        // follow the same order as allHabits.
        m_habits[indexOf(habit)] = step;
        m_pages->addWidget(step);
    }
    m_pages->addWidget(m_result);
    m_thanks->setObjectName(QStringLiteral("thanksPage"));
    auto* thanks = new QVBoxLayout(m_thanks);
    QLabel* thanksText = plainLabel(QString(), {.pixelSize = 40, .weight = QFont::Bold}, m_thanks);
    thanksText->setObjectName(QStringLiteral("thanksText"));
    thanksText->setAlignment(Qt::AlignCenter);
    thanksText->setWordWrap(true);
    thanks->addWidget(thanksText);
    m_pages->addWidget(m_thanks);
    layout->addWidget(m_pages, 1);

    m_footer->setObjectName(QStringLiteral("flowFooter"));
    auto* footer = new QHBoxLayout(m_footer);
    footer->setContentsMargins(0, 0, 0, 0);
    footer->setSpacing(px(16));
    m_reason->setObjectName(QStringLiteral("nextReason"));
    m_reason->setWordWrap(true);
    footer->addWidget(m_reason, 1);
    footer->addWidget(m_next);
    layout->addWidget(m_footer);

    // "Zacznij od nowa" asks first: a tap meant for a language must not cost a visitor their answers.
    m_confirm->setObjectName(QStringLiteral("restartConfirmation"));
    auto* confirmCard = new QWidget(m_confirm);
    // Without its own fill the card would let the dimmed background show through behind the
    // question.
    confirmCard->setAutoFillBackground(true);
    QPalette white = confirmCard->palette();
    white.setColor(QPalette::Window, colors::card);
    confirmCard->setPalette(white);
    auto* card = new QVBoxLayout(confirmCard);
    card->setContentsMargins(px(32), px(32), px(32), px(32));
    card->setSpacing(px(24));
    QLabel* question = plainLabel(QString(), {.pixelSize = 24, .weight = QFont::Bold}, confirmCard);
    question->setObjectName(QStringLiteral("restartQuestion"));
    question->setWordWrap(true);
    question->setAlignment(Qt::AlignCenter);
    card->addWidget(question);
    auto* answers = new QHBoxLayout;
    answers->setSpacing(px(24));
    QPushButton* yes = bigButton(QStringLiteral("restartYes"), confirmCard);
    QPushButton* no = bigButton(QStringLiteral("restartNo"), confirmCard);
    no->setDefault(true);
    answers->addWidget(no);
    answers->addWidget(yes);
    card->addLayout(answers);
    auto* centre = new QGridLayout(m_confirm);
    centre->addWidget(confirmCard, 0, 0, Qt::AlignCenter);
    m_confirm->hide();

    // The language is requested before the page changes, so a directly connected receiver has
    // acted by the time the about page is opened and worded.
    connect(m_start, &StartPage::languageChosen, this, [this](Language language) {
        emit languageRequested(language);
        goTo(aboutPage);
    });
    connect(languages, &LanguageSwitch::languageChosen, this, &StandFlow::languageRequested);
    connect(m_back, &QPushButton::clicked, this, &StandFlow::back);
    connect(m_next, &QPushButton::clicked, this, &StandFlow::next);
    connect(m_restart, &QPushButton::clicked, this, &StandFlow::askToRestart);
    // Only reports that the visitor is done; the answers are cleared in forgetVisitor(), which is
    // not called from here.
    connect(yes, &QPushButton::clicked, this, [this] {
        m_confirm->hide();
        emit visitorDone();
    });
    connect(no, &QPushButton::clicked, m_confirm, &QWidget::hide);
    connect(m_about, &AboutStep::edited, this,
            [this](FormField field, const QString& text) { m_state->onPersonalEdit(field, text); });
    connect(m_about, &AboutStep::sexChosen, this,
            [this](const QString& letter) { m_state->setPlec(letter); });
    connect(m_about, &AboutStep::nextRequested, this, &StandFlow::next);
    connect(m_result, &ResultStep::phoneCodeRequested, m_card, &CardActions::showPhoneCode);
    connect(m_result, &ResultStep::printRequested, m_card, &CardActions::print);
    connect(m_result, &ResultStep::finishRequested, this, &StandFlow::finish);
    connect(m_card, &CardActions::printNotice, m_result, &ResultStep::setPrintNotice);
    // Any change of state redraws all views from the state, whichever page caused it.
    connect(m_state.get(), &HomeScreenState::changed, this, &StandFlow::refresh);
    m_result->setPrintingAllowed(m_card->hasPrinter());

    onLanguageChange(this, [this, thanksText, question, yes, no] {
        m_back->setText(tr("Wstecz"));
        m_restart->setText(tr("Zacznij od nowa"));
        m_next->setText(tr("Dalej"));
        thanksText->setText(tieShortWords(tr("Dziękujemy! Do zobaczenia."), currentLanguage()));
        question->setText(tieShortWords(tr("Zacząć od nowa? Twoje odpowiedzi znikną."), currentLanguage()));
        yes->setText(tr("Tak, od nowa"));
        no->setText(tr("Nie"));
        reword();
    });
    // Comes last because goTo() refreshes and rewords the pages, header, footer and confirmation,
    // which must all exist by then.
    goTo(startPage);
}

StandFlow::~StandFlow()
{
    // Before the widgets: its requests are abandoned while every view still exists.
    m_state.reset();
}

void StandFlow::setCardPrinter(std::unique_ptr<CardPrinter> printer)
{
    m_card->setCardPrinter(std::move(printer));
    // The button was first shown or hidden for the printer known at construction, so a new printer
    // needs the question asked again.
    m_result->setPrintingAllowed(m_card->hasPrinter());
}

void StandFlow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A square window counts as portrait: 1920 by 1080 is landscape, 1080 by 1080 is not.
    const bool landscape = event->size().width() > event->size().height();
    m_about->setColumns(landscape ? 2 : 1);
    m_result->setLandscape(landscape);
    m_start->setLandscape(landscape);
    for (HabitStep* step : m_habits)
        step->setLandscape(landscape);
    if (landscape != m_landscape) {
        m_landscape = landscape;
        placeHeader();
    }
    // The confirmation belongs to no layout, so its size has to follow the window by hand.
    m_confirm->setGeometry(rect());
}

void StandFlow::goTo(int step)
{
    // Out-of-range steps are brought to the nearest page. The step is set first because
    // placeHeader(), refresh() and reword() all read it.
    m_step = std::clamp(step, startPage, thanksPage);
    m_pages->setCurrentIndex(m_step);
    const bool onStep = m_step >= aboutPage && m_step <= resultPage;
    m_header->setVisible(onStep);
    placeHeader();
    // A restart question still open does not carry over to another page.
    m_confirm->hide();
    // The about page puts the cursor into its first field; elsewhere the page itself takes the
    // focus, so it does not stay on a widget of the page just left.
    if (m_step == aboutPage)
        m_about->start();
    else if (QWidget* page = m_pages->currentWidget())
        page->setFocus(Qt::OtherFocusReason);
    refresh();
    reword();
}

void StandFlow::placeHeader()
{
    const bool beside = m_landscape && m_step == resultPage;
    auto* flowLayout = static_cast<QVBoxLayout*>(layout());
    // The header's parent is the only record of where it stands. When it already stands where it
    // should, nothing is moved, so this can be called on every page change.
    if (beside == (m_header->parentWidget() == m_result))
        return;
    if (beside) {
        // Taken out of this layout first, so that the header is not held by two layouts at once.
        flowLayout->removeWidget(m_header);
        m_headerLayout->setDirection(QBoxLayout::TopToBottom);
        m_result->holdHeader(m_header);
    } else {
        // Changing the parent takes the header out of the result step's layout and also hides it,
        // which is why its visibility is set again at the end.
        m_header->setParent(this);
        m_headerLayout->setDirection(QBoxLayout::LeftToRight);
        // Index 0 puts it back above the pages.
        flowLayout->insertWidget(0, m_header);
    }
    m_header->setVisible(m_step >= aboutPage && m_step <= resultPage);
}

void StandFlow::next()
{
    // Checked here as well as through the button's enabled state, since the about step's own
    // signal and a tapped answer arrive without that button.
    if (m_step == aboutPage && !aboutReady(nullptr, nullptr))
        return;
    // Page 3, for example, asks for m_habits[1]. The test is whether an answer exists, not its
    // value, so a code of 0 counts as answered.
    if (m_step >= firstHabitPage && m_step < resultPage &&
        !m_state->answer(m_habits[static_cast<std::size_t>(m_step - firstHabitPage)]->habit()))
        return;
    // On the result page this does nothing; the thanks page is reached through finish().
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
    m_confirm->setGeometry(rect());
    m_confirm->show();
    // Raised above its siblings, since the header and other widgets may have been restacked after
    // it was created.
    m_confirm->raise();
}

// A short thank-you, then the next visitor's start screen with nothing of this one left.
void StandFlow::finish()
{
    // The answers go before the thanks page appears, not when its time is up, so they are not kept
    // while the visitor walks away.
    m_card->forget();
    m_state->clearAll();
    goTo(thanksPage);
    QTimer::singleShot(m_thanksTime, this, [this] {
        // If the flow has left the thanks page before the time is up, for instance through
        // forgetVisitor(), no visitorDone() is sent. The timer is tied to this widget and ends
        // with it.
        if (m_step == thanksPage)
            emit visitorDone();
    });
}

void StandFlow::forgetVisitor()
{
    // Goes further than finish(): the result panel, the print notice and copied text are cleared
    // too. It does not rely on finish() having run, so it also serves a visit broken off halfway.
    m_card->forget();
    m_state->clearAll();
    m_result->panel()->forget();
    m_result->setPrintNotice(QString());
    forgetCopiedText();
    goTo(startPage);
}

// Whether "O Tobie" holds what a result needs, valid; what is missing or wrong otherwise.
bool StandFlow::aboutReady(QString* reason, std::optional<FormField>* firstMissing) const
{
    const HomeScreenState& state = *m_state;
    struct Need
    {
        FormField field;
        bool given;
    };
    // A typed value counts as given when it parses, so text that does not parse is listed as
    // missing. The order here is also the order of the names in the message and decides which
    // field comes first.
    const std::array<Need, 4> needs{
        {{FormField::wiek, parseWholeNumber(state.text(FormField::wiek).trimmed()).has_value()},
         {FormField::plec, state.plec().has_value()},
         {FormField::waga, parseDecimal(state.text(FormField::waga)).has_value()},
         {FormField::wzrost, parseDecimal(state.text(FormField::wzrost)).has_value()}}};
    QStringList missing;
    std::optional<FormField> first;
    for (const Need& need : needs) {
        if (need.given)
            continue;
        // The word is looked up under SexRow's translation context, so its translation has to
        // exist there rather than under StandFlow.
        missing << (need.field == FormField::plec ? QCoreApplication::translate("zelvar::SexRow", "Płeć")
                                                  : fieldText(personalFieldInfo(need.field).label));
        // Sex is chosen by buttons and has no text field for the cursor. If it is the only thing
        // missing, the result is false and firstMissing stays empty.
        if (!first && need.field != FormField::plec)
            first = need.field;
    }
    if (firstMissing)
        *firstMissing = first;
    // Issues are reported ahead of missing fields. With the weight out of range and the height
    // empty, the reason asks for a correction, while firstMissing is the height; the field with
    // the issue is used only when no typed field is missing.
    if (!state.issues().empty()) {
        if (reason)
            *reason = tr("Popraw zaznaczone pole.");
        if (firstMissing && !first)
            *firstMissing = fieldOfFinding(state.issues().front().field);
        return false;
    }
    if (!missing.isEmpty()) {
        if (reason)
            *reason = tr("Uzupełnij pola: %1").arg(missing.join(QStringLiteral(", ")));
        return false;
    }
    return true;
}

void StandFlow::refresh()
{
    const HomeScreenState& state = *m_state;
    for (const FormField field : personalFields)
        m_about->showText(field, state.text(field));
    m_about->showSex(state.plec());
    std::map<FormField, QString> findings;
    for (const ValidationIssue& issue : state.issues()) {
        // The first issue for a field wins, as there is one finding beside each field. Issues with
        // an unknown key are skipped.
        if (const auto field = fieldOfFinding(issue.field); field && !findings.contains(*field))
            findings.emplace(*field, translated(issue.text));
    }
    m_about->showFindings(findings);
    QString reason;
    std::optional<FormField> firstMissing;
    // The same check serves the about step and the footer, so the mark, the reason and the button
    // agree.
    const bool ready = aboutReady(&reason, &firstMissing);
    m_about->setReady(ready, firstMissing);
    for (HabitStep* step : m_habits)
        step->showAnswer(state.answer(step->habit()));
    m_result->panel()->setContent(ResultPanelContent::of(state));
    // The phone and print buttons open only once the state has a result, which may come after the
    // page is shown.
    m_result->setResultReady(state.result().has_value());
    m_card->follow();

    // The way on: always there, and said why it is not open yet.
    bool canGoOn = true;
    QString why;
    if (m_step == aboutPage) {
        canGoOn = ready;
        why = reason;
    } else if (m_step >= firstHabitPage && m_step < resultPage) {
        canGoOn =
            state.answer(m_habits[static_cast<std::size_t>(m_step - firstHabitPage)]->habit()).has_value();
        why = canGoOn ? QString() : tr("Wybierz odpowiedź.");
    }
    // The start, result and thanks pages have ways on of their own, so the footer shows only from
    // the about page to the last habit.
    m_footer->setVisible(m_step >= aboutPage && m_step < resultPage);
    m_next->setEnabled(canGoOn);
    m_reason->setText(canGoOn ? QString() : why);
    // A screen reader hears the reason with the button; it becomes empty once the way is open.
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

} // namespace zelvar

#pragma once

#include "core/habit.h"
#include "settings/app_settings.h"
#include "settings/language.h"
#include "stats/counts.h"
#include "ui/visitor/form_field.h"

#include <array>
#include <chrono>
#include <memory>
#include <QWidget>

class QAbstractButton;
class QBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;

namespace zelvar {

class AboutStep;
class SpeechGuide;
class SpeechOutput;
class CardActions;
class CardPrinter;
class HabitStep;
class HomeScreenState;
class PageStack;
class RestartQuestion;
class ResultStep;
class StartPage;

// The stand's walk-up flow: a start screen with the three languages, then one step at a time
// ("O Tobie", one step per habit, the result), nothing to scroll on any of them, and the result to
// take home. The answers are the questionnaire's own state and the result its scoring.
class StandFlow : public QWidget
{
    Q_OBJECT

public:
    // The steps a visitor counts, as the stand's counts keep them.
    static constexpr int stepCount = static_cast<int>(stats::stepCount);
    // How long the thank-you stays before the start screen is back.
    static constexpr std::chrono::milliseconds thanksTime{3000};

    explicit StandFlow(AppSettings& settings = AppSettings::instance(), QWidget* parent = nullptr);
    ~StandFlow() override;

    [[nodiscard]] HomeScreenState* state() const { return m_state.get(); }
    [[nodiscard]] CardActions* card() const { return m_card; }
    // 0 on the start screen, 1 to stepCount on a step, stepCount + 1 on the thank-you.
    [[nodiscard]] int step() const { return m_step; }
    // The steps, made now if they are not yet (they are made once the start screen is painted).
    [[nodiscard]] AboutStep* aboutStep();
    [[nodiscard]] ResultStep* resultStep();
    // What the step on screen says of itself, for a voice: where the visitor is ("Krok 3 z 8"),
    // a habit's question and its answers as the screen shows them, the thank-you's words.
    struct StepContent
    {
        QString progress;
        QString question;
        QList<QAbstractButton*> answers;
        QString farewell;
    };
    [[nodiscard]] StepContent stepContent() const;
    // Why "Dalej" does not go on yet; empty when it does.
    [[nodiscard]] QString nextReason() const;
    // The bar's button that ends speech.
    [[nodiscard]] QAbstractButton* speechOffButton() const { return m_speechOff; }
    // What this visitor did so far, for the counts: nothing that says who they are leaves it but
    // as a sum.
    [[nodiscard]] stats::Visit visit() const;

    // Makes the steps after the start screen now, if they are not yet: a window calls it once its
    // first frame is out, which shows none of them.
    void buildSteps();
    void setCardPrinter(std::unique_ptr<CardPrinter> printer);
    // The voice of speech mode; the stand's own (espeak-ng) unless set.
    void setSpeech(std::unique_ptr<SpeechOutput> speech);
    [[nodiscard]] SpeechGuide* speechGuide() const { return m_guide; }
    // Shorter in tests, which wait for it.
    void setThanksTime(std::chrono::milliseconds time) { m_thanksTime = time; }
    // Back to the start screen with nothing of the visitor left.
    void forgetVisitor();
    void goTo(int step);
    // Large text on a strong contrast, until the visitor switches it off or leaves.
    void setLargeText(bool large);

signals:
    void languageRequested(zelvar::Language language);
    // The visitor finished, or chose to start again: the stand forgets them.
    void visitorDone();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The bar that says speech is on, and the start page without its speaker button then.
    void showSpeech(bool on);
    QWidget* buildHeader();
    QWidget* buildSpeechBar();
    QWidget* buildThanks();
    // The steps' arrangement for the screen's shape.
    void fitSteps();
    void refresh();
    void next();
    void back();
    void askToRestart();
    void finish();
    void reword();
    // The header above the step, or, on the result of a landscape screen, beside it.
    void placeHeader();
    void arrangeHeader();
    void placeContent(bool scrolling);
    [[nodiscard]] bool scrolls() const;
    [[nodiscard]] bool headerBeside() const;
    void showText(FormField field);
    [[nodiscard]] std::optional<stats::Visit::Result> resultSeen() const;
    [[nodiscard]] QString aboutReason() const;
    [[nodiscard]] static QString speechData();

    std::unique_ptr<HomeScreenState> m_state;
    CardActions* m_card;
    QWidget* m_header;
    QPushButton* m_back;
    QLabel* m_progress;
    QPushButton* m_restart;
    PageStack* m_pages;
    StartPage* m_start;
    // Null until buildSteps.
    AboutStep* m_about = nullptr;
    std::array<HabitStep*, habitCount> m_habits{};
    ResultStep* m_result = nullptr;
    QWidget* m_thanks = nullptr;
    QWidget* m_footer;
    QLabel* m_reason;
    QPushButton* m_next;
    RestartQuestion* m_confirm;
    QBoxLayout* m_headerLayout;
    std::array<QBoxLayout*, 2> m_headerRows{};
    QWidget* m_speechBar;
    QAbstractButton* m_speechOff = nullptr;
    QLabel* m_thanksText = nullptr;
    SpeechGuide* m_guide;
    QScrollArea* m_scroll;
    QWidget* m_content;
    QPushButton* m_largeText;
    int m_step = 0;
    stats::Visit m_visit;
    std::chrono::milliseconds m_thanksTime = thanksTime;
    bool m_landscape = true;
};

} // namespace zelvar

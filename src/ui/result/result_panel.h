#pragma once

#include "core/habit.h"
#include "core/validation_issue.h"
#include "core/zelvar_result.h"
#include "panel_state.h"
#include "result_texts.h"
#include "result_view.h"
#include "ui/widgets/colors.h"

#include <array>
#include <optional>
#include <QList>
#include <QStringList>
#include <QWidget>
#include <vector>

class QLabel;

namespace zelvar {

class Announcer;
class HomeScreenState;

// What the panel shows, copied out of the screen state on every refresh.
struct ResultPanelContent
{
    // What the screen's state holds now, its error in the language on screen.
    [[nodiscard]] static ResultPanelContent of(const HomeScreenState& state);

    std::optional<ZelvarResult> result = {};
    QString name = {};
    QString age = {};
    bool busy = false;
    std::optional<QString> error = {};
    std::vector<ValidationIssue> issues = {};
    // The error is the service's answer; otherwise no answer came.
    bool errorFromService = true;
};

// Shows exactly one of: the findings, a service error, a placeholder, or the result with six
// tiles and two habit lists. Refreshing updates the widgets in place; the frame is painted in
// the colours of what is shown, and a screen reader hears each new result, finding or error.
class ResultPanel : public QWidget
{
    Q_OBJECT

public:
    using View = PanelState;

    // The longest text of a service's error message shown; the rest is cut.
    static constexpr qsizetype maxMessageLength = 500;

    explicit ResultPanel(QWidget* parent = nullptr);

    void setContent(const ResultPanelContent& content);
    [[nodiscard]] View view() const { return m_view; }
    [[nodiscard]] Announcer* announcer() const { return m_announcer; }
    // The result's headline figures, the age of health first, as a screen reader is told them
    // when the result comes.
    [[nodiscard]] QString headline() const;
    // The result's view, once a result has been shown; null before.
    [[nodiscard]] ResultView* resultView() const { return m_resultView; }

    // For a touch screen: a tile's explanation shows at a tap until the next one, beside the
    // tiles instead of over its neighbour.
    void setTapExplanations(bool tap);
    // What the screen shows under the result's lists (the desktop's card buttons), once.
    void setResultFooter(QWidget* footer);

    // Drops every text of the visitor from the views that are not shown too, so that nothing
    // of them stays in a hidden widget or the accessibility tree.
    void forget();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    [[nodiscard]] static QString findingsHeading();
    // "Błąd serwera" for the service's own error; a heading of its own when no answer came.
    [[nodiscard]] static QString errorHeading(bool fromService = true);
    [[nodiscard]] static QString busyNotice();

    QWidget* ensureView(View view);
    [[nodiscard]] QWidget* newView(const QString& objectName);
    QWidget* buildFindingsView();
    QWidget* buildErrorView();
    QWidget* buildPlaceholderView();
    QWidget* buildResultView();
    void showFindings(const std::vector<ValidationIssue>& issues);
    void setView(View view);
    void placeResult();
    // Holds the panel at the tallest height it has had, or, afresh, at what it shows now.
    void keepCalm(bool afresh);
    [[nodiscard]] QString announcementOf(const ResultPanelContent& content) const;

    View m_view = View::placeholder;
    bool m_viewShown = false;
    std::array<QWidget*, 4> m_views{};
    Announcer* m_announcer;
    // The tallest view shown since the form was last empty: switching between views never
    // makes the panel jump shorter and back while the visitor types.
    int m_calmHeight = 0;

    IconLines m_findingLines;
    QLabel* m_errorTitle = nullptr;
    QLabel* m_errorText = nullptr;
    QWidget* m_busyLine = nullptr;
    QWidget* m_hint = nullptr;
    ResultView* m_resultView = nullptr;
    // Kept for the result's view, which is built the first time a result shows.
    QWidget* m_footer = nullptr;
    bool m_tapExplanations = false;
};

} // namespace zelvar

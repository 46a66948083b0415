#pragma once

#include "core/validation_issue.h"
#include "core/zelvar_result.h"

#include <array>
#include <optional>
#include <QColor>
#include <QFrame>
#include <QList>
#include <QStringList>
#include <vector>

class QLabel;
class QVBoxLayout;

namespace zelvar {

class BusySpinner;
class ResultCell;

// What the panel shows, copied out of the screen state on every refresh.
struct ResultPanelContent
{
    std::optional<ZelvarResult> result;
    QString name;
    QString age;
    bool busy = false;
    std::optional<QString> error;
    std::vector<ValidationIssue> issues;
};

// Shows exactly one of: the findings, a service error, a placeholder, or the result with six
// tiles and two habit lists. Refreshing updates the widgets in place.
class ResultPanel : public QFrame
{
    Q_OBJECT

public:
    enum class View
    {
        findings,
        error,
        placeholder,
        result
    };

    explicit ResultPanel(QWidget* parent = nullptr);

    void setContent(const ResultPanelContent& content);
    [[nodiscard]] View view() const { return m_view; }

    // "+2.0", "0.0", "-3.4": one decimal, a plus only above zero when signed.
    [[nodiscard]] static QString formatNumber(double value, bool signedValue);

private:
    QWidget* ensureView(View view);
    QWidget* buildFindingsView();
    QWidget* buildErrorView();
    QWidget* buildPlaceholderView();
    QWidget* buildResultView();
    void showFindings(const std::vector<ValidationIssue>& issues);
    void showResult(const ZelvarResult& result, const QString& name, const QString& age);
    void setView(View view);

    View m_view = View::placeholder;
    std::array<QWidget*, 4> m_views{};

    // A list of icon lines that grows as needed and hides what a shorter list leaves over.
    struct IconLines
    {
        QVBoxLayout* layout = nullptr;
        QString icon;
        QColor iconColor;
        QColor textColor;
        QString objectName; // of each line's text
        QList<QLabel*> texts;

        void show(const QStringList& shown, QWidget* parent);
    };

    IconLines m_findingLines;
    QLabel* m_errorText = nullptr;
    QWidget* m_busyLine = nullptr;
    QWidget* m_hint = nullptr;
    QLabel* m_name = nullptr;
    std::array<ResultCell*, 6> m_tiles{};
    QWidget* m_goodBlock = nullptr;
    std::array<QWidget*, 7> m_goodLines{};
    QWidget* m_improveBlock = nullptr;
    IconLines m_improveLines;
};

} // namespace zelvar

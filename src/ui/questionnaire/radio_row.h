#pragma once

#include "question_table.h"

#include <functional>
#include <optional>
#include <QList>
#include <QWidget>

class QLabel;
class QLineEdit;

namespace zelvar {

class OptionButton;

struct RadioRowConfig
{
    QString icon;
    QString label;
    QString question;
    QLineEdit* controller = nullptr;
    QString unitHint;
    std::function<void(const QString&)> onInput;
    std::optional<InputFilter> inputFilters;
    QList<AnswerOption> options;
    std::optional<qint64> code;
    std::function<void(std::optional<qint64>)> onChanged;
    std::function<void()> onSubmit; // may be empty
    bool showRadio = true;
    bool showInput = false;
    QMap<qint64, QString> legend;
    QString codeHint;
    bool narrow = false;
    QString key; // names the row's widgets: "<key>Row", "<key>Option<code>", "<key>Legend<code>"
};

// One lifestyle question: options and/or an answer field; in the classic presentation the
// field with a legend of the codes instead of the options.
class RadioRow : public QWidget
{
    Q_OBJECT

public:
    explicit RadioRow(const RadioRowConfig& config, QWidget* parent = nullptr);

    // The legend text of an option: its legend entry, or its own caption without one.
    [[nodiscard]] static QString labelFor(const RadioRowConfig& config, const AnswerOption& option);

    // Follows the answer held by the screen: the selected option, the emphasised legend entry.
    void setCode(std::optional<qint64> code);

    // The widgets Tab stops at, in order.
    [[nodiscard]] QList<QWidget*> tabStops() const { return m_tabStops; }

private:
    QList<QWidget*> m_tabStops;
    QWidget* buildQuestionBlock(const RadioRowConfig& config);

    QList<std::pair<qint64, OptionButton*>> m_options;
    QList<std::pair<qint64, QLabel*>> m_legend;
    std::optional<qint64> m_shownCode;
    bool m_codeShown = false;
};

} // namespace zelvar

#pragma once

#include "form_row.h"

#include <functional>
#include <optional>

class QLabel;

namespace zelvar {

class AnswerField;
class OptionGroup;

struct SexRowConfig
{
    std::function<void(const QString&)> onInput = {};  // the visitor edited the letter
    std::function<void(const QString&)> onChosen = {}; // "K" or "M", from an option
    std::function<void()> onSubmit = {};               // Enter in the letter field
};

// The sex question: the options "Kobieta" and "Mężczyzna" and/or a one-letter field.
class SexRow : public FormRow
{
    Q_OBJECT

public:
    explicit SexRow(const SexRowConfig& config, QWidget* parent = nullptr);

    [[nodiscard]] AnswerField* field() const { return m_field; }
    [[nodiscard]] OptionGroup* options() const { return m_options; }

    // Which parts show, from the display mode.
    void setPresentation(bool showRadio, bool showInput);
    // Follows the answer held by the screen.
    void setCode(const std::optional<QString>& code);
    void showText(const QString& text);

private:
    void updateCaption();

    AnswerField* m_field = nullptr;
    OptionGroup* m_options = nullptr;
    QLabel* m_caption = nullptr;
    std::optional<QString> m_code;
    bool m_showRadio = true;
    bool m_showInput = false;
};

} // namespace zelvar

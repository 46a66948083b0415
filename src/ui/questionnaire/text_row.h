#pragma once

#include "form_row.h"

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;

namespace zelvar {

struct TextRowConfig
{
    QString icon = {};
    QString label = {};      // source texts of fieldText(), shown in the language on screen
    QString objectName = {}; // of the field
    // The unit after the field in the language on screen, asked again whenever its text changes,
    // once the change is reported; none if empty.
    std::function<QString()> unit = {};
    bool numeric = false;
    bool decimal = false;
    bool required = false;
    // The visitor changed the text, or only moved the cursor or the selection.
    std::function<void(const QString&)> onChanged = {};
    std::function<void()> onSubmit = {};
};

// One personal-data entry: icon, label, its own text field and an optional unit.
class TextRow : public FormRow
{
    Q_OBJECT

public:
    static constexpr int fieldWidth = 120;
    static constexpr int fieldMinimumWidth = 56;

    explicit TextRow(const TextRowConfig& config, QWidget* parent = nullptr);

    [[nodiscard]] QLineEdit* field() const { return m_field; }
    // Text the program writes: shown, not reported as the visitor's.
    void showText(const QString& text);

    [[nodiscard]] int wideMinimumWidth() const override;

protected:
    void arranged(bool wide) override;

private:
    struct FieldValue
    {
        QString text;
        int cursor = 0;
        int selectionStart = -1;
        int selectionLength = 0;
        bool operator==(const FieldValue&) const = default;
    };
    [[nodiscard]] FieldValue current() const;
    // The unit for the text now in the field, seen and heard.
    void sayUnit();

    QLineEdit* m_field = nullptr;
    QLabel* m_unit = nullptr;
    std::function<QString()> m_unitOf;
    bool m_required = false;
    FieldValue m_last;
};

} // namespace zelvar

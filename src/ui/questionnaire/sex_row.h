#pragma once

#include <functional>
#include <optional>
#include <QList>
#include <QWidget>

class QLabel;
class QLineEdit;

namespace zelvar {

class OptionButton;

struct SexRowConfig
{
    std::optional<QString> code;
    std::function<void(const std::optional<QString>&)> onChanged;
    QLineEdit* controller = nullptr;
    bool showRadio = true;
    bool showInput = false;
    bool narrow = false;
};

// The sex question: the options "Kobieta" and "Mężczyzna" and/or a one-letter field.
class SexRow : public QWidget
{
    Q_OBJECT

public:
    explicit SexRow(const SexRowConfig& config, QWidget* parent = nullptr);

    // Follows the answer held by the screen.
    void setCode(const std::optional<QString>& code);

    // The widgets Tab stops at, in order.
    [[nodiscard]] QList<QWidget*> tabStops() const { return m_tabStops; }

private:
    QList<QWidget*> m_tabStops;
    OptionButton* m_woman = nullptr;
    OptionButton* m_man = nullptr;
    QLabel* m_caption = nullptr;
    bool m_showRadio;
};

} // namespace zelvar

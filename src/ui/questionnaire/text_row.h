#pragma once

#include <functional>
#include <optional>
#include <QList>
#include <QWidget>

class QLineEdit;

namespace zelvar {

struct TextRowConfig
{
    QString icon;
    QString label;
    QLineEdit* controller = nullptr;
    std::optional<QString> unit;
    bool numeric = false;
    bool decimal = false;
    bool required = false;
    std::function<void()> onSubmit;
    bool narrow = false;
};

// One personal-data entry: icon, label, the screen's text field and an optional unit.
class TextRow : public QWidget
{
    Q_OBJECT

public:
    explicit TextRow(const TextRowConfig& config, QWidget* parent = nullptr);

    // The widgets Tab stops at, in order.
    [[nodiscard]] QList<QWidget*> tabStops() const { return m_tabStops; }

private:
    QList<QWidget*> m_tabStops;
};

} // namespace zelvar

#pragma once

#include "app/display_mode.h"

#include <array>
#include <memory>
#include <optional>
#include <QWidget>

class QLineEdit;
class QVBoxLayout;

namespace zelvar {

class AppBar;
class HomeScreenState;
class RadioRow;
class ResultPanel;
class SexRow;

// The questionnaire screen: the form and the result panel, side by side from 700 pixels,
// stacked below that, with narrow rows below 600.
class HomeScreen : public QWidget
{
    Q_OBJECT

public:
    static constexpr int narrowBelow = 600;
    static constexpr int twoColumnsFrom = 700;

    explicit HomeScreen(QWidget* parent = nullptr);
    ~HomeScreen() override;

    [[nodiscard]] HomeScreenState* state() const { return m_state.get(); }
    [[nodiscard]] ResultPanel* resultPanel() const { return m_panel; }
    [[nodiscard]] bool isNarrow() const { return m_formKey && m_formKey->narrow; }
    [[nodiscard]] bool isTwoColumns() const { return m_twoColumns.value_or(false); }

signals:
    void settingsRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct FormKey
    {
        DisplayMode mode;
        bool narrow;
        bool operator==(const FormKey&) const = default;
    };

    void refresh();
    void arrangeForWidth();
    void rebuildForm(const FormKey& key);
    void arrange(bool twoColumns);
    QWidget* buildForm(bool narrow, QWidget* parent);
    void orderTabs();

    QWidget* m_fieldHost;
    std::unique_ptr<HomeScreenState> m_state;
    AppBar* m_appBar;
    QWidget* m_body;
    QWidget* m_arrangement = nullptr;
    QWidget* m_form = nullptr;
    QVBoxLayout* m_formSlot = nullptr; // where the form sits in the current arrangement
    ResultPanel* m_panel = nullptr;
    SexRow* m_sexRow = nullptr;
    std::array<RadioRow*, 6> m_radioRows{};
    QList<QWidget*> m_tabChain;
    std::optional<FormKey> m_formKey;
    std::optional<bool> m_twoColumns;
    bool m_sized = false;
};

} // namespace zelvar

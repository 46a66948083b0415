#pragma once

#include "core/habit.h"
#include "settings/app_settings.h"
#include "settings/language.h"
#include "ui/result/result_card.h"
#include "ui/visitor/form_field.h"

#include <array>
#include <memory>
#include <optional>
#include <QWidget>
#include <utility>

class QBoxLayout;
class QLineEdit;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace zelvar {

class AppBar;
class CardActions;
class CardButtons;
class Divider;
class FormRow;
class HomeScreenState;
class RadioRow;
class ResultPanel;
class SexRow;
class TextRow;

// The questionnaire screen: the form and the result panel, side by side from 700 pixels,
// stacked below that, with every row narrow below 600. Everything is built once; a change of
// width or mode only re-arranges and shows or hides what is there.
class HomeScreen : public QWidget
{
    Q_OBJECT

public:
    static constexpr int narrowBelow = 600;
    static constexpr int twoColumnsFrom = 700;

    // Reads and observes the settings it is handed; the process's own unless told otherwise.
    explicit HomeScreen(AppSettings& settings = AppSettings::instance(), QWidget* parent = nullptr);
    ~HomeScreen() override;

    [[nodiscard]] HomeScreenState* state() const { return m_state.get(); }
    [[nodiscard]] ResultPanel* resultPanel() const { return m_panel; }
    // The result card printed through the system's dialog, saved as a PDF the visitor names, or
    // shown as a QR code for the visitor's phone.
    [[nodiscard]] CardActions* cardActions() const { return m_card; }
    [[nodiscard]] CardButtons* cardButtons() const { return m_cardButtons; }
    [[nodiscard]] bool isNarrow() const { return m_narrow; }
    [[nodiscard]] bool isTwoColumns() const { return m_twoColumns; }
    // The text field of a form field, wherever its row stands.
    [[nodiscard]] QLineEdit* field(FormField field) const { return m_fields[indexOf(field)]; }

    // Enter in a field of the chain moves to the next one that is on screen.
    void focusNext(FormField from);
    // Back to the top of the form, the cursor in the name.
    void scrollToTop();
    // The form as new and nothing of the visitor left: not in hidden widgets, not on the
    // clipboard (when the text there came from here).
    void forgetVisitor();

signals:
    void settingsRequested();
    void languageRequested(zelvar::Language language);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildForm(QWidget* parent);
    void refresh();
    void showText(FormField field);
    void arrangeForWidth(int width);
    void orderTabs();

    std::unique_ptr<HomeScreenState> m_state;
    AppBar* m_appBar;
    QToolButton* m_settingsButton = nullptr;
    QBoxLayout* m_columns = nullptr;
    QScrollArea* m_formScroll = nullptr;
    QScrollArea* m_panelScroll = nullptr;
    Divider* m_columnDivider = nullptr;
    QVBoxLayout* m_formPage = nullptr;
    QVBoxLayout* m_panelPage = nullptr;
    QWidget* m_panelSeparator = nullptr; // the gap and line above the panel in one column
    ResultPanel* m_panel = nullptr;
    std::array<TextRow*, personalFieldCount> m_textRows{};
    SexRow* m_sexRow = nullptr;
    std::array<RadioRow*, habitCount> m_radioRows{};
    std::array<QLineEdit*, formFieldCount> m_fields{};
    QList<FormRow*> m_rows;
    bool m_narrow = false;
    bool m_arranged = false;
    bool m_shownOnce = false;
    CardActions* m_card;
    CardButtons* m_cardButtons = nullptr;
    std::pair<bool, bool> m_presentation{false, false}; // showRadio, showInput as last shown
    bool m_twoColumns = true;
};

} // namespace zelvar

#pragma once

#include "core/habit.h"
#include "form_field.h"
#include "result_card.h"
#include "settings/app_settings.h"
#include "ui/widgets/language.h"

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
class CardPrinter;
class Divider;
class FormRow;
class HomeScreenState;
class PairLine;
class PhoneCode;
class RadioRow;
class ResultCard;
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
    // A stand gives the result the larger share, which needs more room beside the form.
    static constexpr int standTwoColumnsFrom = 900;

    // Reads and observes the settings it is handed; the process's own unless told otherwise.
    explicit HomeScreen(AppSettings& settings = AppSettings::instance(), QWidget* parent = nullptr);
    ~HomeScreen() override;

    [[nodiscard]] HomeScreenState* state() const { return m_state.get(); }
    [[nodiscard]] ResultPanel* resultPanel() const { return m_panel; }
    [[nodiscard]] bool isNarrow() const { return m_narrow; }
    [[nodiscard]] bool isTwoColumns() const { return m_twoColumns; }
    // The text field of a form field, wherever its row stands.
    [[nodiscard]] QLineEdit* field(FormField field) const { return m_fields[indexOf(field)]; }

    // Enter in a field of the chain moves to the next one that is on screen.
    void focusNext(FormField from);

    // The result card, through the system's print dialog or saved as a PDF the visitor names.
    // At a stand it goes straight to the printer instead, once per result, with a notice.
    [[nodiscard]] std::optional<ResultCard> currentCard() const;
    void printCard();
    void saveCard();
    // The result as a QR code over the screen, for the visitor's phone.
    void showPhoneCode();
    [[nodiscard]] PhoneCode* phoneCode() const;
    // Where a stand prints; the system's default printer unless set.
    void setCardPrinter(std::unique_ptr<CardPrinter> printer);
    // At a stand: no settings, no saving to files, no print dialog.
    void setStandMode(bool stand);
    // Back to the top of the form, the cursor in the first field (the name; at a stand the age).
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
    [[nodiscard]] FormField firstField() const;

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
    bool m_stand = false;
    CardActions* m_card;
    std::pair<bool, bool> m_presentation{false, false}; // showRadio, showInput as last shown
    bool m_twoColumns = true;
};

} // namespace zelvar

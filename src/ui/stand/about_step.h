#pragma once

#include "ui/visitor/form_field.h"

#include <array>
#include <optional>
#include <QWidget>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zelvar {

class ChoiceButton;
class EntryField;
class HomeScreenState;

// The first step, "O Tobie": age, sex as two large buttons, weight, height, and the optional body
// fat and name. A value out of range marks its field and says why beside it. The keys' "Dalej"
// (Enter) moves along age, weight and height, then on to the next step once this one is complete;
// an age that no further digit could make valid moves on by itself.
class AboutStep : public QWidget
{
    Q_OBJECT

public:
    // The longest name taken: it is shown, and nothing more is needed of it.
    static constexpr int maxNameLength = 40;

    // The step shows the visitor's questionnaire, and asks it whether it is complete, what is
    // missing and what the age is.
    explicit AboutStep(const HomeScreenState& state, QWidget* parent = nullptr);

    [[nodiscard]] QLineEdit* field(FormField field) const;
    [[nodiscard]] ChoiceButton* sexChoice(const QString& letter) const;

    // A text the program wrote (the form cleared).
    void showText(FormField field, const QString& text);
    void showSex(const std::optional<QString>& letter);
    // What the state makes of the fields: each finding beside its field (none: every mark
    // cleared), the age's unit in the form its number takes.
    void showValues();
    // The visitor is done with this field: on to the next, when the cursor is at its end.
    void completed(FormField field);
    // The two columns of a landscape screen, or one.
    void setColumns(int columns);
    // The cursor into the first field, as a visitor arrives.
    void start();
    // For a visitor who hears the screen: every field stays (the step scrolls instead), and the
    // cursor goes along them in the screen's order, the sex after the age.
    void setSpeaking(bool speaking);

signals:
    void edited(zelvar::FormField field, const QString& text);
    void sexChosen(const QString& letter);
    void nextRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitUnits();
    struct Entry
    {
        FormField field;
        QWidget* box = nullptr;
        QLabel* label = nullptr;
        EntryField* edit = nullptr;
        QLabel* unit = nullptr;
        QLabel* finding = nullptr;
    };
    QWidget* makeEntry(Entry& entry);
    void submitted(FormField from);
    void moveTo(FormField field);
    void arrange();
    void place(QWidget* kept);
    void fitToRoom();
    void setTight(bool tight);
    void keepOnly(QWidget* kept);
    void remeasure();
    [[nodiscard]] std::array<QWidget*, 6> boxes() const;
    [[nodiscard]] Entry& entry(FormField field);
    [[nodiscard]] const Entry& entry(FormField field) const;

    const HomeScreenState& m_state;
    std::array<Entry, personalFieldCount> m_entries{};
    QWidget* m_sexBox;
    QLabel* m_sexLabel;
    std::array<ChoiceButton*, 2> m_sexChoices{};
    // Beside the sex choices, as wide as a unit.
    QWidget* m_unitRoom = nullptr;
    QGridLayout* m_grid;
    int m_columns = 2;
    QWidget* m_placedAlone = nullptr;
    bool m_speaking = false;
};

} // namespace zelvar

#pragma once

#include "settings/language.h"

#include <array>
#include <map>
#include <QFrame>
#include <QLineEdit>
#include <QPointer>

class QGridLayout;
class QToolButton;

namespace zelvar {

// Keys on the screen for a stand that has a touch screen and no keyboard. Docked along the
// bottom of its window, in the window's own layout: whatever it types into stays above it, in
// view. Digits for a number, with one decimal sign where the field takes one, letters for text.
// They stay while a field has the focus, and go when it leaves the fields.
// A key types into the field as the keyboard would, through the field's own filters and limits;
// "Dalej" is Enter. The keys never take the focus, so the field keeps its cursor.
class Keypad : public QFrame
{
    Q_OBJECT

public:
    enum class Keys
    {
        digits,
        decimal,
        letters
    };

    // The smallest side of a key, in pixels.
    static constexpr int keySide = 64;

    // The window lays the keypad out at its bottom; the keypad follows the focus within it.
    explicit Keypad(QWidget* window);

    // While active, the keypad follows the focus within its window; off, it stays hidden.
    void setActive(bool active);
    [[nodiscard]] bool isActive() const { return m_active; }

    // Makes the keys now, if they are not yet: a window calls it once its first frame is out,
    // which shows none of them.
    void makeKeys();
    // Shows the keys a field takes, or hides the keypad for none.
    void attach(QLineEdit* field);
    [[nodiscard]] QLineEdit* field() const { return m_field; }
    [[nodiscard]] Keys keys() const { return m_keys; }
    [[nodiscard]] static Keys keysFor(const QLineEdit& field);

    // The key with this text ("7", ",", "Ą", "⌫", "Dalej"), or null.
    [[nodiscard]] QToolButton* key(const QString& text) const;
    // The words of the key that goes on, as Enter does.
    [[nodiscard]] static QString nextText();

signals:
    // Shown or hidden: the room above it changed.
    void shownChanged(bool shown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // A language's letters in their order, and the space, ⌫ and "Dalej" that end the last row.
    struct LetterRows
    {
        QGridLayout* grid = nullptr;
        QList<QToolButton*> letters;
        QList<std::pair<QToolButton*, int>> ending; // each key with the columns it spans
        int columns = 0;
    };

    QWidget* build(Keys keys);
    // The letters in as many columns as the window's width holds keys of their least size, in
    // rows of even length: three on a landscape screen, four where fifteen keys do not fit.
    void fitLetters();
    // The keys of the language on screen (its alphabet, its decimal sign, its words), made the
    // first time it is shown and kept: a stand switches languages with every visitor, and keys
    // made anew each time would leave Qt's style caches more behind with each.
    void showLanguage();
    void press(const QString& input);
    void focusChanged(QWidget* now);
    // Put away now, or once the finger that took the focus from the field has lifted.
    void putAway();
    // Once the window has made room for the keys: the field in view above them.
    void revealField();

    std::map<Language, std::array<QWidget*, 3>> m_built;
    std::map<Language, LetterRows> m_letterRows;
    // Null until makeKeys.
    std::array<QWidget*, 3> m_pages{};
    Keys m_keys = Keys::digits;
    bool m_active = false;
    // The focus left the fields under a finger still down: the keys go when it lifts.
    bool m_awayOnRelease = false;
    QPointer<QLineEdit> m_field;
};

} // namespace zelvar

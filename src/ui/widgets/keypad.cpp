#include "keypad.h"

#include "look.h"
#include "metrics.h"
#include "translations.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace zelvar {

namespace {

// What the three keys that type no character of their own stand for.
const QString backspace = QStringLiteral("\b");
const QString next = QStringLiteral("\r");
const QString space = QStringLiteral(" ");

int keySidePx()
{
    return qMax(Keypad::keySide, px(43));
}

} // namespace

Keypad::Keypad(QWidget* window) : QFrame(window)
{
    setObjectName(QStringLiteral("keypad"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The window's touch sizes would make the keys only 48: the keypad's own rule comes first.
    look::onLookChange(this, [this] {
        setStyleSheet(QStringLiteral("QToolButton { min-width: %1px; min-height: %1px; font-size: %2px; }")
                          .arg(keySidePx())
                          .arg(look::textPx(18)));
        fitLetters();
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    hide();
    // The keys themselves, some hundred buttons, are made once the window's first frame is out,
    // or when a field first asks for them (makeKeys).
    onLanguageChange(this, [this] {
        setAccessibleName(tr("Klawiatura ekranowa"));
        if (m_pages[0])
            showLanguage();
    });
    // The keys' rows follow the window's width, whether they are shown or not.
    window->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusChanged(now); });
}

void Keypad::makeKeys()
{
    if (!m_pages[0])
        showLanguage();
}

void Keypad::showLanguage()
{
    std::array<QWidget*, 3>& pages = m_built[currentLanguage()];
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (!pages[i]) {
            pages[i] = build(static_cast<Keys>(i));
            static_cast<QVBoxLayout*>(layout())->addWidget(pages[i], 0, Qt::AlignHCenter);
        }
        if (m_pages[i] && m_pages[i] != pages[i])
            m_pages[i]->hide();
        m_pages[i] = pages[i];
        m_pages[i]->setVisible(m_field && i == static_cast<std::size_t>(m_keys));
    }
    fitLetters();
}

// Wide rows rather than a phone's block: the keys take the window's width, not its height,
// which the page above them needs more.
QWidget* Keypad::build(Keys keys)
{
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(8);
    const auto key = [this, page](const QString& input, const QString& text, const QString& name) {
        auto* key = new QToolButton(page);
        key->setObjectName(QStringLiteral("key"));
        key->setText(text);
        key->setAccessibleName(name);
        key->setFocusPolicy(Qt::NoFocus);
        key->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(key, &QToolButton::clicked, this, [this, input] { press(input); });
        return key;
    };
    const auto add = [&key, grid](const QString& input, const QString& text, const QString& name, int column,
                                  int columnSpan = 1) {
        grid->addWidget(key(input, text, name), 0, column, 1, columnSpan);
    };
    const auto typing = [&add](const QString& character, int column) {
        add(character, character, character, column);
    };
    const QString backspaceName = tr("Usuń ostatni znak");
    if (keys == Keys::letters) {
        // The language's alphabet with the letters of foreign names, then what names are joined
        // with; the space, ⌫ and "Dalej" ending the last row.
        const QStringList letters =
            tr("A Ą B C Ć D E Ę F G H I J K L Ł M N Ń O Ó P Q R S Ś T U V W X Y Z Ź Ż ' -").split(u' ');
        LetterRows& rows = m_letterRows[currentLanguage()];
        rows.grid = grid;
        for (const QString& letter : letters)
            rows.letters << key(letter, letter, letter);
        rows.ending = {{key(space, QStringLiteral("␣"), tr("Spacja")), 2},
                       {key(backspace, QStringLiteral("⌫"), backspaceName), 1},
                       {key(next, nextText(), nextText()), 3}};
        return page;
    }
    // One row: the page above needs the height more than the keys need the width.
    for (int digit = 1; digit <= 10; ++digit)
        typing(QString::number(digit % 10), digit - 1);
    int column = 10;
    if (keys == Keys::decimal) {
        const QString sign = decimalSign();
        add(sign, sign, sign == u"," ? tr("Przecinek") : tr("Kropka"), column++);
    }
    add(backspace, QStringLiteral("⌫"), backspaceName, column++);
    add(next, nextText(), nextText(), column, 2);
    return page;
}

void Keypad::fitLetters()
{
    const auto found = m_letterRows.find(currentLanguage());
    if (found == m_letterRows.end())
        return;
    LetterRows& rows = found->second;
    int ending = 0; // the columns of the last row's own keys
    for (const auto& [key, span] : std::as_const(rows.ending))
        ending += span;
    const int keys = static_cast<int>(rows.letters.size()) + ending;
    // The room inside the frame and the margins, and what a key and the gap after it take there:
    // its words as its style frames them, and never less than the keypad's rule.
    const QMargins margins = layout()->contentsMargins();
    const int room = window()->width() - 2 * frameWidth() - margins.left() - margins.right();
    const int spacing = rows.grid->horizontalSpacing();
    const QToolButton* first = rows.letters.constFirst();
    const int least = std::max(first->minimumSizeHint().width(), first->minimumWidth());
    const int fit = std::max(ending, (room + spacing) / (least + spacing));
    const int needed = std::max(3, (keys + fit - 1) / fit);
    // Three rows are at least twelve keys wide, as the Latin alphabet is: fewer would give each key
    // more width than a finger needs. More rows share the keys out evenly.
    const int columns = needed == 3 ? std::min(fit, std::max(12, (keys + 2) / 3))
                                    : std::max(ending, (keys + needed - 1) / needed);
    if (columns == rows.columns)
        return;
    rows.columns = columns;
    QGridLayout* grid = rows.grid;
    for (QToolButton* key : std::as_const(rows.letters))
        grid->removeWidget(key);
    for (const auto& [key, span] : std::as_const(rows.ending))
        grid->removeWidget(key);
    for (qsizetype i = 0; i < rows.letters.size(); ++i)
        grid->addWidget(rows.letters[i], static_cast<int>(i / columns), static_cast<int>(i % columns));
    const int lines = (keys + columns - 1) / columns;
    int at = lines * columns - ending;
    for (const auto& [key, span] : std::as_const(rows.ending)) {
        grid->addWidget(key, at / columns, at % columns, 1, span);
        at += span;
    }
}

QString Keypad::nextText()
{
    return tr("Dalej");
}

QToolButton* Keypad::key(const QString& text) const
{
    const QWidget* page = m_pages[static_cast<std::size_t>(m_keys)];
    if (!page)
        return nullptr;
    for (QToolButton* key : page->findChildren<QToolButton*>()) {
        if (key->text() == text)
            return key;
    }
    return nullptr;
}

Keypad::Keys Keypad::keysFor(const QLineEdit& field)
{
    const Qt::InputMethodHints hints = field.inputMethodHints();
    if (hints & Qt::ImhFormattedNumbersOnly)
        return Keys::decimal;
    if (hints & Qt::ImhDigitsOnly)
        return Keys::digits;
    return Keys::letters;
}

void Keypad::setActive(bool active)
{
    if (active != m_active) {
        // Taps anywhere in the window put the keys away or bring them back.
        if (active)
            qApp->installEventFilter(this);
        else
            qApp->removeEventFilter(this);
    }
    m_active = active;
    if (!active)
        attach(nullptr);
    else if (auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
        focusChanged(field);
}

void Keypad::focusChanged(QWidget* now)
{
    if (!m_active || !now)
        return; // the window lost the focus: it comes back to the same field
    auto* field = qobject_cast<QLineEdit*>(now);
    if (field && field->window() == window() && field->isVisible() && !field->isReadOnly())
        attach(field);
    else if (now != this && !isAncestorOf(now))
        putAway();
}

// A press gives its button the focus before the finger lifts: the keys going at once would move
// the page, and the button with it, out from under the finger, and the lift would not be a tap on
// it ("Dalej" on the first step jumped 90 px down). They wait for the lift.
void Keypad::putAway()
{
    if (isVisible() && QGuiApplication::mouseButtons() != Qt::NoButton) {
        m_awayOnRelease = true;
        return;
    }
    attach(nullptr);
}

void Keypad::attach(QLineEdit* field)
{
    m_awayOnRelease = false;
    m_field = field;
    if (!field) {
        hide();
        return;
    }
    m_keys = keysFor(*field);
    makeKeys();
    for (std::size_t i = 0; i < m_pages.size(); ++i)
        m_pages[i]->setVisible(i == static_cast<std::size_t>(m_keys));
    if (isVisible())
        revealField();
    else
        show();
}

void Keypad::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    emit shownChanged(true);
    revealField();
}

void Keypad::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
    emit shownChanged(false);
}

// The window gives up the keys' height at once, but its scroll areas learn their new size only
// when the layout has run: the field is brought into view after that.
void Keypad::revealField()
{
    QTimer::singleShot(0, this, [this] {
        if (!m_field || !isVisible())
            return;
        for (QWidget* widget = m_field->parentWidget(); widget; widget = widget->parentWidget()) {
            if (auto* area = qobject_cast<QScrollArea*>(widget)) {
                if (area->widget() && area->widget()->isAncestorOf(m_field))
                    area->ensureWidgetVisible(m_field, px(16), px(24));
            }
        }
    });
}

void Keypad::press(const QString& input)
{
    // Only into the field that has the cursor: keys still up while something else has it (the
    // finger not yet lifted, a control the visitor moved to) type nowhere.
    QLineEdit* field = m_field;
    if (!field || QApplication::focusWidget() != field)
        return;
    int key = Qt::Key_unknown;
    QString typed = input;
    if (input == backspace) {
        key = Qt::Key_Backspace;
        typed.clear();
    } else if (input == next) {
        key = Qt::Key_Return;
    } else if (input == space) {
        key = Qt::Key_Space;
    } else if (m_keys == Keys::letters) {
        // A name starts each of its parts with a capital and goes on in small letters.
        const QString before = field->text().left(field->cursorPosition());
        if (!before.isEmpty() && before.back().isLetter())
            typed = typed.toLower();
    } else if (m_keys == Keys::decimal && input == decimalSign()) {
        // One decimal sign to a number: a second would make it no number at all.
        const QString kept = field->hasSelectedText()
                                 ? field->text().remove(field->selectionStart(), field->selectedText().size())
                                 : field->text();
        if (kept.contains(u'.') || kept.contains(u','))
            return;
    }
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
    QCoreApplication::sendEvent(field, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, typed);
    QCoreApplication::sendEvent(field, &release);
    // "Dalej" on the last field has nowhere to go: the keys are done.
    if (key == Qt::Key_Return && QApplication::focusWidget() == field)
        attach(nullptr);
}

bool Keypad::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize:
        if (watched == window())
            fitLetters();
        break;
    case QEvent::Hide:
        if (watched == m_field)
            attach(nullptr);
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        if (m_awayOnRelease) {
            // After the release has reached its button and done what a tap does.
            QTimer::singleShot(0, this, [this] {
                if (m_awayOnRelease)
                    attach(nullptr);
            });
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin: {
        // A tap on the field the keys were put away from brings them back: its focus does not
        // change, so nothing else would. The keys go only when the focus leaves the fields: a
        // tap on an answer or a language button, which take no focus, leaves them where they are.
        auto* field = qobject_cast<QLineEdit*>(watched);
        if (field && field->window() == window() && !isVisible() && field == QApplication::focusWidget() &&
            !field->isReadOnly())
            attach(field);
        break;
    }
    default:
        break;
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace zelvar

/*
 * A row that behaves as one radio button around an inner mark. The mark holds the checked state,
 * and both isSelected and the accessible interface read it from there. A click or a key reports
 * the mode through m_onChosen and does not call setSelected: the owner does that once the choice
 * has taken effect.
 */
#include "mode_entry.h"

#include "ui/widgets/accessible_factory.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/option_button.h"
#include "ui/widgets/text_style.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>

namespace zelvar {

namespace {

// Reads the checked state from the entry at each request, so there is no copy to keep in step. The
// cast holds because the constructor accepts nothing but a ModeEntry.
class ModeEntryAccessible : public QAccessibleWidget
{
public:
    explicit ModeEntryAccessible(ModeEntry* entry) : QAccessibleWidget(entry, QAccessible::RadioButton) {}

    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = static_cast<const ModeEntry*>(widget())->isSelected();
        return state;
    }
};

} // namespace

// onChosen must hold a function, as it is called without a test; the step handler is optional and
// is tested before use.
ModeEntry::ModeEntry(DisplayMode mode, const QString& title, const QString& description,
                     std::function<void(DisplayMode)> onChosen, QWidget* parent)
    : QFrame(parent), m_mode(mode), m_onChosen(std::move(onChosen)), m_mark(new OptionButton(QString(), this))
{
    installAccessibleInterface<ModeEntry, ModeEntryAccessible>();
    setObjectName(QStringLiteral("modeEntry_") + displayModeName(mode));
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    // The row takes the keyboard focus in place of its mark, so the keys arrive in keyPressEvent
    // below.
    m_mark->setFocusPolicy(Qt::NoFocus);
    connect(m_mark, &OptionButton::clicked, this, [this] { m_onChosen(m_mode); });

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    m_title = plainLabel(QString(), textStyles::entryTitle, this);
    texts->addWidget(m_title);
    m_subtitle = plainLabel(QString(), textStyles::unit, this);
    m_subtitle->setWordWrap(true);
    texts->addWidget(m_subtitle);
    // Writes to both labels, so it has to come after they are created.
    setTexts(title, description);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 12, 24, 12);
    layout->setSpacing(16);
    layout->addWidget(m_mark, 0, Qt::AlignTop);
    layout->addLayout(texts, 1);
}

void ModeEntry::setTexts(const QString& title, const QString& description)
{
    setAccessibleName(title);
    setAccessibleDescription(description);
    // The entry speaks for its mark; the bare mark would be a second, nameless radio button.
    m_mark->setAccessibleName(title);
    m_title->setText(title);
    m_subtitle->setText(description);
}

void ModeEntry::setSelected(bool selected)
{
    if (m_mark->isChecked() == selected)
        return;
    m_mark->setChecked(selected);
    // One Tab stop for the list: the chosen entry; the arrows reach the others.
    setFocusPolicy(selected ? Qt::StrongFocus : Qt::ClickFocus);
    // The event names the state that changed, not its new value. A screen reader asks
    // ModeEntryAccessible for that, so the mark must be set before the event is sent.
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

bool ModeEntry::isSelected() const
{
    return m_mark->isChecked();
}

// Qt sends the release to the widget that was pressed, even if the mouse has since left it. The
// position test lets the visitor cancel by dragging off the row before letting go.
void ModeEntry::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        m_onChosen(m_mode);
    QFrame::mouseReleaseEvent(event);
}

void ModeEntry::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        m_onChosen(m_mode);
        return;
    }
    const bool back = event->key() == Qt::Key_Up || event->key() == Qt::Key_Left;
    const bool forward = event->key() == Qt::Key_Down || event->key() == Qt::Key_Right;
    // With no step handler the arrows fall through to QFrame, which ignores them and so leaves
    // them to the parent.
    if ((back || forward) && m_onStep) {
        m_onStep(back ? -1 : 1);
        return;
    }
    QFrame::keyPressEvent(event);
}

} // namespace zelvar

#include "mode_entry.h"

#include "ui/widgets/colors.h"
#include "ui/widgets/option_button.h"
#include "ui/widgets/text_style.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>

namespace zelvar {

ModeEntry::ModeEntry(DisplayMode mode, const QString& title, const QString& description,
                     std::function<void(DisplayMode)> onChosen, QWidget* parent)
    : QFrame(parent), m_mode(mode), m_onChosen(std::move(onChosen)), m_mark(new OptionButton(QString(), this))
{
    setObjectName(QStringLiteral("modeEntry_") + displayModeText(mode).section(u'.', 1));
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(title);
    setAccessibleDescription(description);

    m_mark->setFocusPolicy(Qt::NoFocus);
    connect(m_mark, &OptionButton::clicked, this, [this] { m_onChosen(m_mode); });

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(plainLabel(title, {16, QFont::Normal}, this));
    QLabel* subtitle = plainLabel(description, {14, QFont::Normal, colors::grey700}, this);
    subtitle->setWordWrap(true);
    texts->addWidget(subtitle);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 12, 24, 12);
    layout->setSpacing(16);
    layout->addWidget(m_mark, 0, Qt::AlignTop);
    layout->addLayout(texts, 1);
}

void ModeEntry::setSelected(bool selected)
{
    m_mark->setChecked(selected);
}

bool ModeEntry::isSelected() const
{
    return m_mark->isChecked();
}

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
    QFrame::keyPressEvent(event);
}

} // namespace zelvar

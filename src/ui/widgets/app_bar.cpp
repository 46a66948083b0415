/*
 * Lays out a title and its buttons in one row and paints the bar's background and bottom line. The
 * title takes all the spare width, so widgets added later gather at the right in the order of the
 * calls. Back and action buttons share makeButton for their size and look, and their callbacks run
 * on a click.
 */
#include "app_bar.h"

#include "elided_label.h"
#include "material_icon.h"
#include "metrics.h"
#include "text_style.h"
#include "translations.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QShortcut>
#include <QToolButton>

namespace zelvar {

AppBar::AppBar(const QString& title, QWidget* parent) : QWidget(parent), m_layout(new QHBoxLayout(this))
{
    setObjectName(QStringLiteral("appBar"));
    setFixedHeight(64);
    // The focus of a round icon button shows as a ring. In a sheet of the bar's own: a sheet on the
    // application would polish every widget of the window.
    setStyleSheet(
        QStringLiteral("QToolButton:focus { border: %1px solid palette(highlight); border-radius: %2px; }")
            .arg(px(2))
            .arg(px(20)));
    m_layout->setContentsMargins(16, 8, 8, 8);
    m_layout->setSpacing(4);

    // A long title ends in "…" rather than keep a narrow window from being narrow.
    m_title = new ElidedLabel(this);
    m_title->setObjectName(QStringLiteral("appBarTitle"));
    m_title->setFullText(title);
    applyTextStyle(m_title, {.pixelSize = 22});
    m_layout->addWidget(m_title, 1);
}

void AppBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const int line = px(1);
    // Painted after the background, which covers the full height and would hide it.
    painter.fillRect(QRect(0, height() - line, width(), line), palette().color(QPalette::Midlight));
}

void AppBar::setTitle(const QString& title)
{
    m_title->setFullText(title);
}

void AppBar::addWidget(QWidget* widget)
{
    m_layout->addWidget(widget);
}

void AppBar::describe(QToolButton* button, const QString& text)
{
    // The button shows only an icon, so these two texts are its only words.
    button->setToolTip(text);
    button->setAccessibleName(text);
}

QToolButton* AppBar::makeButton(QStringView icon, const QString& toolTip, const QString& objectName)
{
    auto* button = new QToolButton(this);
    button->setObjectName(objectName);
    // The colour is read from the palette once, when the button is made.
    button->setIcon(materialIcon(icon, palette().color(QPalette::WindowText)));
    button->setIconSize(QSize(px(24), px(24)));
    // A finger's size at a stand, where the icons grow too.
    const int side = metrics::isEnlarged() ? metrics::touchTarget : 40;
    button->setFixedSize(side, side);
    button->setAutoRaise(true);
    describe(button, toolTip);
    return button;
}

QToolButton* AppBar::addBackButton(const std::function<void()>& onBack)
{
    QToolButton* button = makeButton(u"arrow_back", QString(), QStringLiteral("backButton"));
    // The button is made with an empty text; the words are looked up inside the callback, so each
    // run uses the current language.
    onLanguageChange(button, [button] { describe(button, tr("Wstecz")); });
    // The left margin shrinks from 16 to 8, as the row now starts with a button instead of the
    // title.
    m_layout->setContentsMargins(8, 8, 8, 8);
    m_layout->insertWidget(0, button);
    m_layout->insertSpacing(1, 8);
    connect(button, &QToolButton::clicked, this, onBack);
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::ALT | Qt::Key_Left)}) {
        // The parent is read at this moment. With one, the keys work while the focus is anywhere
        // inside it; a bar still without a parent gets them only for focus within itself.
        auto* shortcut = new QShortcut(keys, parentWidget() ? parentWidget() : this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, onBack);
    }
    return button;
}

QToolButton* AppBar::addAction(QStringView icon, const QString& toolTip, const QString& objectName,
                               std::function<void()> onTriggered)
{
    QToolButton* button = makeButton(icon, toolTip, objectName);
    m_layout->addWidget(button);
    connect(button, &QToolButton::clicked, this, std::move(onTriggered));
    return button;
}

} // namespace zelvar

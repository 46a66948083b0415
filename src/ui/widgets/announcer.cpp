/*
 * Turns a message into accessibility events on a widget of no size.
 */
#include "announcer.h"

#include "accessible_factory.h"

namespace zelvar {

Announcer::Announcer(QWidget* parent) : QWidget(parent)
{
    installAccessibleInterface<Announcer, AccessibleWithRole<QAccessible::Notification>>();
    setObjectName(QStringLiteral("announcer"));
    setFixedSize(0, 0);
    setFocusPolicy(Qt::NoFocus);
}

void Announcer::announce(const QString& message)
{
    // A repeated message is dropped. To have it said again, announce an empty one in between,
    // which clears the name without a signal or these events.
    if (message == m_message)
        return;
    m_message = message;
    setAccessibleName(message);
    if (message.isEmpty())
        return;
    emit announced(message);
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace zelvar

#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace zelvar {

namespace {

QAccessibleInterface* announcerInterface(const QString& className, QObject* object)
{
    if (className == u"zelvar::Announcer" && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent)
{
    static const bool registered = [] {
        QAccessible::installFactory(announcerInterface);
        return true;
    }();
    Q_UNUSED(registered);
    setObjectName(QStringLiteral("announcer"));
    setFixedSize(0, 0);
    setFocusPolicy(Qt::NoFocus);
}

void Announcer::announce(const QString& message)
{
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

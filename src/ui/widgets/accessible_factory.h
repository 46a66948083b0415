#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLatin1StringView>

namespace zelvar {

// A plain widget exposed with another role than Qt's default "client" area.
template <QAccessible::Role exposedRole> class AccessibleWithRole : public QAccessibleWidget
{
public:
    explicit AccessibleWithRole(QWidget* widget) : QAccessibleWidget(widget, exposedRole) {}
};

// Qt asks each installed factory for the interface of a widget, by class name; this installs,
// once for the process, one that gives Widget the interface Interface(Widget*).
template <typename Widget, typename Interface> void installAccessibleInterface()
{
    static const bool installed = [] {
        QAccessible::installFactory([](const QString& className, QObject* object) -> QAccessibleInterface* {
            if (object && object->isWidgetType() &&
                className == QLatin1StringView(Widget::staticMetaObject.className()))
                return new Interface(static_cast<Widget*>(object));
            return nullptr;
        });
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace zelvar

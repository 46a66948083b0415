/*
 * Gives the container the Grouping role through a factory that is installed once.
 */
#include "accessible_group.h"

#include "accessible_factory.h"

namespace zelvar {

AccessibleGroup::AccessibleGroup(QWidget* parent) : QWidget(parent)
{
    installAccessibleInterface<AccessibleGroup, AccessibleWithRole<QAccessible::Grouping>>();
}

} // namespace zelvar

/*
 * Lists named objects in the order the accessibility tree yields them, and gives the order
 * expected of a result to compare with. The walk takes a node before its children, so a
 * container's name comes ahead of what it holds.
 */
#include "reading_order.h"

#include <QAccessible>
#include <QWidget>

namespace zelvar {

namespace {

void walk(QAccessibleInterface* node, const QStringList& names, QStringList& met, int depth)
{
    // Deeper than any window of ours: a cycle in a broken tree ends here.
    if (!node || depth > 64)
        return;
    if (const QObject* object = node->object()) {
        const QString name = object->objectName();
        // Only a widget can be asked whether it is visible; other objects count as shown. A hidden
        // widget's children are still walked.
        const bool shown = !object->isWidgetType() || static_cast<const QWidget*>(object)->isVisible();
        if (shown && names.contains(name) && !met.contains(name))
            met << name;
    }
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), names, met, depth + 1);
}

} // namespace

QStringList readingOrder(QWidget* root, const QStringList& names)
{
    QStringList met;
    walk(QAccessible::queryAccessibleInterface(root), names, met, 0);
    return met;
}

QStringList resultReadingOrder()
{
    return {QStringLiteral("resultName"),      QStringLiteral("practicesTile"),
            QStringLiteral("ageTile"),         QStringLiteral("zelvarTile"),
            QStringLiteral("potentialTile"),   QStringLiteral("addYearsTile"),
            QStringLiteral("potAddYearsTile"), QStringLiteral("contributionsHeading"),
            QStringLiteral("goodHeading"),     QStringLiteral("improveHeading")};
}

} // namespace zelvar

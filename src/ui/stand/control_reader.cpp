#include "control_reader.h"

#include "choice_button.h"
#include "ui/widgets/keypad.h"
#include "ui/widgets/translations.h"

#include <algorithm>
#include <QAbstractButton>
#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QWidget>

namespace zelvar {

namespace {

bool onScreen(const QWidget* widget)
{
    return widget && widget->isVisible() && widget->width() > 0 && widget->height() > 0;
}

bool isControl(const QWidget* widget)
{
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget);
}

// A text or a figure worth saying: a label with words, a tile with its value.
bool isReadable(QAccessibleInterface* node, const QWidget* widget)
{
    if (isControl(widget) || widget->property(controlReader::saidWithControl).toBool())
        return false;
    // A field's or a button's label: the control says its name.
    if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->buddy())
        return false;
    if (node->text(QAccessible::Name).trimmed().isEmpty())
        return false;
    const QAccessible::Role role = node->role();
    if (role == QAccessible::StaticText || role == QAccessible::ListItem)
        return true;
    // A widget that paints its own words (a tile with its figure, a bar of the chart) and names
    // itself for a screen reader: read as a text when nothing inside it is on screen.
    if (widget->accessibleName().isEmpty())
        return false;
    const QList<QWidget*> inside = widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    return std::none_of(inside.begin(), inside.end(), [](const QWidget* child) { return onScreen(child); });
}

void collect(QAccessibleInterface* node, QList<QWidget*>& found, int depth)
{
    if (!node || depth > 64)
        return;
    auto* widget = qobject_cast<QWidget*>(node->object());
    if (widget && !onScreen(widget))
        return;
    if (widget && (isControl(widget) || isReadable(node, widget))) {
        found << widget;
        // A button's own parts (an icon, a caption) are the button's.
        return;
    }
    for (int i = 0; i < node->childCount(); ++i)
        collect(node->child(i), found, depth + 1);
}

// "odpowiedź 2 z 4": where an answer stands among its question's.
QString placeAmongAnswers(const QAbstractButton* answer)
{
    QList<const QAbstractButton*> answers;
    for (const QAbstractButton* sibling :
         answer->parentWidget()->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (onScreen(sibling) && sibling->isCheckable())
            answers << sibling;
    }
    //: Where an answer stands among a question's, said after it: "answer 1 of 4".
    return QCoreApplication::translate("zelvar::ControlReader", "odpowiedź %1 z %2")
        .arg(answers.indexOf(answer) + 1)
        .arg(answers.size());
}

} // namespace

QList<QWidget*> controlReader::controlsIn(QWidget* root)
{
    QList<QWidget*> found;
    collect(QAccessible::queryAccessibleInterface(root), found, 0);
    return found;
}

QWidget* controlReader::controlAt(QWidget* root, QWidget* under)
{
    const QList<QWidget*> controls = controlsIn(root);
    for (QWidget* widget = under; widget && widget != root->parentWidget(); widget = widget->parentWidget()) {
        if (controls.contains(widget))
            return widget;
    }
    return nullptr;
}

bool controlReader::isKey(const QWidget* control)
{
    if (!qobject_cast<const QAbstractButton*>(control))
        return false;
    for (const QWidget* above = control->parentWidget(); above; above = above->parentWidget()) {
        if (qobject_cast<const Keypad*>(above))
            return true;
    }
    return false;
}

bool controlReader::isActionable(const QWidget* control)
{
    return isControl(control) && control->isEnabled();
}

QList<Spoken> controlReader::describeInParts(QWidget* control, spoken::Sex sex)
{
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(control);
    if (!node)
        return {};
    const Language screen = currentLanguage();
    const std::optional<Language> own = languageFromCode(control->property(spokenIn).toString());
    const Language language = own.value_or(screen);
    QString name = node->text(QAccessible::Name).trimmed();
    const QString description = node->text(QAccessible::Description).trimmed();
    QStringList parts;
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        if (name.isEmpty())
            name = button->text();
        const bool answer = button->isCheckable() && (button->autoExclusive() || button->group());
        if (own && !answer) {
            // A language's own button on the start screen speaks it: the visitor hears the
            // language they would choose.
            //: A language's own button, said in that language: "English: double tap to choose".
            static constexpr const char* choose =
                QT_TRANSLATE_NOOP("zelvar::ControlReader", "%1: stuknij dwukrotnie, aby wybrać");
            return {{translatedIn(*own, "zelvar::ControlReader", choose).arg(name), *own}};
        }
        if (own) {
            // One of the languages over every step: its name in its own voice, and what it is in
            // the screen's; a language, not an answer to the step's question.
            //: Said after a language's name in the bar over every step: a button that switches the language.
            QString what = QCoreApplication::translate("zelvar::ControlReader", "przycisk języka");
            if (button->isChecked())
                //: Said of the language button of the language on screen.
                what +=
                    QStringLiteral(", ") + QCoreApplication::translate("zelvar::ControlReader", "wybrany");
            return {{name, *own}, {what, screen}};
        }
        parts << name;
        // A button that keeps its state alone (large text) is a switch; one of several that take
        // turns is an answer among them.
        if (button->isCheckable() && !answer) {
            //: Said after the name of a button that is on or off by itself.
            parts << QCoreApplication::translate("zelvar::ControlReader", "przełącznik");
            parts << (button->isChecked()
                          //: Said of a switch that is on.
                          ? QCoreApplication::translate("zelvar::ControlReader", "włączony")
                          //: Said of a switch that is off.
                          : QCoreApplication::translate("zelvar::ControlReader", "wyłączony"));
        } else if (answer) {
            if (button->isChecked())
                //: Said of an answer that is the one chosen.
                parts << QCoreApplication::translate("zelvar::ControlReader", "wybrana");
            parts << placeAmongAnswers(button);
        } else if (isKey(control)) {
            //: Said after a key of the stand's on-screen keys.
            parts << QCoreApplication::translate("zelvar::ControlReader", "klawisz");
        } else {
            //: Said after a button's name.
            parts << QCoreApplication::translate("zelvar::ControlReader", "przycisk");
        }
        if (!button->isEnabled())
            //: Said of a button that does nothing yet.
            parts << QCoreApplication::translate("zelvar::ControlReader", "niedostępny");
    } else if (const auto* field = qobject_cast<const QLineEdit*>(control)) {
        parts << name;
        //: Said after a field's name: a field to type into.
        parts << QCoreApplication::translate("zelvar::ControlReader", "pole");
        //: Said of a field that holds nothing yet.
        parts << (field->text().isEmpty() ? QCoreApplication::translate("zelvar::ControlReader", "puste")
                                          : field->text());
    } else {
        parts << name;
    }
    if (!description.isEmpty() && description != name && !qobject_cast<const QLabel*>(control))
        parts << description;
    return {{forTheEar(parts.join(QStringLiteral(", ")), language, sex), language}};
}

Spoken controlReader::describe(QWidget* control, spoken::Sex sex)
{
    const QList<Spoken> parts = describeInParts(control, sex);
    if (parts.isEmpty())
        return {};
    Spoken whole = parts.constFirst();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (parts[i].language == whole.language)
            whole.text += QStringLiteral(", ") + parts[i].text;
    }
    return whole;
}

QStringList controlReader::texts(QWidget* root)
{
    QStringList said;
    for (QWidget* control : controlsIn(root)) {
        if (isControl(control))
            continue;
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(control);
        const QString text = node ? node->text(QAccessible::Name).trimmed() : QString();
        if (!text.isEmpty() && !said.contains(text))
            said << text;
    }
    return said;
}

QString controlReader::forTheEar(const QString& text, Language language, spoken::Sex sex)
{
    return spoken::text(text, language, sex);
}

} // namespace zelvar

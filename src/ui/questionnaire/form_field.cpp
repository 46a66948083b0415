/*
 * Holds one fixed row per personal form field, its words kept as marked Polish source texts that
 * fieldText() translates at each call, so the table itself never depends on the language.
 */
#include "form_field.h"

#include <QCoreApplication>

namespace zelvar {

const PersonalFieldInfo& personalFieldInfo(FormField field)
{
    // In the order of personalFields.
    static const std::array<PersonalFieldInfo, personalFieldCount> fields{{
        {u"person", QT_TRANSLATE_NOOP("zelvar::FormField", "Imię"), u"imieField", nullptr, false, false,
         false},
        {u"cake", QT_TRANSLATE_NOOP("zelvar::FormField", "Wiek"), u"wiekField",
         QT_TRANSLATE_NOOP("zelvar::FormField", "lat"), true, false, true},
        {u"monitor_weight", QT_TRANSLATE_NOOP("zelvar::FormField", "Waga"), u"wagaField",
         QT_TRANSLATE_NOOP("zelvar::FormField", "kg"), true, true, true},
        {u"height", QT_TRANSLATE_NOOP("zelvar::FormField", "Wzrost"), u"wzrostField",
         QT_TRANSLATE_NOOP("zelvar::FormField", "cm"), true, true, true},
        {u"percent", QT_TRANSLATE_NOOP("zelvar::FormField", "Tk. tłuszczowa"), u"tluszczField",
         QT_TRANSLATE_NOOP("zelvar::FormField", "% (opc.)"), true, true, false},
    }};
    // The row is picked by position alone, so rows out of step with the enum would silently
    // describe another field.
    return fields[indexOf(field)];
}

QString fieldText(const char* source)
{
    // The context must match the table's QT_TRANSLATE_NOOP marks; otherwise the lookup finds
    // nothing and "Wiek" comes back untranslated.
    return QCoreApplication::translate("zelvar::FormField", source);
}

} // namespace zelvar

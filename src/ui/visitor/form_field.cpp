#include "form_field.h"

#include <QCoreApplication>

namespace zelvar {

namespace {
// The age's unit is not a fixed text: unitText() words it for the number typed.
constexpr char yearsMarker[] = "";
} // namespace

const PersonalFieldInfo& personalFieldInfo(FormField field)
{
    // In the order of personalFields.
    static const std::array<PersonalFieldInfo, personalFieldCount> fields{{
        //: A field's label: the visitor's first name.
        {u"person", QT_TRANSLATE_NOOP("zelvar::FormField", "Imię"), u"imieField", nullptr, false, false,
         false},
        //: A field's label: the visitor's age in years (its unit follows the number, see "lat").
        {u"cake", QT_TRANSLATE_NOOP("zelvar::FormField", "Wiek"), u"wiekField", yearsMarker, true, false,
         true},
        //: A field's label: body weight.
        {u"monitor_weight", QT_TRANSLATE_NOOP("zelvar::FormField", "Waga"), u"wagaField",
         //: The unit after the weight: kilograms.
         QT_TRANSLATE_NOOP("zelvar::FormField", "kg"), true, true, true},
        //: A field's label: body height.
        {u"height", QT_TRANSLATE_NOOP("zelvar::FormField", "Wzrost"), u"wzrostField",
         //: The unit after the height: centimetres.
         QT_TRANSLATE_NOOP("zelvar::FormField", "cm"), true, true, true},
        //: A field's label: the body-fat reading of a scale, in per cent; short, it shares a line with
        //: its field ("Tk." abbreviates "tkanka", tissue).
        {u"percent", QT_TRANSLATE_NOOP("zelvar::FormField", "Tk. tłuszczowa"), u"tluszczField",
         //: The unit after the body-fat reading: per cent, and that the field may stay empty.
         QT_TRANSLATE_NOOP("zelvar::FormField", "% (opc.)"), true, true, false},
    }};
    return fields[indexOf(field)];
}

QString fieldText(const char* source)
{
    return QCoreApplication::translate("zelvar::FormField", source);
}

QString yearsUnit(qint64 count)
{
    const int n = static_cast<int>(count);
    //: The unit after an age, in the form the number takes: one form per plural form of the
    //: language (Polish: 1 rok, 2–4 lata, 5 lat; 22 lata; 112 lat).
    return QCoreApplication::translate("zelvar::FormField", "lat", "after an age", n);
}

QString unitText(FormField field, std::optional<qint64> age)
{
    const char* unit = personalFieldInfo(field).unit;
    if (!unit)
        return QString();
    // A number too long for an int has no plural form of its own: it takes the form of five.
    if (unit == yearsMarker)
        return yearsUnit(age && *age >= 0 && *age < 1000000 ? *age : 5);
    return fieldText(unit);
}

} // namespace zelvar

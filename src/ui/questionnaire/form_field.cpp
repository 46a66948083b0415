#include "form_field.h"

namespace zelvar {

const PersonalFieldInfo& personalFieldInfo(FormField field)
{
    // In the order of personalFields.
    static const std::array<PersonalFieldInfo, personalFieldCount> fields{{
        {u"person", u"Imię", u"imieField", {}, false, false, false},
        {u"cake", u"Wiek", u"wiekField", u"lat", true, false, true},
        {u"monitor_weight", u"Waga", u"wagaField", u"kg", true, true, true},
        {u"height", u"Wzrost", u"wzrostField", u"cm", true, true, true},
        {u"percent", u"Tk. tłuszczowa", u"tluszczField", u"% (opc.)", true, true, false},
    }};
    return fields[indexOf(field)];
}

} // namespace zelvar

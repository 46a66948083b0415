#include "stand_sheet.h"

#include "choice_button.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/metrics.h"

#include <QStringList>

namespace zelvar {

namespace {

QString length(int pixels)
{
    return QString::number(pixels) + QStringLiteral("px");
}

} // namespace

int standTarget()
{
    return qMax(ChoiceButton::minimumHeight, px(48));
}

QString standSheet()
{
    const int target = standTarget();
    return QStringList{
        QStringLiteral("QPushButton { min-height: %1; padding: 0px %2; font-size: %3; }")
            .arg(length(target), length(px(20)), length(px(18))),
        QStringLiteral("QPushButton#choice { font-size: %1; }").arg(length(px(22))),
        QStringLiteral("QPushButton#choice:checked { background: palette(highlight); "
                       "color: palette(highlighted-text); font-weight: bold; }"),
        QStringLiteral("QPushButton#start_pl, QPushButton#start_en, QPushButton#start_uk { "
                       "min-height: %1; min-width: %2; font-size: %3; }")
            .arg(length(qMax(96, px(64))), length(px(220)), length(px(26))),
        QStringLiteral("QToolButton { min-height: %1; min-width: %1; font-size: %2; }")
            .arg(length(target), length(px(18))),
        QStringLiteral("QToolButton:focus { border: %1 solid palette(highlight); border-radius: %2; }")
            .arg(length(px(2)), length(px(20))),
    }
        .join(u'\n');
}

} // namespace zelvar

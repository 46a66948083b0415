/*
 * Puts together the Qt style sheet for the walk-up flow as one string. Each size is worked out
 * during the call from px(), look::textPx() and fixed floors, then written in as a finished pixel
 * number. A string made earlier therefore keeps its old sizes and contrast, and standSheet() has
 * to be called again once the look changes.
 */
#include "stand_sheet.h"

#include "choice_button.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/look.h"
#include "ui/widgets/metrics.h"

#include <QFont>
#include <QFontMetrics>
#include <QStringList>

namespace zelvar {

namespace {

// A style sheet length needs its unit, so 48 becomes "48px", ready for a %n place.
QString length(int pixels)
{
    return QString::number(pixels) + QStringLiteral("px");
}

// In strong contrast every button is white with a black frame, and what is chosen or pressed
// black: the style's grey bevels and tints are gone, and so is any text below 7 : 1.
QString strongSheet()
{
    // The focus rule sets only a width, at least 4 against the usual 2, and takes line and colour
    // from the first rule. On white, #595959 is about 7 : 1, so a lighter grey would break the
    // limit.
    return QStringLiteral(
               "QPushButton, QToolButton { background: white; color: black; border: %1 solid black; "
               "border-radius: %2; }\n"
               "QPushButton:focus, QToolButton:focus { border-width: %3; }\n"
               "QPushButton:checked, QToolButton:checked, QPushButton:pressed, QToolButton:pressed { "
               "background: black; color: white; }\n"
               "QPushButton:disabled { color: #595959; border-color: #595959; }")
        .arg(length(qMax(2, px(2))), length(px(6)), length(qMax(4, px(4))));
}

} // namespace

int standTarget()
{
    // The fixed minimum holds at small factors; px(48) takes over once it is larger.
    return qMax(ChoiceButton::minimumHeight, px(48));
}

QString standSheet()
{
    const int target = standTarget();
    // Same pixel size as the QPushButton rule below, or the three caption lines would be measured
    // wrongly.
    QFont captions;
    captions.setPixelSize(look::textPx(18));
    const int threeLines = 3 * QFontMetrics(captions).lineSpacing();
    // Between rules of equal weight the later one wins, so the strong contrast comes last.
    return QStringList{
        QStringLiteral("QPushButton { min-height: %1; padding: 0px %2; font-size: %3; }")
            .arg(length(target), length(px(20)), length(look::textPx(18))),
        QStringLiteral("QPushButton#choice { font-size: %1; }").arg(length(look::textPx(22))),
        QStringLiteral("QPushButton#choice:checked { background: palette(highlight); "
                       "color: palette(highlighted-text); font-weight: bold; }"),
        // The start screen's two aids carry their caption in each language, a line each.
        QStringLiteral("QPushButton#speechOnButton, QPushButton#startLargeTextButton { min-height: %1; "
                       "padding: %2 %3; }")
            .arg(length(threeLines), length(px(6)), length(px(20))),
        QStringLiteral("QPushButton#start_pl, QPushButton#start_en, QPushButton#start_uk { "
                       "min-height: %1; min-width: %2; font-size: %3; }")
            .arg(length(qMax(96, px(64))), length(px(220)), length(look::textPx(26))),
        QStringLiteral("QToolButton { min-height: %1; min-width: %1; font-size: %2; }")
            .arg(length(target), length(look::textPx(18))),
        QStringLiteral("QToolButton:focus { border: %1 solid palette(highlight); border-radius: %2; }")
            .arg(length(px(2)), length(px(20))),
        // Large text scrolls: a bar a finger can hold.
        QStringLiteral("QScrollBar:vertical { width: %1; background: white; margin: 0px; }\n"
                       "QScrollBar::handle:vertical { background: black; min-height: %1; border-radius: %2; "
                       "margin: %3; }\n"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; }\n"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }")
            .arg(length(qMax(metrics::touchTarget / 2, px(20))), length(px(6)), length(px(3))),
        look::isLarge() ? strongSheet() : QString(),
    }
        .join(u'\n');
}

} // namespace zelvar

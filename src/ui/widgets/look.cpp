#include "look.h"

#include "metrics.h"
#include "text_style.h"

#include <cmath>
#include <QApplication>
#include <QFontMetricsF>
#include <QPalette>
#include <QWidget>

namespace zelvar {

namespace {

bool g_large = false;

// Tells what follows the look that it changed.
class LookNotifier : public QObject
{
    Q_OBJECT

public:
    explicit LookNotifier(QObject* parent = nullptr) : QObject(parent) {}

    static LookNotifier& instance()
    {
        static LookNotifier notifier;
        return notifier;
    }

signals:
    void changed();
};

// The smallest pixel size of the program's font whose capitals are this tall: fonts differ in
// how much of their size the capitals take, so it is measured rather than assumed.
int pixelsForCapitals(double capital)
{
    QFont font = QApplication::font();
    for (int size = static_cast<int>(capital); size < 8 * static_cast<int>(capital); ++size) {
        font.setPixelSize(size);
        if (QFontMetricsF(font).capHeight() >= capital)
            return size;
    }
    return 2 * static_cast<int>(std::ceil(capital));
}

int largeFloor()
{
    // The stand's factor is what it is on full HD, larger on larger screens.
    const double capital =
        look::largeCapitalPixels * std::max(1.0, metrics::scale() / metrics::standEnlargement);
    static double measuredFor = 0;
    static int floor = 0;
    if (capital != measuredFor) {
        measuredFor = capital;
        floor = pixelsForCapitals(capital);
    }
    return floor;
}

} // namespace

void look::setLarge(bool large)
{
    if (large == g_large)
        return;
    g_large = large;
    // What sets no size of its own reads in the program's.
    QFont font = QApplication::font();
    font.setPixelSize(textPx(textStyles::body.pixelSize));
    QApplication::setFont(font);
    const auto restyle = [large] {
        // Only windows that take the application's palette: one with a palette of its own (a
        // tip's dark bubble) keeps it.
        constexpr const char* strong = "zelvarStrongPalette";
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (large && (!widget->testAttribute(Qt::WA_SetPalette) || widget->property(strong).toBool())) {
                widget->setPalette(strongPalette(QApplication::palette()));
                widget->setProperty(strong, true);
            } else if (!large && widget->property(strong).toBool()) {
                widget->setPalette(QPalette());
                widget->setProperty(strong, false);
            }
        }
        for (QWidget* widget : QApplication::allWidgets()) {
            restyleText(widget);
            widget->updateGeometry();
            widget->update();
        }
    };
    // What follows the look measures the texts in their new sizes; and a widget given a new
    // style sheet is polished afresh, taking back the palette it had before, which the second
    // pass replaces.
    restyle();
    emit LookNotifier::instance().changed();
    restyle();
}

bool look::isLarge()
{
    return g_large;
}

int look::smallestTextPx()
{
    return g_large ? largeFloor() : 0;
}

int look::textPx(int designed)
{
    return std::max(px(designed), smallestTextPx());
}

QColor look::ink(const QColor& designed)
{
    if (!g_large || !designed.isValid())
        return designed;
    return designed.lightnessF() > 0.6 && designed.alphaF() > 0.5 ? QColor(Qt::white) : QColor(Qt::black);
}

QPalette look::strongPalette(const QPalette& designed)
{
    QPalette strong = designed;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const QPalette::ColorRole role :
             {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase, QPalette::Light,
              QPalette::Midlight, QPalette::ToolTipBase})
            strong.setColor(group, role, Qt::white);
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText,
              QPalette::ToolTipText, QPalette::Highlight, QPalette::Dark, QPalette::Shadow, QPalette::Mid,
              QPalette::PlaceholderText})
            strong.setColor(group, role, Qt::black);
        strong.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    // What cannot be done yet still reads at 7 : 1 on white: it is told apart by its frame.
    const QColor dimmed(0x59, 0x59, 0x59);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        strong.setColor(QPalette::Disabled, role, dimmed);
    return strong;
}

void look::onLookChange(QObject* owner, std::function<void()> apply)
{
    apply();
    QObject::connect(&LookNotifier::instance(), &LookNotifier::changed, owner, std::move(apply));
}

} // namespace zelvar

#include "look.moc"

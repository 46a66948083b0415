#include "theme.h"

#include "ui/widgets/material_icon.h"
#include "ui/widgets/metrics.h"
#include "ui/widgets/text_style.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

namespace zelvar {

namespace {

// Tonal-spot roles of a light colour scheme generated from the seed 0xFF4CAF50.
struct SeedScheme
{
    QColor primary{0x3b, 0x69, 0x39};
    QColor onPrimary{0xff, 0xff, 0xff};
    QColor primaryContainer{0xbc, 0xf0, 0xb4};
    QColor onPrimaryContainer{0x00, 0x22, 0x04};
    QColor surface{0xf7, 0xfb, 0xf1};
    QColor onSurface{0x19, 0x1d, 0x17};
    QColor onSurfaceVariant{0x42, 0x49, 0x40};
    // The containers darken step by step from pure white to 0xe0e4db; surface lies between the
    // first two.
    QColor surfaceContainerLowest{0xff, 0xff, 0xff};
    QColor surfaceContainerLow{0xf1, 0xf5, 0xec};
    QColor surfaceContainer{0xec, 0xef, 0xe6};
    QColor surfaceContainerHighest{0xe0, 0xe4, 0xdb};
    QColor outline{0x72, 0x79, 0x6f};
    QColor outlineVariant{0xc2, 0xc9, 0xbd};
    QColor inverseSurface{0x2d, 0x32, 0x2c};
    QColor inverseOnSurface{0xef, 0xf2, 0xe9};
};

QPalette paletteFrom(const SeedScheme& s)
{
    QPalette p;
    p.setColor(QPalette::Window, s.surface);
    p.setColor(QPalette::WindowText, s.onSurface);
    p.setColor(QPalette::Base, s.surfaceContainerLowest);
    p.setColor(QPalette::AlternateBase, s.surfaceContainerLow);
    p.setColor(QPalette::Text, s.onSurface);
    p.setColor(QPalette::PlaceholderText, s.onSurfaceVariant);
    p.setColor(QPalette::Button, s.surfaceContainer);
    p.setColor(QPalette::ButtonText, s.onSurface);
    p.setColor(QPalette::BrightText, s.onPrimary);
    p.setColor(QPalette::Highlight, s.primary);
    p.setColor(QPalette::HighlightedText, s.onPrimary);
    p.setColor(QPalette::Link, s.primary);
    p.setColor(QPalette::LinkVisited, s.primary);
    p.setColor(QPalette::ToolTipBase, s.inverseSurface);
    p.setColor(QPalette::ToolTipText, s.inverseOnSurface);
    // These five run from lightest to darkest, the order a style expects when it shades bevels and
    // frames.
    p.setColor(QPalette::Light, s.surfaceContainerLowest);
    p.setColor(QPalette::Midlight, s.surfaceContainerHighest);
    p.setColor(QPalette::Mid, s.outlineVariant);
    p.setColor(QPalette::Dark, s.outline);
    p.setColor(QPalette::Shadow, s.onSurface);
    // Must follow the calls above: they set a colour for every group, Disabled included, and would
    // overwrite these. An alpha of 0.38 is about 97 of 255.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        QColor disabled = s.onSurface;
        disabled.setAlphaF(0.38f);
        p.setColor(QPalette::Disabled, role, disabled);
    }
    return p;
}

} // namespace

void applyTheme(QApplication& app)
{
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    app.setPalette(paletteFrom(SeedScheme{}));
    // Sizes in the screens are in pixels; the body text is 14 of them on a desktop.
    QFont font = QApplication::font();
    font.setPixelSize(px(textStyles::body.pixelSize));
    QApplication::setFont(font);
    app.setStyleSheet(QString());
    // No sheet over the whole application: it would have Qt's style-sheet style polish every
    // widget of the window (a good part of its start-up). The few looks a palette cannot give are
    // the widgets' own (fields, the app bar, dividers), in sheets of their own where they need one.
}

void applyTouchTargets(QApplication& app, bool touch)
{
    // A finger's size whatever the factor.
    const int target = qMax(metrics::touchTarget, px(32));
    const QString sheet = touch ? QStringLiteral("QAbstractButton { min-height: %1px; min-width: %1px; }\n"
                                                 "QRadioButton::indicator { width: %2px; height: %2px; }\n"
                                                 "QPushButton { padding: 0px %2px; }\n")
                                      .arg(target)
                                      .arg(px(16))
                                : QString();
    // A new sheet re-polishes every widget there is: tens of milliseconds of a window's start
    // when nothing changes.
    if (app.styleSheet() != sheet)
        app.setStyleSheet(sheet);
}

void enlargeForStand(QApplication& app, QSize screen)
{
    metrics::setScale(metrics::standScaleFor(screen));
    applyTheme(app);
    applyTouchTargets(app, true);
}

} // namespace zelvar

#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QString>
#include <QWidget>

namespace zelvar {

// Registers the embedded Material Icons font; returns false when the resource is missing.
// Needs the application object.
bool loadMaterialIconFont();

// The icon font at a pixel size, without fallback to other fonts for a missing glyph.
[[nodiscard]] QFont materialIconFont(int pixelSize);

// The glyph of a named icon, or an empty string for a name the application does not use.
[[nodiscard]] QString materialGlyph(QStringView name);

// A crisp icon at any size and device pixel ratio, drawn from the font.
[[nodiscard]] QIcon materialIcon(QStringView name, const QColor& color);

// A named icon shown at a fixed size, as a widget of its own.
class IconView : public QWidget
{
    Q_OBJECT

public:
    IconView(QStringView name, int size, const QColor& color, QWidget* parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override { return {m_size, m_size}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_name;
    int m_size;
    QColor m_color;
};

} // namespace zelvar

#pragma once

#include <QColor>
#include <QIcon>
#include <QPainterPath>
#include <QString>
#include <QWidget>

class QPainter;

namespace zelvar {

// The outline of a named icon, in a square of side 1 with the glyph placed as the font places
// it; an empty path for a name the application does not use.
[[nodiscard]] const QPainterPath& materialIconPath(QStringView name);

// Paints a named icon centred in the rectangle, as large as its shorter side.
void paintMaterialIcon(QPainter& painter, const QRectF& rect, QStringView name, const QColor& color);

// A crisp icon at any size and device pixel ratio, drawn from the outline.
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

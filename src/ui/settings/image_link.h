#pragma once

#include <QAbstractButton>
#include <QImage>
#include <QSvgRenderer>

namespace zelvar {

// An image that opens a web page: an SVG or a raster drawn within its box, proportions kept,
// with a rounded highlight under the mouse and when focused.
class ImageLink : public QAbstractButton
{
    Q_OBJECT

public:
    // Either `box` is the size to fit into, or, with a width of 0, the height to scale to.
    ImageLink(const QString& resource, QSize box, int margin, int highlightRadius, QWidget* parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] bool hasImage() const { return m_svg.isValid() || !m_raster.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] QSizeF naturalSize() const;
    [[nodiscard]] QSize imageSize() const;

    QSvgRenderer m_svg;
    QImage m_raster;
    QSize m_box;
    int m_margin;
    int m_radius;
};

} // namespace zelvar

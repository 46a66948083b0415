#pragma once

#include <QAbstractButton>
#include <QPixmap>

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
    [[nodiscard]] bool hasImage() const { return !m_natural.isEmpty(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] QSize imageSize() const;
    [[nodiscard]] QPixmap pixmap(QSize size, qreal devicePixelRatio) const;

    QString m_resource;
    QSizeF m_natural;
    QSize m_box;
    int m_margin;
    int m_radius;
};

} // namespace zelvar

#include "material_icon.h"

#include "metrics.h"

#include <QFontDatabase>
#include <QIconEngine>
#include <QPainter>
#include <utility>

namespace zelvar {

namespace {

const QString fontFamily = QStringLiteral("Material Icons");

// Generated from material_icons.list: { u"name", codepoint }, …
constexpr std::pair<const char16_t*, char16_t> codepoints[] = {
#include "material_icon_codepoints.inc"
};

void paintGlyph(QPainter& painter, const QRect& rect, const QString& glyph, const QColor& color)
{
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(materialIconFont(qMin(rect.width(), rect.height())));
    painter.setPen(color);
    painter.drawText(rect, Qt::AlignCenter, glyph);
    painter.restore();
}

class GlyphIconEngine : public QIconEngine
{
public:
    GlyphIconEngine(QString glyph, QColor color) : m_glyph(std::move(glyph)), m_color(std::move(color)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        QColor color = m_color;
        if (mode == QIcon::Disabled)
            color.setAlphaF(0.38f);
        paintGlyph(*painter, rect, m_glyph, color);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        QPixmap pixmap(size * scale);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new GlyphIconEngine(m_glyph, m_color); }

private:
    QString m_glyph;
    QColor m_color;
};

} // namespace

bool loadMaterialIconFont()
{
    static const int id =
        QFontDatabase::addApplicationFont(QStringLiteral(":/zelvar/fonts/MaterialIcons-Regular.ttf"));
    return id >= 0;
}

QFont materialIconFont(int pixelSize)
{
    QFont font(fontFamily);
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QString materialGlyph(QStringView name)
{
    for (const auto& [iconName, codepoint] : codepoints) {
        if (name == QStringView(iconName))
            return QString(QChar(codepoint));
    }
    return {};
}

QIcon materialIcon(QStringView name, const QColor& color)
{
    return QIcon(new GlyphIconEngine(materialGlyph(name), color));
}

IconView::IconView(QStringView name, int size, const QColor& color, QWidget* parent)
    : QWidget(parent), m_name(name.toString()), m_size(px(size)), m_color(color)
{
    setFixedSize(m_size, m_size);
    setAttribute(Qt::WA_TranslucentBackground);
}

void IconView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintGlyph(painter, rect(), materialGlyph(m_name), m_color);
}

} // namespace zelvar

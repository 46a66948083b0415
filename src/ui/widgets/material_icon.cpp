#include "material_icon.h"

#include <QFontDatabase>
#include <QIconEngine>
#include <QPainter>

#include <array>
#include <utility>

namespace zelvar {

namespace {

const QString fontFamily = QStringLiteral("Material Icons");

// Codepoints of the icons the application shows. The rounded warning of the design has no
// glyph of its own in this font; the plain outline warning stands in for it.
constexpr std::array<std::pair<const char16_t*, char16_t>, 21> codepoints{{
    {u"arrow_back", 0xe5c4},      {u"bedtime", 0xef44},          {u"breakfast_dining", 0xea54},
    {u"cake", 0xe7e9},            {u"check_circle", 0xe86c},     {u"cookie", 0xeaac},
    {u"error_outline", 0xe001},   {u"fitness_center", 0xeb43},   {u"height", 0xea16},
    {u"hourglass_empty", 0xe88b}, {u"local_bar", 0xe540},        {u"monitor_weight", 0xf039},
    {u"percent", 0xeb58},         {u"person", 0xe7fd},           {u"priority_high", 0xe645},
    {u"refresh", 0xe5d5},         {u"settings", 0xe8b8},         {u"smoking_rooms", 0xeb4b},
    {u"warning_amber", 0xf083},   {u"warning_amber_rounded", 0xf083}, {u"wc", 0xe63d},
}};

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
    static const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/zelvar/fonts/MaterialIcons-Regular.ttf"));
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
    : QWidget(parent), m_name(name.toString()), m_size(size), m_color(color)
{
    setFixedSize(size, size);
    setAttribute(Qt::WA_TranslucentBackground);
}

void IconView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintGlyph(painter, rect(), materialGlyph(m_name), m_color);
}

} // namespace zelvar

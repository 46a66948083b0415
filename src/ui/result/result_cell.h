#pragma once

#include <QWidget>

namespace zelvar {

class TipBubble;

// One value tile of the result: a value box and its caption beside it, explained by a tooltip
// above it. Painted as one piece, so a screen reader meets one object, "<caption>: <value>",
// with the explanation as its description.
class ResultCell : public QWidget
{
    Q_OBJECT

public:
    static constexpr int boxWidth = 64;
    static constexpr int boxHeight = 56;
    static constexpr int gap = 10;
    static constexpr int captionTop = 6;

    ResultCell(const QString& label, const QString& explanation, bool highlighted = false,
               QWidget* parent = nullptr);

    void setValue(const QString& value);
    // The caption and the explanation, in another language.
    void setTexts(const QString& label, const QString& explanation);
    [[nodiscard]] const QString& value() const { return m_value; }
    [[nodiscard]] const QString& label() const { return m_label; }
    [[nodiscard]] TipBubble* tip() const { return m_tip; }
    // The value's font: larger at a stand, the age of health largest of all.
    [[nodiscard]] QFont figureFont() const;
    [[nodiscard]] QFont captionFont() const;

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // A tap is the tile's own (it explains itself): it goes no further, to the panel.
    void mousePressEvent(QMouseEvent* event) override;

private:
    [[nodiscard]] QSize box() const;
    [[nodiscard]] int captionHeight(int width) const;
    void updateAccessibleName();

    QString m_label;
    QString m_value;
    bool m_highlighted;
    TipBubble* m_tip;
};

} // namespace zelvar

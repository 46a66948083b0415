#pragma once

#include <QFrame>

class QLabel;

namespace zelvar {

class TipBubble;

// One value tile of the result: a value box and its caption, explained by a tooltip.
class ResultCell : public QFrame
{
    Q_OBJECT

public:
    ResultCell(const QString& label, const QString& explanation, bool highlighted = false,
               QWidget* parent = nullptr);

    void setValue(const QString& value);
    [[nodiscard]] QString value() const;
    [[nodiscard]] QString label() const;
    [[nodiscard]] TipBubble* tip() const { return m_tip; }

private:
    QLabel* m_value;
    QLabel* m_label;
    TipBubble* m_tip;
};

} // namespace zelvar

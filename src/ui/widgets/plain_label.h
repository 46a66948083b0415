#pragma once

#include <array>
#include <QFont>
#include <QLabel>
#include <QMargins>

namespace zelvar {

// A label that shows its text as it is, never as markup. When it wraps, it remembers the
// heights it has measured: a layout pass asks each label several times, and QLabel shapes
// the whole text again on every question.
class PlainLabel : public QLabel
{
    Q_OBJECT

public:
    explicit PlainLabel(const QString& text, QWidget* parent = nullptr);

    [[nodiscard]] int heightForWidth(int width) const override;

private:
    struct Measured
    {
        int width = -1;
        int height = 0;
    };

    mutable QString m_measuredText;
    mutable QFont m_measuredFont;
    mutable QMargins m_measuredMargins;
    mutable std::array<Measured, 4> m_measured{};
    mutable std::size_t m_next = 0;
};

} // namespace zelvar

#pragma once

#include <QLabel>

namespace zelvar {

// One entry of the classic mode's legend, "3 = 7-8 godzin". The chosen one is bold and green
// for the eye, and selected for a screen reader.
class LegendEntry : public QLabel
{
    Q_OBJECT

public:
    LegendEntry(const QString& text, QWidget* parent = nullptr);

    void setChosen(bool chosen);
    [[nodiscard]] bool isChosen() const { return m_chosen; }

private:
    bool m_chosen = false;
};

} // namespace zelvar

#pragma once

#include <QLabel>

namespace zelvar {

// A row's label, with a red " *" after it when the entry is required.
class LabelWithStar : public QLabel
{
    Q_OBJECT

public:
    LabelWithStar(const QString& label, bool required, QWidget* parent = nullptr);

    void setLabel(const QString& label);

private:
    bool m_required;
};

// The icon, a gap of 8 and the label, as every row starts.
class LabelLine : public QWidget
{
    Q_OBJECT

public:
    LabelLine(const QString& icon, const QString& label, bool required, QWidget* parent = nullptr);

    [[nodiscard]] LabelWithStar* label() const { return m_label; }

private:
    LabelWithStar* m_label;
};

} // namespace zelvar

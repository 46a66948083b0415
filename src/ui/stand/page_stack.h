#pragma once

#include <QWidget>

class QStackedLayout;

namespace zelvar {

// The flow's steps, one shown at a time, and as large as the one shown: a stacked widget makes
// room for the largest of its pages, which in a scroll area would leave every step with the
// result's height to scroll through.
class PageStack : public QWidget
{
    Q_OBJECT

public:
    explicit PageStack(QWidget* parent = nullptr);

    void addWidget(QWidget* page);
    void setCurrentIndex(int index);
    [[nodiscard]] QWidget* currentWidget() const;

private:
    QStackedLayout* m_layout;
};

} // namespace zelvar

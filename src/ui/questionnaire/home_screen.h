#pragma once

#include <QWidget>

namespace zelvar {

// The questionnaire screen: the form and the result panel.
class HomeScreen : public QWidget
{
    Q_OBJECT

public:
    explicit HomeScreen(QWidget* parent = nullptr);

signals:
    void settingsRequested();
};

} // namespace zelvar

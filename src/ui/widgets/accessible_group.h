#pragma once

#include <QWidget>

namespace zelvar {

// A plain container a screen reader hears as a named group of the controls inside it.
class AccessibleGroup : public QWidget
{
    Q_OBJECT

public:
    explicit AccessibleGroup(QWidget* parent = nullptr);
};

} // namespace zelvar

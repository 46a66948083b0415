#pragma once

#include "ui/widgets/overlay.h"

class QPushButton;

namespace zelvar {

// "Zacząć od nowa?" over the dimmed step, asked within the window (no desktop dialog at a
// stand): a tap meant for a language must not cost a visitor their answers. "Nie" is the default.
class RestartQuestion : public Overlay
{
    Q_OBJECT

public:
    explicit RestartQuestion(QWidget* parent);

signals:
    void restartConfirmed();
};

} // namespace zelvar

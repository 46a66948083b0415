#pragma once

#include <QWidget>

namespace zelvar {

// The about block at the end of the settings screen: the figure, name and version, who made
// the application and for whom, the permitted use and the licence. Four items open web pages.
class AboutSection : public QWidget
{
    Q_OBJECT

public:
    explicit AboutSection(QWidget* parent = nullptr);

    // The permitted use, shown above the licence link.
    static QString notice();
};

} // namespace zelvar

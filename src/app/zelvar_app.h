#pragma once

#include <QWidget>

class QApplication;
class QStackedWidget;

namespace zelvar {

class HomeScreen;

// The one window: the questionnaire screen at the bottom of a stack of screens.
class ZelvarApp : public QWidget
{
    Q_OBJECT

public:
    explicit ZelvarApp(QWidget* parent = nullptr);

    // Name, version, organisation, icon and theme of the application object.
    static void configure(QApplication& app);

    [[nodiscard]] HomeScreen* homeScreen() const { return m_home; }
    [[nodiscard]] QWidget* currentScreen() const;

    // Screens pushed on top are owned by the window and deleted when popped.
    void pushScreen(QWidget* screen);
    void popScreen();

private:
    QStackedWidget* m_stack;
    HomeScreen* m_home;
};

} // namespace zelvar

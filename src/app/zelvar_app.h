#pragma once

#include <chrono>
#include <QWidget>

class QApplication;
class QStackedWidget;

namespace zelvar {

class HomeScreen;
class IdleBanner;
class IdleWatcher;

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

    // At a stand: full screen, larger touch targets, the card printed but never saved. Off by
    // default; nothing of it shows when it is off.
    void setStandMode(bool stand);
    [[nodiscard]] bool isStandMode() const { return m_stand; }
    // After this long without input, a countdown, then the visitor is forgotten; zero never.
    void setIdleReset(std::chrono::milliseconds idle);
    [[nodiscard]] IdleWatcher* idleWatcher() const { return m_idle; }
    [[nodiscard]] IdleBanner* idleBanner() const { return m_banner; }

    // Nothing of the visitor remains: the form as new, any dialog and tooltip closed, back on
    // the questionnaire at its top with the cursor in the name. The display mode stays.
    void forgetVisitor();
    void toggleFullScreen();

private:
    QStackedWidget* m_stack;
    HomeScreen* m_home;
    IdleBanner* m_banner;
    IdleWatcher* m_idle;
    bool m_stand = false;
};

} // namespace zelvar

#pragma once

#include "settings/language.h"
#include "staff_pin.h"

#include <chrono>
#include <QList>
#include <QWidget>

class QApplication;
class QShortcut;
class QStackedWidget;

namespace zelvar {

class HomeScreen;
class LinkGuard;
class IdleBanner;
class IdleWatcher;
class Keypad;
class ServiceLink;
class StandFlow;
class StandLock;
class StandStats;

// What the window shows a visitor: the whole form with its result (a desktop), or the walk-up
// flow, one step at a time (a stand). Only the one shown is built.
enum class FrontEnd
{
    form,
    walkUp,
};

// The one window: the questionnaire screen at the bottom of a stack of screens, or at a stand the
// walk-up flow in its place.
class ZelvarApp : public QWidget
{
    Q_OBJECT

public:
    explicit ZelvarApp(FrontEnd frontEnd = FrontEnd::form, QWidget* parent = nullptr);

    // Name, version, organisation, icon and theme of the application object.
    static void configure(QApplication& app);

    // The front-end the window was built with; the other is null.
    [[nodiscard]] HomeScreen* homeScreen() const { return m_home; }
    [[nodiscard]] StandFlow* standFlow() const { return m_flow; }
    [[nodiscard]] QWidget* currentScreen() const;

    // Screens pushed on top are owned by the window and deleted when popped.
    void pushScreen(QWidget* screen);
    void popScreen();

    // At a stand: locked full screen and on top, larger touch targets, no settings, the card
    // printed without a dialog and never saved, no link or program opened. Only the staff's
    // Ctrl+Alt+Q leaves. Off by default; nothing of it shows when it is off.
    void setStandMode(bool stand);
    [[nodiscard]] bool isStandMode() const { return m_stand; }
    // After this long without input, a countdown, then the visitor is forgotten; zero never.
    void setIdleReset(std::chrono::milliseconds idle);
    // The language the window starts in, and which each idle reset brings back.
    void setStartLanguage(Language language);
    [[nodiscard]] IdleWatcher* idleWatcher() const { return m_idle; }
    [[nodiscard]] IdleBanner* idleBanner() const { return m_banner; }
    // The keys on screen, once a stand has made them.
    [[nodiscard]] Keypad* keypad() const { return m_keypad; }
    [[nodiscard]] StandLock* standLock() const { return m_lock; }

    // Nothing of the visitor remains: the form as new (or the walk-up flow back on its start
    // screen), any dialog and tooltip closed, the start language back. The display mode stays.
    // `idle`: the visitor left it to the idle reset.
    void forgetVisitor(bool idle = false);
    // The stand's counts, which each visitor joins as they leave; none: nothing is counted.
    void setStandStats(StandStats* stats) { m_standStats = stats; }
    [[nodiscard]] StandStats* standStats() const { return m_standStats; }
    // A service the stand depends on, whose state its staff see when they open their dialog.
    void addServiceLink(ServiceLink* link) { m_serviceLinks.append(link); }
    // F11, except at a stand, which stays full screen.
    void toggleFullScreen();
    // The staff's way out of a stand: asks first (for the PIN, when one is set), then ends the
    // application.
    void askToLeaveStand();
    // What the way out asks for; no PIN unless given.
    void setStaffGate(StaffGate gate) { m_gate = std::move(gate); }

signals:
    // The staff ended the stand: the application ends with status 0.
    void standLeft();
    // The window's first frame is on screen (or, unpainted, two seconds after it was shown): what
    // it does not show may be made now. Once.
    void firstFramePainted();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void tellFirstFrame();
    void keepFullScreen();
    void takeBackFullScreen();

    QStackedWidget* m_stack;
    HomeScreen* m_home = nullptr;
    StandFlow* m_flow = nullptr;
    QWidget* m_base; // the screen at the bottom of the stack: the form, or the walk-up flow
    IdleBanner* m_banner;
    IdleWatcher* m_idle;
    QShortcut* m_leaveChord;
    LinkGuard* m_links;
    Keypad* m_keypad = nullptr;
    StandLock* m_lock;
    StandStats* m_standStats = nullptr;
    QList<ServiceLink*> m_serviceLinks;
    StaffGate m_gate;
    bool m_stand = false;
    Language m_startLanguage = Language::pl;
    bool m_leaving = false;
    bool m_watchingScreen = false;
    bool m_painted = false;
};

} // namespace zelvar

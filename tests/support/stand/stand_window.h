#pragma once

#include "app/zelvar_app.h"
#include "settings/language.h"
#include "ui/result/card_printer.h"

#include <chrono>
#include <memory>
#include <QSize>
#include <QString>
#include <QWidget>

namespace zelvar {

class AboutStep;
class HomeScreenState;
class Keypad;
class StandFlow;
struct SampleVisitor;

// What every test of the application's window does first: warnings fail the test, and the
// application object is named and themed as the program's own.
void prepareAppTest();

// `zelvar --stand` as the command line opens it, on a screen of this size: the walk-up flow in
// the stand's theme, started in a language, with a printer of the test's (one that takes every
// card unless given another), shown and active. Its end puts the desktop's theme and Polish back.
struct StandWindow
{
    // The screens stands have.
    static const QList<QSize> screens;

    explicit StandWindow(QSize screen = {1366, 768}, Language start = Language::pl,
                         std::unique_ptr<CardPrinter> printer = {});
    ~StandWindow();
    StandWindow(const StandWindow&) = delete;
    StandWindow& operator=(const StandWindow&) = delete;

    [[nodiscard]] StandFlow* flow() const;
    [[nodiscard]] AboutStep* about() const;
    [[nodiscard]] Keypad* keypad() const;
    [[nodiscard]] HomeScreenState& state() const;
    // The first one of this name on screen, if any.
    template <typename T = QWidget> [[nodiscard]] T* find(const QString& name) const
    {
        for (T* widget : window->findChildren<T*>(name)) {
            if (widget->isVisible())
                return widget;
        }
        return nullptr;
    }

    // A finger: only what is on screen, on top, can be tapped; it goes down where the widget is at
    // that moment, stays down for `hold` while whatever the press set off happens (a layout, the
    // keys going), and lifts at the same point, a tap only if it is still over the widget.
    void tap(QWidget* widget) { tap(widget, hold); }
    void tap(QWidget* widget, std::chrono::milliseconds hold);
    // Down at a point of the window, and up at the same point after `hold`.
    void press(QPoint at, std::chrono::milliseconds hold = std::chrono::milliseconds(100)) const;
    void tapKey(const QString& key);
    void tapKeys(const QString& keys);
    // The answer of this index among those on screen.
    void tapChoice(int index);

    // The visitor on the start screen taps a language, and is on "O Tobie".
    void startIn(Language language);
    // Straight to the result step with this visitor's answers, as if typed and tapped.
    void showResultOf(const SampleVisitor& visitor);

    std::unique_ptr<ZelvarApp> window;
    // The screen it was opened on: the window must never grow past it.
    QSize screen;
    int taps = 0;
    // Each tap's hold: none by default, the events of the press handled before the lift.
    std::chrono::milliseconds hold{0};
};

[[nodiscard]] QString sizeName(QSize size);
// A test's rows for every screen stands have in every language: columns `screen` and `language`.
void addScreenAndLanguageRows();

// The two ways a stand forgets its visitor: left alone until the countdown ends, or told to by the
// visitor's "Zacznij od nowa" and "Tak, od nowa".
enum class Farewell
{
    idleReset,
    startAgain,
};
// A "farewell" column with a row for each.
void addFarewellRows();
// The stand forgets its visitor that way; done once it has.
void sayFarewell(StandWindow& stand, Farewell farewell);

} // namespace zelvar

Q_DECLARE_METATYPE(zelvar::Farewell)

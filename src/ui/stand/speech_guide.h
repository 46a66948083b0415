#pragma once

#include "control_reader.h"
#include "ui/visitor/form_field.h"

#include <functional>
#include <memory>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QKeyEvent;
class QLineEdit;
class QWidget;

namespace zelvar {

class SpeechOutput;
class StandFlow;
class TouchExplorer;
struct Utterance;

// The stand's voice for a visitor who cannot see the screen. Off until asked for on the start
// screen (a finger held still three seconds anywhere, any key of a keyboard or keypad, or the
// speaker button); on, it says each step, question and answer, what was typed and what is wrong,
// and the result when the visitor asks for it; a touch or a drag says what is under the finger, a
// double tap anywhere presses it, a swipe moves along; the keys move, press, type, repeat and
// help. It ends with the visitor. Every word it says of a control is what the control tells a
// screen reader.
class SpeechGuide : public QObject
{
    Q_OBJECT

public:
    // A property of a part of the screen that Tab reaches after the step's own content, in the
    // order of its value (1 before 2): a visitor arriving on a step meets the step first, and what
    // would end their way through it (speech off) last.
    static constexpr char tabsAfterContent[] = "zelvarTabsAfterContent";

    SpeechGuide(StandFlow& flow, std::unique_ptr<SpeechOutput> voice, QObject* parent = nullptr);
    ~SpeechGuide() override;

    [[nodiscard]] bool isOn() const { return m_on; }
    [[nodiscard]] SpeechOutput& voice() const { return *m_voice; }
    [[nodiscard]] TouchExplorer* explorer() const { return m_explorer; }
    void setVoice(std::unique_ptr<SpeechOutput> voice);

    void turnOn();
    // Off, the voice back to its usual loudness and pace for the next visitor, silent or with a
    // last word.
    void turnOff(const QStringList& farewell = {});
    // The visitor asked for speech to end (its button): at once on the start screen or for a
    // visitor who can see (who started it by chance); on a step, once asked again, and then told
    // how to bring it back.
    void offRequested();
    // The visitor stayed at the idle prompt: where they are, said again, and the key that kept them
    // does nothing more.
    void keptAtPrompt();
    // The control last said, which a double tap or Enter presses.
    [[nodiscard]] QWidget* current() const { return m_current; }

    // Said now, in the language on screen, when speech is on.
    void announce(const QString& text);
    void announce(const QStringList& texts);

    // The flow moved to a step (0 the start screen).
    void stepShown(int step);

signals:
    void turnedOn();
    void turnedOff();
    // The visitor did something: someone is there.
    void visitorActed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void greet();
    void explore(QPoint at, bool fresh);
    void tapped(QPoint at);
    void activate();
    // Along the controls and texts; onto a field with the cursor too when `focusing` (the keys),
    // so that keys type into it; a swipe only says it. Tab, as a screen reader's, passes the texts
    // by and stops only where something can be done.
    enum class Stops
    {
        everything,
        actionable
    };
    void moveBy(int steps, bool focusing, Stops stops = Stops::everything);
    void say(const QList<Spoken>& parts, const QString& before = {});
    void sayControl(QWidget* control, const QString& before = {});
    // What a tile or a line of the chart says, from the visitor's result; empty for anything else.
    [[nodiscard]] QString resultPart(QWidget* control) const;
    bool handleKey(QKeyEvent* event);
    // What was typed into the field that still has the cursor, or what is left after a deletion;
    // nothing once the cursor has moved on by itself (a whole age), whose words were said.
    void afterTyping(QWidget* field, const QString& typed, bool deleted);
    void help();
    // The help's first words: where the visitor is, and what can be done there.
    [[nodiscard]] QStringList whereAndWhat() const;
    void readResult();
    // The control a visitor meets first on a step: its first answer, the field with the cursor.
    [[nodiscard]] QWidget* firstOfContent() const;
    // The controls Tab stops at, the step's content first.
    [[nodiscard]] QList<QWidget*> tabStops(QList<QWidget*> controls) const;
    // The keyboard's focus onto what the keys moved to, so that typing reaches only a field the
    // visitor is on; said by the guide, not by the focus change.
    void focusOn(QWidget* control);
    void focusMoved(QWidget* from, QWidget* to);
    [[nodiscard]] QWidget* root() const;
    [[nodiscard]] QString stepSummary(int step) const;
    // "Wzrost: 181 centymetrów", and what is wrong with it; nothing for an empty field.
    [[nodiscard]] QString whatFieldHolds(QLineEdit* field) const;
    // A personal field's value said with its unit.
    [[nodiscard]] QString spokenValue(FormField field, const QString& typed) const;

    StandFlow& m_flow;
    std::unique_ptr<SpeechOutput> m_voice;
    TouchExplorer* m_explorer;
    bool m_on = false;
    // A gesture of speech mode used since it came on: from then on a plain tap on "Wyłącz mowę"
    // explores as any other, so that a visitor who cannot see never leaves it by accident.
    bool m_gestured = false;
    QPointer<QWidget> m_current;
    // The control said before the finger went down: a swipe moves on from it, not from what the
    // swipe passed over on its way.
    QPointer<QWidget> m_beforeTouch;
    // What the next announcement of a step begins with: the answer just chosen.
    QString m_prefix;
    bool m_resultAsked = false;
    // The card was printed: the next print notice says so, and the card is read with it.
    bool m_cardPrinted = false;
    // A step was just announced: the focus it moved speaks with it, not before it.
    bool m_stepJustShown = false;
    // The guide moves the focus, or presses something, and says itself what came of it.
    bool m_ownMove = false;
    // How the visitor moves: by keys, or by touch; what they are told of moving follows.
    bool m_byKeys = false;
    // "Wyłącz czytanie" pressed once on a step: pressed again, it ends speech.
    bool m_askedToTurnOff = false;
    QPointer<QWidget> m_askedAt;
    // The visitor ended speech on this visit: a finger held still brings it back on any step.
    bool m_mayComeBack = false;
    // The key that kept the visitor at the idle prompt is not a key for anything else.
    bool m_keptAtPrompt = false;
};

} // namespace zelvar

#pragma once

#include "settings/language.h"
#include "spoken_text.h"
#include "ui/widgets/translations.h"

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace zelvar {

// A text to say, and the language to say it in.
struct Spoken
{
    QString text;
    Language language;
    [[nodiscard]] friend bool operator==(const Spoken&, const Spoken&) = default;
};

// What a control says of itself to a visitor who cannot see it, from what it tells a screen
// reader (its accessible name, description, role and state), put in the words of the language on
// screen: "Nigdy nie paliłem, odpowiedź 1 z 4", "Dalej, przycisk", "Wiek, pole, 47". A language's
// own button speaks that language.
namespace controlReader {

// A property of a label whose words a control already says (a field's unit, the reason beside a
// button that is not open yet): read with the control, not again as a text of its own.
inline constexpr char saidWithControl[] = "zelvarSaidWithControl";
// A property of a text or a button written in another language than the screen's: that
// language's code, so that it is said in its own voice.
inline constexpr const char* spokenIn = spokenInProperty;

// The controls and texts a visitor meets under `root`, in the order a screen reader reads them
// (the order the eye does): buttons, fields and keys, and the texts between them; only those on
// screen.
[[nodiscard]] QList<QWidget*> controlsIn(QWidget* root);
// The control of that list at or around a widget (a label of a button speaks as the button).
[[nodiscard]] QWidget* controlAt(QWidget* root, QWidget* under);
// What it says of itself, part by part, each in its voice: a language's own button its name in
// that language's voice and what it is in the screen's.
[[nodiscard]] QList<Spoken> describeInParts(QWidget* control, spoken::Sex sex = spoken::Sex::unknown);
// The same in one text: the first part, with the others when they are in its language.
[[nodiscard]] Spoken describe(QWidget* control, spoken::Sex sex = spoken::Sex::unknown);
// Whether it is one of the on-screen keys, which type into the field that has the cursor.
[[nodiscard]] bool isKey(const QWidget* control);
// Whether a double tap or Enter does something with it (a button, a field, a key).
[[nodiscard]] bool isActionable(const QWidget* control);
// Every text under `root` as a screen reader reads it, for a result read aloud.
[[nodiscard]] QStringList texts(QWidget* root);
// A text for the ear (spoken::text).
[[nodiscard]] QString forTheEar(const QString& text, Language language,
                                spoken::Sex sex = spoken::Sex::unknown);

} // namespace controlReader

} // namespace zelvar

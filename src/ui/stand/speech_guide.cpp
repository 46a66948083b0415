#include "speech_guide.h"

#include "about_step.h"
#include "result_step.h"
#include "spoken_text.h"
#include "stand_flow.h"
#include "touch_explorer.h"
#include "ui/result/card_actions.h"
#include "ui/result/contributions_chart.h"
#include "ui/result/phone_code.h"
#include "ui/result/result_card.h"
#include "ui/result/result_cell.h"
#include "ui/result/result_panel.h"
#include "ui/result/result_view.h"
#include "ui/visitor/form_field.h"
#include "ui/visitor/home_screen_state.h"
#include "ui/widgets/overlay.h"
#include "ui/widgets/translations.h"
#include "voice/speech_output.h"

#include <cmath>
#include <optional>
#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <utility>

namespace zelvar {

namespace {

std::string codeOf(Language language)
{
    return languageCode(language).toStdString();
}

bool isModifierOnly(int key)
{
    return key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Shift || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr || key == Qt::Key_unknown;
}

// A number said with its unit in the form the language gives that number: "47 lat", "92
// kilogramy", "181 centymetrów", "92,5 kilograma".
struct Noun
{
    const char* source;
    const char* comment;
};

QString withUnit(std::optional<double> value, const QString& typed, Noun whole, const char* part)
{
    if (!value)
        return typed;
    // Typed with a decimal sign, it is said with it, as the screen shows it ("92,0 kilograma").
    const bool integer = *value == std::floor(*value) && !typed.contains(u',') && !typed.contains(u'.');
    if (integer && *value >= 0 && *value < 1000000)
        return QCoreApplication::translate("zelvar::SpeechGuide", whole.source, whole.comment,
                                           static_cast<int>(*value));
    return QCoreApplication::translate("zelvar::SpeechGuide", part)
        .arg(controlReader::forTheEar(typed, currentLanguage()));
}

// The personal field a widget is, if it is one.
std::optional<FormField> personalFieldOf(const AboutStep& step, const QWidget* widget)
{
    for (const FormField field : personalFields) {
        if (widget && step.field(field) == widget)
            return field;
    }
    return std::nullopt;
}

} // namespace

SpeechGuide::SpeechGuide(StandFlow& flow, std::unique_ptr<SpeechOutput> voice, QObject* parent)
    : QObject(parent), m_flow(flow), m_voice(std::move(voice)), m_explorer(new TouchExplorer(&flow, this))
{
    connect(m_explorer, &TouchExplorer::touched, this, &SpeechGuide::visitorActed);
    connect(m_explorer, &TouchExplorer::held, this, [this] {
        if (!m_on && m_flow.step() == 0)
            turnOn();
    });
    connect(m_explorer, &TouchExplorer::explored, this, &SpeechGuide::explore);
    connect(m_explorer, &TouchExplorer::tapped, this, &SpeechGuide::tapped);
    connect(m_explorer, &TouchExplorer::doubleTapped, this, [this] {
        m_gestured = true;
        // What the double tap's first touch said is not what it presses: the control said before.
        m_current = m_beforeTouch;
        activate();
    });
    connect(m_explorer, &TouchExplorer::swiped, this, [this](int direction) {
        m_gestured = true;
        m_current = m_beforeTouch;
        moveBy(direction, false);
    });
    connect(qApp, &QApplication::focusChanged, this, &SpeechGuide::focusMoved);
    // A card printed, then the line that says so: the card is said with it.
    connect(m_flow.card(), &CardActions::printed, this, [this] { m_cardPrinted = true; });
    connect(m_flow.card(), &CardActions::printNotice, this, [this](const QString& notice) {
        const bool printed = std::exchange(m_cardPrinted, false);
        if (!m_on || notice.isEmpty())
            return;
        const std::optional<ResultCard> card = m_flow.card()->currentCard();
        if (printed && card)
            announce(QStringList{notice, tr("Na karcie:")} +
                     card->summaryText().split(u'\n', Qt::SkipEmptyParts));
        else
            announce(notice);
    });
    qApp->installEventFilter(this);
    stepShown(m_flow.step());
}

SpeechGuide::~SpeechGuide()
{
    qApp->removeEventFilter(this);
}

void SpeechGuide::setVoice(std::unique_ptr<SpeechOutput> voice)
{
    m_voice = std::move(voice);
}

QWidget* SpeechGuide::root() const
{
    // A question over the screen is all there is to reach while it is up.
    QWidget* window = m_flow.window();
    for (Overlay* overlay : window->findChildren<Overlay*>()) {
        if (overlay->isVisible() && overlay->geometry() == overlay->parentWidget()->rect())
            return overlay;
    }
    return window;
}

void SpeechGuide::turnOn()
{
    if (m_on)
        return;
    m_on = true;
    m_gestured = false;
    m_current = nullptr;
    m_explorer->setActive(true);
    m_explorer->setWatchingForHold(false);
    emit turnedOn();
    greet();
}

void SpeechGuide::turnOff(const QString& farewell)
{
    const bool wasOn = m_on;
    m_on = false;
    m_current = nullptr;
    m_prefix.clear();
    m_explorer->setActive(false);
    m_voice->resetVoice();
    if (farewell.isEmpty())
        m_voice->stop();
    else
        m_voice->say(farewell.toStdString(), codeOf(currentLanguage()));
    m_explorer->setWatchingForHold(m_flow.step() == 0);
    if (wasOn)
        emit turnedOff();
}

void SpeechGuide::greet()
{
    //: Said on the start screen in each language, in its own voice: how to choose this language
    //: (its button is named in the language itself: "English", "Українська").
    static constexpr const char* howToChoose = QT_TRANSLATE_NOOP(
        "zelvar::SpeechGuide", "Mówię po polsku. Dotknij przycisku Polski i stuknij dwukrotnie, albo "
                               "naciskaj Tab, aż usłyszysz „Polski”, a potem Enter.");
    if (m_flow.step() != 0) {
        stepShown(m_flow.step());
        return;
    }
    // How to choose the language, in each language in its own voice: the stand's first.
    std::vector<Utterance> greeting;
    std::vector<Language> order{currentLanguage()};
    for (const Language language : allLanguages) {
        if (language != currentLanguage())
            order.push_back(language);
    }
    for (const Language language : order) {
        greeting.push_back(
            {translatedIn(language, "zelvar::SpeechGuide", howToChoose).toStdString(), codeOf(language)});
    }
    greeting.push_back({tr("Dotykaj ekranu jednym palcem, a usłyszysz, co jest pod nim; stuknij dwukrotnie "
                           "w dowolnym miejscu, aby to wybrać. F1 to pomoc.")
                            .toStdString(),
                        codeOf(currentLanguage())});
    m_voice->say(greeting);
}

void SpeechGuide::announce(const QString& text)
{
    announce(QStringList{text});
}

void SpeechGuide::announce(const QStringList& texts)
{
    if (!m_on)
        return;
    const Language language = currentLanguage();
    const spoken::Sex sex = spoken::sexOf(m_flow.state()->plec());
    std::vector<Utterance> said;
    for (const QString& text : texts) {
        if (!text.trimmed().isEmpty())
            said.push_back({spoken::text(text, language, sex).toStdString(), codeOf(language)});
    }
    if (!said.empty())
        m_voice->say(said);
}

void SpeechGuide::say(const QList<Spoken>& parts, const QString& before)
{
    std::vector<Utterance> said;
    if (!before.isEmpty())
        said.push_back(
            {spoken::text(before, currentLanguage(), spoken::sexOf(m_flow.state()->plec())).toStdString(),
             codeOf(currentLanguage())});
    // Each part in its own voice: a language's name in that language's.
    for (const Spoken& part : parts)
        said.push_back({part.text.toStdString(), codeOf(part.language)});
    m_voice->say(said);
}

void SpeechGuide::sayControl(QWidget* control, const QString& before)
{
    // Private by default: a finger or a swipe over the result says none of it until the visitor
    // asks, only where it is and how to hear it (a double tap then reads it).
    if (control && m_flow.step() == StandFlow::stepCount && !m_resultAsked &&
        m_flow.resultStep()->panel()->isAncestorOf(control)) {
        m_current = nullptr;
        //: Said of the result, touched before the visitor asked to hear it.
        announce(tr("Tu jest wynik. Stuknij dwukrotnie albo naciśnij Enter, aby go wysłuchać."));
        return;
    }
    m_current = control;
    if (!control)
        return;
    // A figure of the result, from the visitor's result: its sign and unit said.
    if (const QString part = resultPart(control); !part.isEmpty()) {
        say({{part, currentLanguage()}}, before);
        return;
    }
    say(controlReader::describeInParts(control, spoken::sexOf(m_flow.state()->plec())), before);
}

QString SpeechGuide::resultPart(QWidget* control) const
{
    const std::optional<ZelvarResult>& result = m_flow.state()->result();
    const ResultView* view = m_flow.resultStep()->panel()->resultView();
    if (!result || !view || !view->isAncestorOf(control))
        return {};
    const Language language = currentLanguage();
    const spoken::Sex sex = spoken::sexOf(m_flow.state()->plec());
    const auto& tiles = view->tiles();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (tiles[i] != control)
            continue;
        QString said = spoken::tile(*result, i, m_flow.state()->text(FormField::age), language, sex);
        // What the tile means, as a tap shows it.
        if (const QString meaning = control->accessibleDescription(); !meaning.isEmpty())
            said += QStringLiteral(", ") + spoken::text(meaning, language, sex);
        return said;
    }
    const auto& lines = view->chart()->lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == control)
            return spoken::chartLine(*result, i, language, sex);
    }
    return {};
}

QString SpeechGuide::stepSummary(int step) const
{
    QStringList parts;
    if (step != m_flow.step())
        return {};
    const StandFlow::StepContent content = m_flow.stepContent();
    if (!content.progress.isEmpty())
        parts << content.progress;
    if (!content.question.isEmpty())
        parts << content.question;
    if (!content.answers.isEmpty()) {
        const int count = static_cast<int>(content.answers.size());
        //: How many answers a question has, and the first of them: "4 answers. The first: …".
        parts << QCoreApplication::translate("zelvar::SpeechGuide", "%n odpowiedzi. Pierwsza: %1", nullptr,
                                             count)
                     .arg(content.answers.constFirst()->text());
    }
    // A question ends with its own mark: no full stop after it.
    QString summary;
    for (const QString& part : std::as_const(parts)) {
        if (!summary.isEmpty())
            summary += summary.back().isPunct() ? QStringLiteral(" ") : QStringLiteral(". ");
        summary += part;
    }
    return summary;
}

void SpeechGuide::stepShown(int step)
{
    m_explorer->setWatchingForHold(!m_on && step == 0);
    if (!m_on)
        return;
    m_current = nullptr;
    m_resultAsked = false;
    // Said once the flow has shown the step (its progress worded, the cursor in its field): the
    // focus it moves speaks with it, not before it.
    m_stepJustShown = true;
    QString prefix = m_prefix;
    m_prefix.clear();
    QTimer::singleShot(0, this, [this, step, prefix] {
        m_stepJustShown = false;
        if (!m_on || m_flow.step() != step)
            return;
        QStringList said;
        if (!prefix.isEmpty())
            said << prefix;
        said << stepSummary(step);
        if (step == StandFlow::stepCount) {
            // Private by default: nobody hears the result before the visitor asks for it.
            said << tr("Wynik jest gotowy. Przeczytam go na głos: jeśli ktoś obok mógłby go usłyszeć, "
                       "załóż słuchawki. Stuknij dwukrotnie albo naciśnij Enter, aby go wysłuchać.");
        } else if (step == StandFlow::stepCount + 1) {
            said << m_flow.stepContent().farewell;
        } else if (auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                   step == 1 && field && m_flow.isAncestorOf(field)) {
            sayControl(field, said.join(QStringLiteral(". ")));
            return;
        }
        announce(said);
    });
}

void SpeechGuide::explore(QPoint at, bool fresh)
{
    QWidget* under = m_flow.window()->childAt(at);
    QWidget* control = under ? controlReader::controlAt(root(), under) : nullptr;
    if (fresh)
        m_beforeTouch = m_current;
    // A drag over the same control says it once; a new touch says it again.
    if (!control || (!fresh && control == m_current))
        return;
    if (!fresh)
        m_gestured = true;
    sayControl(control);
}

void SpeechGuide::tapped(QPoint at)
{
    // Someone who can see, who started speech by chance, leaves it with one plain tap on its button.
    QWidget* under = m_flow.window()->childAt(at);
    QWidget* control = under ? controlReader::controlAt(root(), under) : nullptr;
    if (!m_gestured && control && control == m_flow.speechOffButton())
        turnOff(tr("Mowa wyłączona."));
}

void SpeechGuide::activate()
{
    emit visitorActed();
    if (m_flow.step() == StandFlow::stepCount && !m_resultAsked && !m_current) {
        readResult();
        return;
    }
    QWidget* control = m_current;
    if (!control) {
        help();
        return;
    }
    if (!controlReader::isActionable(control)) {
        sayControl(control);
        return;
    }
    if (control == m_flow.speechOffButton()) {
        turnOff(tr("Mowa wyłączona."));
        return;
    }
    if (auto* field = qobject_cast<QLineEdit*>(control)) {
        field->setFocus(Qt::OtherFocusReason);
        sayControl(field, tr("Wpisuj na klawiaturze u dołu ekranu."));
        return;
    }
    auto* button = qobject_cast<QAbstractButton*>(control);
    if (!button)
        return;
    const bool key = controlReader::isKey(button);
    const bool answer = button->isCheckable();
    const QString text = button->text();
    if (answer) {
        //: Said when an answer is chosen, before the next step: "Chosen: 7–8 hours."
        m_prefix = tr("Wybrano: %1.").arg(text);
    }
    const int stepBefore = m_flow.step();
    QPointer<QLineEdit> field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    const qsizetype lengthBefore = field ? field->text().size() : 0;
    QPointer<QWidget> rootBefore = root();
    button->click();
    QTimer::singleShot(0, this,
                       [this, key, text, field, lengthBefore, stepBefore, rootBefore,
                        button = QPointer<QAbstractButton>(button)] {
                           if (!m_on)
                               return;
                           if (key) {
                               // A key of the screen's: what it typed, or, when the field lost a character,
                               // what is left.
                               const bool deleted = field && field->text().size() < lengthBefore;
                               afterTyping(field, deleted || text.size() != 1 ? QString() : text, deleted);
                               return;
                           }
                           if (PhoneCode* code = m_flow.card()->phoneCode(); code && code->isVisible()) {
                               QStringList said{code->accessibleName(), tr("Kod zawiera:")};
                               // Line by line, each its own utterance: the voice pauses between them.
                               if (const std::optional<ZelvarResult>& result = m_flow.state()->result())
                                   said << spoken::phoneCode(*result, m_flow.state()->text(FormField::age),
                                                             code->text(), QDate::currentDate(),
                                                             currentLanguage(),
                                                             spoken::sexOf(m_flow.state()->plec()));
                               said << tr("Aby go zamknąć, stuknij dwukrotnie przycisk Zamknij.");
                               announce(said);
                               return;
                           }
                           if (m_flow.step() != stepBefore)
                               return;
                           // A question over the screen ("Zacząć od nowa?"): what it asks, then its answers
                           // by swipes; and once it is gone, where the visitor is again.
                           if (QWidget* now = root(); now != rootBefore) {
                               // What was pressed has gone with its question; a control touched since stays.
                               if (m_current == button)
                                   m_current = nullptr;
                               announce(now == m_flow.window() ? QStringList{stepSummary(m_flow.step())}
                                                               : controlReader::texts(now));
                               return;
                           }
                           // An answer that leaves the visitor where they were (the sex): what was chosen.
                           if (!m_prefix.isEmpty()) {
                               announce(std::exchange(m_prefix, QString()));
                               return;
                           }
                           // Something else that stays where it was: said again in its new state.
                           if (button && button->isVisible())
                               sayControl(button);
                       });
}

void SpeechGuide::moveBy(int steps, bool focusing, Stops stops)
{
    QList<QWidget*> controls = controlReader::controlsIn(root());
    if (stops == Stops::actionable) {
        // The on-screen keys are for fingers: a keyboard types for itself.
        controls.removeIf([this](QWidget* control) {
            return control != m_current &&
                   (!controlReader::isActionable(control) || controlReader::isKey(control));
        });
    }
    if (controls.isEmpty())
        return;
    qsizetype index = m_current ? controls.indexOf(m_current) : -1;
    if (index < 0)
        index = steps > 0 ? -1 : 0;
    index = (index + steps + controls.size()) % controls.size();
    QWidget* control = controls[index];
    if (auto* field = qobject_cast<QLineEdit*>(control);
        focusing && field && field != QApplication::focusWidget()) {
        m_current = field;
        field->setFocus(Qt::OtherFocusReason); // said by focusMoved
        return;
    }
    sayControl(control);
}

void SpeechGuide::focusMoved(QWidget* from, QWidget* to)
{
    if (!m_on || !to || !m_flow.window()->isAncestorOf(to))
        return;
    auto* left = qobject_cast<QLineEdit*>(from);
    auto* field = qobject_cast<QLineEdit*>(to);
    // Onto a field, or off one the visitor typed into: what the field now holds is said.
    if (!field && !(left && m_flow.isAncestorOf(left) && !left->text().isEmpty()))
        return;
    // The step is announced with the field it put the cursor in.
    if (m_stepJustShown)
        return;
    // Said once the flow has taken in the field just left: what is wrong with it shows only then.
    QTimer::singleShot(0, this, [this, left = QPointer<QLineEdit>(left), to = QPointer<QWidget>(to)] {
        if (!m_on || !to || QApplication::focusWidget() != to)
            return;
        const QString before = left ? whatFieldHolds(left) : QString();
        if (qobject_cast<QLineEdit*>(to.data()))
            sayControl(to, before);
        else
            announce(before);
    });
}

QString SpeechGuide::whatFieldHolds(QLineEdit* field) const
{
    if (!m_flow.isAncestorOf(field) || field->text().isEmpty())
        return {};
    const std::optional<FormField> which = personalFieldOf(*m_flow.aboutStep(), field);
    QString said = field->accessibleName() + QStringLiteral(": ") +
                   (which ? spokenValue(*which, field->text()) : field->text());
    // What is wrong with it, as the step now shows beside it.
    if (const Message* finding = which ? m_flow.state()->findingAt(*which) : nullptr)
        said += QStringLiteral(". ") + translated(*finding);
    return said;
}

QString SpeechGuide::spokenValue(FormField field, const QString& typed) const
{
    // The value the questionnaire parsed from what was typed; what it could not parse, as typed.
    const PersonalValues& values = m_flow.state()->values();
    switch (field) {
    case FormField::age:
        if (values.age && *values.age >= 0 && *values.age < 1000000)
            return tr("%n lat", "an age said aloud", static_cast<int>(*values.age));
        return typed;
    case FormField::weight:
        //: A weight said aloud: %n kilograms, in the form the number takes.
        return withUnit(
            values.weight, typed,
            QT_TRANSLATE_N_NOOP3("zelvar::SpeechGuide", "%n kilogramów", "a whole weight said aloud"),
            QT_TRANSLATE_NOOP("zelvar::SpeechGuide", "%1 kilograma"));
    case FormField::height:
        return withUnit(
            values.height, typed,
            QT_TRANSLATE_N_NOOP3("zelvar::SpeechGuide", "%n centymetrów", "a whole height said aloud"),
            QT_TRANSLATE_NOOP("zelvar::SpeechGuide", "%1 centymetra"));
    case FormField::fat:
        return withUnit(
            values.fat, typed,
            QT_TRANSLATE_N_NOOP3("zelvar::SpeechGuide", "%n procent", "a body-fat reading said aloud"),
            QT_TRANSLATE_NOOP("zelvar::SpeechGuide", "%1 procent"));
    default:
        return typed;
    }
}

void SpeechGuide::help()
{
    QStringList said;
    const QString summary = stepSummary(m_flow.step());
    if (!summary.isEmpty())
        said << tr("Jesteś tu: %1.").arg(summary);
    said << tr(
        "Dotykaj ekranu jednym palcem, a usłyszysz, co jest pod nim. Stuknij dwukrotnie w dowolnym "
        "miejscu, aby wybrać to, co słychać. Przesuń palcem w prawo albo w lewo, aby przejść dalej "
        "albo wrócić. Na klawiaturze: Tab i strzałki przenoszą między elementami, Enter wybiera, plus i "
        "minus zmieniają głośność, ukośnik powtarza, F1 powtarza tę pomoc.");
    announce(said);
}

void SpeechGuide::readResult()
{
    m_resultAsked = true;
    const std::optional<ZelvarResult>& result = m_flow.state()->result();
    if (!result)
        return;
    // What a screen reader hears first on the desktop, the age of health leading; then the rest
    // as the eye reads it: from the visitor's result itself, the figures with their signs and
    // units.
    QStringList said{tr("Wynik.")};
    said << spoken::result(*result, m_flow.state()->text(FormField::age), currentLanguage(),
                           spoken::sexOf(m_flow.state()->plec()));
    said << tr("Teraz możesz zabrać wynik na telefon, wydrukować go albo zakończyć.");
    announce(said);
}

void SpeechGuide::afterTyping(QWidget* widget, const QString& typed, bool deleted)
{
    auto* field = qobject_cast<QLineEdit*>(widget);
    if (!field || QApplication::focusWidget() != field)
        return;
    if (deleted) {
        //: Said after a character was deleted: what the field holds now.
        const QString emptied = tr("Usunięto. Pole jest puste.");
        announce(field->text().isEmpty() ? emptied : tr("Usunięto. Zostało: %1").arg(field->text()));
        return;
    }
    if (!typed.isEmpty())
        announce(typed);
}

bool SpeechGuide::handleKey(QKeyEvent* event)
{
    m_gestured = true;
    emit visitorActed();
    const int key = event->key();
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    const bool inField = field && m_flow.window()->isAncestorOf(field);
    // A field for numbers never takes a sign or a slash: those keys stay the voice's there too.
    const bool inTextField = inField && !field->validator() &&
                             !(field->inputMethodHints() &
                               (Qt::ImhDigitsOnly | Qt::ImhFormattedNumbersOnly | Qt::ImhPreferNumbers));
    const bool voiceKeys = keypad || !inTextField;
    switch (key) {
    case Qt::Key_Tab:
        moveBy(1, true, Stops::actionable);
        return true;
    case Qt::Key_Backtab:
        moveBy(-1, true, Stops::actionable);
        return true;
    case Qt::Key_Right:
    case Qt::Key_Down:
        moveBy(1, true);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
        moveBy(-1, true);
        return true;
    case Qt::Key_F1:
        help();
        return true;
    case Qt::Key_F2:
        m_voice->repeat();
        return true;
    case Qt::Key_Escape:
        m_voice->stop();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // In a field Enter is the field's own: on to the next field, or the next step.
        if (inField && m_current == field) {
            // One that goes nowhere (something is missing elsewhere) says what keeps the step.
            QTimer::singleShot(0, this, [this, field = QPointer<QLineEdit>(field), step = m_flow.step()] {
                if (!m_on || !field || QApplication::focusWidget() != field || m_flow.step() != step)
                    return;
                QStringList said{whatFieldHolds(field)};
                said << m_flow.nextReason();
                announce(said);
            });
            return false;
        }
        activate();
        return true;
    case Qt::Key_Space:
        if (inTextField)
            break;
        activate();
        return true;
    default:
        break;
    }
    // A keypad's own keys, and outside a field the ordinary ones: help, the volume, repeat.
    if (key == Qt::Key_Asterisk && voiceKeys) {
        help();
        return true;
    }
    if (key == Qt::Key_Slash && voiceKeys) {
        m_voice->repeat();
        return true;
    }
    if ((key == Qt::Key_Plus || key == Qt::Key_Minus) && voiceKeys) {
        const double before = m_voice->voice().volume;
        m_voice->changeVolume(key == Qt::Key_Plus ? 1 : -1);
        const double after = m_voice->voice().volume;
        announce(after > before        ? tr("Głośniej.")
                 : after < before      ? tr("Ciszej.")
                 : key == Qt::Key_Plus ? tr("Najgłośniej.")
                                       : tr("Najciszej."));
        return true;
    }
    if (inField) {
        // Typed as usual; what was typed, or what is left, is said once the field has it.
        const QString typed = event->text();
        const bool deleted = key == Qt::Key_Backspace || key == Qt::Key_Delete;
        QTimer::singleShot(0, this, [this, field = QPointer<QLineEdit>(field), typed, deleted] {
            if (m_on && field)
                afterTyping(field, typed, deleted);
        });
    }
    return false;
}

bool SpeechGuide::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != m_flow.window())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // A key of a keyboard or keypad, not one the on-screen keys send to their field.
    if (!key->spontaneous())
        return false;
    // The staff's chords are theirs.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (!m_on) {
        // Any key of a keyboard or keypad on the start screen: someone who may not see the screen.
        if (m_flow.step() == 0 && !isModifierOnly(key->key()) && !key->isAutoRepeat()) {
            turnOn();
            m_gestured = true;
            return true;
        }
        return false;
    }
    return handleKey(key);
}

} // namespace zelvar

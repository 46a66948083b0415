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

#include <algorithm>
#include <cmath>
#include <optional>
#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTimer>
#include <utility>

namespace zelvar {

namespace {

// The voice takes a language by its code.
std::string voiceCode(Language language)
{
    return std::string(codeOf(language));
}

// Parts said as one text, each its own sentence: a question or a sentence ends with its own mark,
// with no full stop after it.
QString sentences(const QStringList& parts)
{
    QString said;
    for (const QString& part : parts) {
        if (part.isEmpty())
            continue;
        if (!said.isEmpty())
            said += said.back().isPunct() ? QStringLiteral(" ") : QStringLiteral(". ");
        said += part;
    }
    return said;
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
    connect(m_explorer, &TouchExplorer::touched, this, [this] {
        m_byKeys = false;
        emit visitorActed();
    });
    connect(m_explorer, &TouchExplorer::held, this, [this] {
        if (!m_on && (m_flow.step() == 0 || m_mayComeBack))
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
        // Over the middle of what it covers, not a strip along an edge (a notice); its size may be
        // a layout behind its parent's (the keys just put away).
        if (overlay->isVisible() && overlay->geometry().contains(overlay->parentWidget()->rect().center()))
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
    m_askedToTurnOff = false;
    m_current = nullptr;
    // Back on a step: said first, before where the visitor is.
    if (m_flow.step() != 0)
        m_prefix = tr("Mowa włączona.");
    m_explorer->setActive(true);
    m_explorer->setWatchingForHold(false);
    emit turnedOn();
    greet();
}

void SpeechGuide::turnOff(const QStringList& farewell)
{
    const bool wasOn = m_on;
    m_on = false;
    m_current = nullptr;
    m_prefix.clear();
    m_askedToTurnOff = false;
    m_explorer->setActive(false);
    m_voice->resetVoice();
    if (farewell.isEmpty()) {
        m_voice->stop();
    } else {
        std::vector<Utterance> said;
        for (const QString& text : farewell)
            said.push_back({text.toStdString(), voiceCode(currentLanguage())});
        m_voice->say(said);
    }
    m_explorer->setWatchingForHold(m_flow.step() == 0 || m_mayComeBack);
    if (wasOn)
        emit turnedOff();
}

void SpeechGuide::offRequested()
{
    if (!m_on)
        return;
    const bool onStep = m_flow.step() != 0;
    // Someone who can see, who started it by chance, or the start screen, where any key or a held
    // finger starts it again: at once.
    if (!m_gestured || !onStep) {
        m_mayComeBack = onStep;
        turnOff({tr("Mowa wyłączona.")});
        return;
    }
    if (!m_askedToTurnOff) {
        m_askedToTurnOff = true;
        m_askedAt = m_current;
        //: Said when "Wyłącz czytanie" is pressed on a step by keys: pressed again, speech ends.
        announce(m_byKeys ? tr("Wyłączyć czytanie? Naciśnij Enter jeszcze raz")
                          //: Said when "Wyłącz czytanie" is chosen on a step by touch.
                          : tr("Wyłączyć czytanie? Stuknij dwukrotnie jeszcze raz"));
        return;
    }
    m_mayComeBack = true;
    turnOff({tr("Mowa wyłączona."),
             tr("Aby znów ją włączyć, przytrzymaj palec na ekranie przez 3 sekundy albo naciśnij F1.")});
}

void SpeechGuide::keptAtPrompt()
{
    if (!m_on)
        return;
    m_keptAtPrompt = true;
    // After the touch or key that kept the visitor has been seen: that key does nothing else.
    QTimer::singleShot(0, this, [this] {
        m_keptAtPrompt = false;
        if (m_on)
            announce(whereAndWhat().mid(0, 2));
    });
}

void SpeechGuide::greet()
{
    //: Said on the start screen in each language, in its own voice, to a visitor who pressed a key:
    //: how to choose this language (its button is named in the language itself: "English").
    static constexpr const char* byKeys = QT_TRANSLATE_NOOP(
        "zelvar::SpeechGuide", "Mówię po polsku. Naciskaj Tab, aż usłyszysz „Polski”, a potem Enter.");
    //: Said on the start screen in each language, in its own voice, to a visitor who held a finger
    //: on the screen: how to choose this language (its button is named in the language itself).
    static constexpr const char* byTouch = QT_TRANSLATE_NOOP(
        "zelvar::SpeechGuide", "Mówię po polsku. Dotknij przycisku Polski i stuknij dwukrotnie.");
    const char* howToChoose = m_byKeys ? byKeys : byTouch;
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
            {translatedIn(language, "zelvar::SpeechGuide", howToChoose).toStdString(), voiceCode(language)});
    }
    // How to move, in the way the visitor started: keys are told keys, a finger touches.
    const QString moving = m_byKeys
                               ? tr("Tab i strzałki przenoszą między elementami, Enter wybiera. F1 to pomoc.")
                               : tr("Dotykaj ekranu jednym palcem, a usłyszysz, co jest pod nim; stuknij "
                                    "dwukrotnie w dowolnym miejscu, aby to wybrać. F1 to pomoc.");
    greeting.push_back({moving.toStdString(), voiceCode(currentLanguage())});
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
            said.push_back({spoken::text(text, language, sex).toStdString(), voiceCode(language)});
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
             voiceCode(currentLanguage())});
    // Each part in its own voice: a language's name in that language's.
    for (const Spoken& part : parts)
        said.push_back({part.text.toStdString(), voiceCode(part.language)});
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
    return sentences(parts);
}

void SpeechGuide::stepShown(int step)
{
    if (step == 0)
        m_mayComeBack = false;
    m_explorer->setWatchingForHold(!m_on && (step == 0 || m_mayComeBack));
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
            sayControl(field, sentences(said));
            return;
        } else {
            // The step's first answer, which the summary named last: where Tab, a swipe and Enter
            // go on from.
            m_current = firstOfContent();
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
        offRequested();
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
    // Asked to end speech, the visitor ends it by pressing the same button again, nothing else.
    if (control != m_askedAt)
        m_askedToTurnOff = false;
    if (auto* field = qobject_cast<QLineEdit*>(control)) {
        focusOn(field);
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
    // Where the focus was: a choice that moves it on (after the sex, the weight) says where to.
    const QPointer<QWidget> was = QApplication::focusWidget();
    if (key) {
        // What a key typed, or the field its "Dalej" moved to, the focus change says.
        button->click();
    } else {
        const QScopedValueRollback own(m_ownMove, true);
        button->click();
    }
    QTimer::singleShot(0, this,
                       [this, key, text, field, lengthBefore, stepBefore, rootBefore, was,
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
                           // What the choice moved the cursor on to: what was chosen, then where the
                           // visitor is.
                           if (QWidget* now = QApplication::focusWidget();
                               now && now != was && now != button && m_flow.isAncestorOf(now) &&
                               controlReader::isActionable(now)) {
                               sayControl(now, std::exchange(m_prefix, QString()));
                               return;
                           }
                           // An answer that leaves the visitor where they were (the sex): what was chosen.
                           if (!m_prefix.isEmpty()) {
                               announce(std::exchange(m_prefix, QString()));
                               return;
                           }
                           // "Wyłączyć czytanie?" was asked: that is what the visitor hears.
                           if (m_askedToTurnOff)
                               return;
                           // Something else that stays where it was: said again in its new state.
                           if (button && button->isVisible())
                               sayControl(button);
                       });
}

void SpeechGuide::moveBy(int steps, bool focusing, Stops stops)
{
    m_askedToTurnOff = false;
    QList<QWidget*> controls = controlReader::controlsIn(root());
    if (stops == Stops::actionable) {
        // The on-screen keys are for fingers: a keyboard types for itself.
        controls.removeIf([this](QWidget* control) {
            return control != m_current &&
                   (!controlReader::isActionable(control) || controlReader::isKey(control));
        });
        controls = tabStops(controls);
    }
    if (controls.isEmpty())
        return;
    qsizetype index = m_current ? controls.indexOf(m_current) : -1;
    if (index < 0)
        index = steps > 0 ? -1 : 0;
    index = (index + steps + controls.size()) % controls.size();
    QWidget* control = controls[index];
    // Leaving the field being typed (or its keys): what it holds now and what is wrong with it,
    // before where the visitor goes, whether by Tab, the arrows or a swipe.
    QString before;
    if (auto* typed = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        typed && m_current && (m_current == typed || controlReader::isKey(m_current)) && control != typed &&
        !controlReader::isKey(control))
        before = whatFieldHolds(typed);
    if (focusing)
        focusOn(control);
    sayControl(control, before);
}

QList<QWidget*> SpeechGuide::tabStops(QList<QWidget*> controls) const
{
    const auto rank = [](const QWidget* control) {
        for (const QWidget* widget = control; widget; widget = widget->parentWidget()) {
            const QVariant after = widget->property(tabsAfterContent);
            if (after.isValid())
                return after.toInt();
        }
        return 0;
    };
    std::stable_sort(controls.begin(), controls.end(),
                     [&rank](const QWidget* a, const QWidget* b) { return rank(a) < rank(b); });
    return controls;
}

QWidget* SpeechGuide::firstOfContent() const
{
    for (QWidget* control : tabStops(controlReader::controlsIn(root()))) {
        if (controlReader::isActionable(control) && !controlReader::isKey(control))
            return control;
    }
    return nullptr;
}

void SpeechGuide::focusOn(QWidget* control)
{
    QWidget* now = QApplication::focusWidget();
    if (!control || control == now || controlReader::isKey(control))
        return;
    const QScopedValueRollback own(m_ownMove, true);
    // Not by its policy: Qt leaves only one answer of a question in the Tab chain, as radio buttons.
    if (controlReader::isActionable(control))
        control->setFocus(Qt::TabFocusReason);
    else if (qobject_cast<QLineEdit*>(now))
        // On a text: the field is left, and what is typed reaches no field.
        m_flow.setFocus(Qt::OtherFocusReason);
}

void SpeechGuide::focusMoved(QWidget* from, QWidget* to)
{
    if (!m_on || m_ownMove || !to || !m_flow.window()->isAncestorOf(to))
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
        // Onto a field, or a control the step moved the cursor to (after the age, the sex): it is
        // where the visitor is now.
        if (qobject_cast<QLineEdit*>(to.data()) ||
            (controlReader::isActionable(to) && m_flow.isAncestorOf(to) && !m_stepJustShown))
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

QStringList SpeechGuide::whereAndWhat() const
{
    QStringList said;
    QWidget* top = root();
    if (top != m_flow.window()) {
        // A question over the screen: what it asks, and what it offers.
        QStringList answers;
        for (QWidget* control : controlReader::controlsIn(top)) {
            if (auto* button = qobject_cast<QAbstractButton*>(control); button && button->isEnabled())
                answers << button->text();
        }
        //: F1 over a question on the screen ("Zacząć od nowa?"): what it asks.
        said << tr("Jesteś przy pytaniu: %1").arg(controlReader::texts(top).join(QStringLiteral(" ")));
        //: F1 over a question on the screen: its answers, by name.
        said << tr("Do wyboru: %1.").arg(answers.join(QStringLiteral(", ")));
        return said;
    }
    const int step = m_flow.step();
    if (step == 0) {
        said << tr("Jesteś na ekranie startowym. Wybierz język, aby zacząć.");
    } else if (const QString summary = stepSummary(step); !summary.isEmpty()) {
        said << tr("Jesteś tu: %1.").arg(summary);
    }
    if (m_current && m_current->isVisible()) {
        const Spoken spoken = controlReader::describe(m_current);
        if (spoken.language == currentLanguage())
            //: F1: the control the visitor is on, which Enter or a double tap presses.
            said << tr("Teraz: %1.").arg(spoken.text);
    }
    if (step == 1) {
        said << tr("Wpisz wiek, wybierz płeć, wpisz wagę i wzrost; tkanka tłuszczowa i imię nie są "
                   "wymagane. Potem wybierz Dalej.");
    } else if (step > 1 && step < StandFlow::stepCount) {
        said << tr("Wybierz jedną odpowiedź: po wyborze przejdziesz do następnego kroku. Wstecz wraca do "
                   "poprzedniego.");
    } else if (step == StandFlow::stepCount) {
        said << tr(
            "Tu jest wynik. Aby go wysłuchać, naciśnij Enter albo stuknij dwukrotnie, zanim wybierzesz "
            "coś innego. Potem możesz zabrać wynik na telefon, wydrukować go, jeśli stoisko ma "
            "drukarkę, albo wybrać Zakończ. Wstecz wraca do pytań, Zacznij od nowa usuwa odpowiedzi.");
    }
    return said;
}

void SpeechGuide::help()
{
    QStringList said = whereAndWhat();
    //: F1: how to move by keys, every key named.
    const QString keys =
        tr("Na klawiaturze: Tab i strzałki przenoszą między elementami, Enter wybiera, F1 powtarza tę pomoc, "
           "F2 powtarza ostatnie słowa, plus i minus zmieniają głośność, a Escape przerywa czytanie. Na "
           "klawiaturze numerycznej gwiazdka to pomoc, a ukośnik powtarza.");
    if (!m_byKeys) {
        said << tr("Dotykaj ekranu jednym palcem, a usłyszysz, co jest pod nim. Stuknij dwukrotnie w "
                   "dowolnym miejscu, aby wybrać to, co słychać. Przesuń palcem w prawo albo w lewo, aby "
                   "przejść dalej albo wrócić.");
    }
    said << keys;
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
    m_byKeys = true;
    emit visitorActed();
    if (m_keptAtPrompt)
        return true;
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
        // Any key of a keyboard or keypad on the start screen: someone who may not see the screen;
        // on a step, the help key (F1, a keypad's *) brings speech back.
        const bool helpKey = key->key() == Qt::Key_F1 ||
                             (key->key() == Qt::Key_Asterisk && (key->modifiers() & Qt::KeypadModifier));
        if ((m_flow.step() == 0 || helpKey) && !isModifierOnly(key->key()) && !key->isAutoRepeat()) {
            m_byKeys = true;
            turnOn();
            m_gestured = true;
            return true;
        }
        return false;
    }
    return handleKey(key);
}

} // namespace zelvar

#include "about_step.h"

#include "choice_button.h"
#include "control_reader.h"
#include "stand_sheet.h"
#include "ui/visitor/home_screen_state.h"
#include "ui/widgets/accessible_group.h"
#include "ui/widgets/entry_field.h"
#include "ui/widgets/input_filter.h"
#include "ui/widgets/look.h"
#include "ui/widgets/metrics.h"
#include "ui/widgets/text_style.h"
#include "ui/widgets/translations.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QSignalBlocker>

namespace zelvar {

namespace {

// The order of the step's entries; Enter walks the first three, which every result needs.
constexpr std::array<FormField, personalFieldCount> entryOrder{
    FormField::age, FormField::weight, FormField::height, FormField::fat, FormField::name};
constexpr std::array<FormField, 3> enterChain{FormField::age, FormField::weight, FormField::height};
// Heard rather than seen, the step goes as the screen reads: the sex between the age and the weight.
constexpr std::array<FormField, 4> spokenChain{FormField::age, FormField::sex, FormField::weight,
                                               FormField::height};

std::size_t slotOf(FormField field)
{
    return static_cast<std::size_t>(std::find(entryOrder.begin(), entryOrder.end(), field) -
                                    entryOrder.begin());
}

QString sexText(const char* source)
{
    return QCoreApplication::translate("zelvar::SexRow", source);
}

// The unit beside a field. The label already says the body fat is optional: its unit is the
// sign alone, not the form's "% (opc.)".
QString standUnit(FormField field, std::optional<qint64> age)
{
    return field == FormField::fat ? QStringLiteral("%") : unitText(field, age);
}

// The widest unit a field of the step can show, in the language on screen: every field keeps
// this much beside it, so that the fields of a column end together.
int widestUnit(const QFontMetrics& metrics)
{
    int widest = 0;
    for (const std::optional<qint64> age : {std::optional<qint64>(1), std::optional<qint64>(2),
                                            std::optional<qint64>(5), std::optional<qint64>()}) {
        for (const FormField field : entryOrder)
            widest = qMax(widest, metrics.horizontalAdvance(standUnit(field, age)));
    }
    return widest;
}

} // namespace

AboutStep::AboutStep(const HomeScreenState& state, QWidget* parent)
    : QWidget(parent), m_state(state), m_sexBox(new AccessibleGroup(this)),
      m_sexLabel(plainLabel(QString(), {.pixelSize = 18, .weight = QFont::Medium}, m_sexBox)),
      m_grid(new QGridLayout)
{
    setObjectName(QStringLiteral("aboutStep"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_grid->setHorizontalSpacing(px(32));
    // Room above the fields, given only in portrait (see place()).
    layout->addStretch(0);
    layout->addLayout(m_grid);
    layout->addStretch(1);

    for (std::size_t i = 0; i < entryOrder.size(); ++i) {
        m_entries[i].field = entryOrder[i];
        makeEntry(m_entries[i]);
    }
    auto* sexLayout = new QVBoxLayout(m_sexBox);
    sexLayout->setContentsMargins(0, 0, 0, 0);
    sexLayout->addWidget(m_sexLabel);
    auto* choices = new QHBoxLayout;
    choices->setSpacing(px(12));
    const std::array<QString, 2> letters{QStringLiteral("K"), QStringLiteral("M")};
    for (std::size_t i = 0; i < letters.size(); ++i) {
        auto* choice = new ChoiceButton(m_sexBox);
        choice->setObjectName(QStringLiteral("sex_") + letters[i]);
        connect(choice, &ChoiceButton::clicked, this, [this, letter = letters[i]] {
            emit sexChosen(letter);
            if (m_speaking)
                submitted(FormField::sex);
        });
        choices->addWidget(choice);
        m_sexChoices[i] = choice;
    }
    // The units' room, empty: the buttons end where the fields of their column do.
    m_unitRoom = new QWidget(m_sexBox);
    m_unitRoom->setObjectName(QStringLiteral("unitRoom"));
    choices->addSpacing(px(8) - choices->spacing());
    choices->addWidget(m_unitRoom);
    sexLayout->addLayout(choices);
    sexLayout->addStretch(1);
    arrange();

    onLanguageChange(this, [this] {
        for (Entry& entry : m_entries) {
            const PersonalFieldInfo& info = personalFieldInfo(entry.field);
            const QString label = fieldText(info.label);
            entry.label->setText(info.required ? label : tr("%1 (opcjonalnie)").arg(label));
            entry.edit->setAccessibleName(label);
            entry.edit->setAccessibleDescription(info.required ? tr("pole wymagane") : tr("pole opcjonalne"));
            entry.unit->setText(standUnit(entry.field, m_state.values().age));
        }
        fitUnits();
        m_sexLabel->setText(sexText("Płeć"));
        m_sexBox->setAccessibleName(m_sexLabel->text());
        m_sexBox->setAccessibleDescription(tr("pole wymagane"));
        m_sexChoices[0]->setText(sexText("Kobieta"));
        m_sexChoices[1]->setText(sexText("Mężczyzna"));
    });
    look::onLookChange(this, [this] { fitUnits(); });
}

// Every unit as wide as the widest in the language and the text's size, so that the fields of a
// column end together.
void AboutStep::fitUnits()
{
    const int unitWidth = widestUnit(m_entries.front().unit->fontMetrics());
    for (Entry& entry : m_entries)
        entry.unit->setFixedWidth(unitWidth);
    m_unitRoom->setFixedWidth(unitWidth);
}

QWidget* AboutStep::makeEntry(Entry& entry)
{
    const PersonalFieldInfo& info = personalFieldInfo(entry.field);
    entry.box = new QWidget(this);
    auto* layout = new QVBoxLayout(entry.box);
    layout->setContentsMargins(0, 0, 0, 0);
    entry.label = plainLabel(QString(), {.pixelSize = 18, .weight = QFont::Medium}, entry.box);
    layout->addWidget(entry.label);
    auto* line = new QHBoxLayout;
    line->setSpacing(px(8));
    entry.edit = new EntryField(FieldKind::outlined, entry.box);
    entry.edit->setObjectName(info.objectName.toString());
    // As tall as a button, in larger type.
    entry.edit->setContentHeight(standTarget() - metrics::fieldFrame());
    setTextPixels(entry.edit, 22);
    entry.label->setBuddy(entry.edit);
    entry.edit->installEventFilter(this);
    if (info.numeric) {
        applyInputFilter(entry.edit, {info.decimal ? QStringLiteral("[0-9.,]") : QStringLiteral("[0-9]"), 6});
        entry.edit->setInputMethodHints(info.decimal ? Qt::ImhFormattedNumbersOnly : Qt::ImhDigitsOnly);
    } else {
        applyInputFilter(entry.edit, {QString(), maxNameLength});
    }
    line->addWidget(entry.edit, 1);
    // Every field has the room of a unit beside it, the name an empty one.
    entry.unit = plainLabel(QString(), {.pixelSize = 18, .color = colors::grey700}, entry.box);
    // The field says its unit.
    entry.unit->setProperty(controlReader::saidWithControl, true);
    line->addWidget(entry.unit);
    layout->addLayout(line);
    entry.finding = plainLabel(QString(), {.pixelSize = 16, .color = colors::red800}, entry.box);
    entry.finding->setObjectName(QStringLiteral("finding"));
    entry.finding->setWordWrap(true);
    entry.finding->hide();
    layout->addWidget(entry.finding);

    const FormField field = entry.field;
    connect(entry.edit, &QLineEdit::textEdited, this,
            [this, field](const QString& text) { emit edited(field, text); });
    connect(entry.edit, &QLineEdit::returnPressed, this, [this, field] { submitted(field); });
    return entry.box;
}

AboutStep::Entry& AboutStep::entry(FormField field)
{
    return m_entries[slotOf(field)];
}

const AboutStep::Entry& AboutStep::entry(FormField field) const
{
    return m_entries[slotOf(field)];
}

QLineEdit* AboutStep::field(FormField field) const
{
    return entry(field).edit;
}

ChoiceButton* AboutStep::sexChoice(const QString& letter) const
{
    return letter == u"M" ? m_sexChoices[1] : m_sexChoices[0];
}

void AboutStep::setColumns(int columns)
{
    if (columns == m_columns)
        return;
    m_columns = columns;
    arrange();
}

// Landscape: age and sex, weight and height, body fat and name, side by side; portrait: one
// under the other, in the same order.
void AboutStep::arrange()
{
    place(nullptr);
    fitToRoom();
}

// Every box in its cell, or only the kept one, across both columns: a name typed alone keeps the
// whole width, not the right half with the left one empty.
void AboutStep::place(QWidget* kept)
{
    const std::array<QWidget*, 6> shown = boxes();
    for (QWidget* box : shown)
        m_grid->removeWidget(box);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const int index = static_cast<int>(i);
        // A screen reader reads the children in their order: the order they stand in on screen.
        shown[i]->raise();
        if (shown[i] == kept)
            m_grid->addWidget(kept, 0, 0, 1, m_columns, Qt::AlignTop);
        else if (!kept)
            m_grid->addWidget(shown[i], index / m_columns, index % m_columns, Qt::AlignTop);
    }
    for (int column = 0; column < 2; ++column)
        m_grid->setColumnStretch(column, column < m_columns ? 1 : 0);
    // A portrait screen is tall: the fields sit low, within reach of a hand and just above the keys
    // and the way on, rather than under the header with the screen's height empty below them.
    auto* rows = static_cast<QBoxLayout*>(layout());
    rows->setStretch(0, m_columns == 1 ? 1 : 0);
    rows->setStretch(2, m_columns == 1 ? 0 : 1);
    m_placedAlone = kept;
}

void AboutStep::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitToRoom();
}

bool AboutStep::eventFilter(QObject* watched, QEvent* event)
{
    // The field being typed is what the step keeps when it must give way.
    if (event->type() == QEvent::FocusIn)
        fitToRoom();
    return QWidget::eventFilter(watched, event);
}

// On a short screen with the keys up, the step can need more height than it has: findings under
// the fields need a few lines, the letters' three rows of keys for the name need half the screen.
// It closes its gaps first; if that is not enough, it keeps only the field being typed, with its
// label and finding, until the keys go down or the cursor moves. Nothing overlaps, nothing scrolls
// (but large text, which cannot fit).
void AboutStep::fitToRoom()
{
    QLayout* rows = layout();
    const auto fits = [this, rows] {
        const int need =
            rows->hasHeightForWidth() ? rows->heightForWidth(width()) : rows->sizeHint().height();
        return need <= height();
    };
    keepOnly(nullptr);
    setTight(false);
    // Large text and speech scroll instead, the field being typed kept in view.
    if (fits() || look::isLarge() || m_speaking)
        return;
    setTight(true);
    if (fits())
        return;
    const auto typed = std::find_if(m_entries.begin(), m_entries.end(),
                                    [](const Entry& entry) { return entry.edit->hasFocus(); });
    if (typed != m_entries.end())
        keepOnly(typed->box);
}

// Every box shown, or only this one.
void AboutStep::keepOnly(QWidget* kept)
{
    if (kept != m_placedAlone)
        place(kept);
    for (QWidget* box : boxes())
        box->setVisible(!kept || box == kept);
    // Even when no box changed: a finding shown or hidden within one changes the need too.
    remeasure();
}

std::array<QWidget*, 6> AboutStep::boxes() const
{
    return {entry(FormField::age).box,    m_sexBox,
            entry(FormField::weight).box, entry(FormField::height).box,
            entry(FormField::fat).box,    entry(FormField::name).box};
}

void AboutStep::setTight(bool tight)
{
    const QVariant was = property("tight");
    if (was.isValid() && was.toBool() == tight)
        return;
    // A tight step's fields are an answer's height, the touch minimum.
    setProperty("tight", tight);
    const int gap = tight ? qMax(1, px(2)) : px(6);
    const int content = (tight ? ChoiceButton::minimumHeight : standTarget()) - metrics::fieldFrame();
    for (const Entry& entry : m_entries) {
        entry.edit->setContentHeight(content);
        entry.box->layout()->setSpacing(gap);
    }
    m_sexBox->layout()->setSpacing(gap);
    m_grid->setVerticalSpacing(tight ? qMax(1, px(2)) : px(8));
    remeasure();
}

// Layouts keep what they measured until they next run: run them now, so that the step's need is
// measured with the gaps, fields and boxes it has now, not the last ones.
void AboutStep::remeasure()
{
    for (const Entry& entry : m_entries)
        entry.box->layout()->activate();
    m_sexBox->layout()->activate();
    layout()->invalidate();
    layout()->activate();
}

void AboutStep::showText(FormField field, const QString& text)
{
    if (slotOf(field) >= m_entries.size())
        return;
    QLineEdit* edit = entry(field).edit;
    if (edit->text() == text)
        return;
    const QSignalBlocker quiet(edit);
    edit->setText(text);
}

void AboutStep::showSex(const std::optional<QString>& letter)
{
    m_sexChoices[0]->showChosen(letter == QStringLiteral("K"));
    m_sexChoices[1]->showChosen(letter == QStringLiteral("M"));
}

void AboutStep::completed(FormField field)
{
    const QLineEdit* edit = entry(field).edit;
    if (edit->cursorPosition() == edit->text().size())
        submitted(field);
}

void AboutStep::showValues()
{
    // The age's unit agrees with its number ("47 lat", "22 lata"); the others never change.
    entry(FormField::age).unit->setText(standUnit(FormField::age, m_state.values().age));
    bool reshaped = false;
    for (Entry& entry : m_entries) {
        const Message* found = m_state.findingAt(entry.field);
        const bool marked = found != nullptr;
        const QString text = marked ? translated(*found) : QString();
        reshaped = reshaped || text != entry.finding->text() || marked == entry.finding->isHidden();
        entry.finding->setText(text);
        entry.finding->setVisible(marked);
        entry.edit->setInvalid(marked);
        // What the eye sees, the screen reader hears: the field's description says why.
        const PersonalFieldInfo& info = personalFieldInfo(entry.field);
        const QString need = info.required ? tr("pole wymagane") : tr("pole opcjonalne");
        const QString unit = entry.unit->text();
        const QString described = unit.isEmpty() ? need : unit + QStringLiteral(", ") + need;
        entry.edit->setAccessibleDescription(marked ? described + QStringLiteral(". ") + text : described);
    }
    if (reshaped)
        fitToRoom();
}

void AboutStep::start()
{
    moveTo(FormField::age);
}

void AboutStep::setSpeaking(bool speaking)
{
    if (speaking == m_speaking)
        return;
    m_speaking = speaking;
    fitToRoom();
}

// The cursor into a field (the sex: onto its choice, or the first), which is shown first if the
// step had given way to another.
void AboutStep::moveTo(FormField field)
{
    if (field == FormField::sex) {
        ChoiceButton* chosen = m_sexChoices[1]->isChecked() ? m_sexChoices[1] : m_sexChoices[0];
        chosen->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (entry(field).box->isHidden())
        keepOnly(nullptr);
    entry(field).edit->setFocus(Qt::OtherFocusReason);
}

// Enter, or the keys' "Dalej": along the fields every result needs, then on, or back to what is
// still missing.
void AboutStep::submitted(FormField from)
{
    const auto next = [from](const auto& chain) -> std::optional<FormField> {
        const auto chained = std::find(chain.begin(), chain.end(), from);
        if (chained == chain.end() || std::next(chained) == chain.end())
            return std::nullopt;
        return *std::next(chained);
    };
    if (const std::optional<FormField> then = m_speaking ? next(spokenChain) : next(enterChain)) {
        moveTo(*then);
        return;
    }
    if (m_state.personalReady()) {
        emit nextRequested();
        return;
    }
    // Heard, the sex still missing is where the cursor goes: nothing else would say it.
    if (m_speaking && from != FormField::sex && !m_state.plec()) {
        moveTo(FormField::sex);
        return;
    }
    const std::optional<FormField> missing = m_state.fieldToMend();
    if (missing && slotOf(*missing) < m_entries.size() && *missing != from)
        moveTo(*missing);
}

} // namespace zelvar

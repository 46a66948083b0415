/*
 * Lays out the settings screen, a bar with a back button above a scrolling page, and keeps its
 * list of display modes in step with the settings. A click or an arrow key only asks the settings
 * for a mode; the entries are marked when displayModeChanged comes back and showCurrentMode()
 * reads the value again. The mark therefore follows the settings whoever changed them. Names and
 * descriptions come from one table, which also gives the style sheet its selectors, and are
 * translated in the language callback.
 */
#include "settings_screen.h"

#include "about_section.h"
#include "mode_entry.h"
#include "settings/app_settings.h"
#include "ui/widgets/accessible_group.h"
#include "ui/widgets/app_bar.h"
#include "ui/widgets/app_texts.h"
#include "ui/widgets/divider.h"
#include "ui/widgets/metrics.h"
#include "ui/widgets/text_style.h"
#include "ui/widgets/translations.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace zelvar {

namespace {

// Holds the untranslated source texts. The context they are marked with has to be the one this
// class's tr() looks in, or the lookup finds nothing and shows the source.
struct ModeCaption
{
    DisplayMode mode;
    const char* title;
    const char* description;
};

// In the order the list shows them.
constexpr std::array<ModeCaption, 3> modeCaptions{{
    {DisplayMode::standardowy, QT_TRANSLATE_NOOP("zelvar::SettingsScreen", "Standardowy"),
     QT_TRANSLATE_NOOP("zelvar::SettingsScreen", "Tylko opcje do kliknięcia (radio). Najprostszy widok.")},
    {DisplayMode::zKalkulatorami, QT_TRANSLATE_NOOP("zelvar::SettingsScreen", "Z kalkulatorami"),
     QT_TRANSLATE_NOOP("zelvar::SettingsScreen",
                       "Opcje do kliknięcia + pole liczbowe — wpisujesz wartość i opcja zaznaczy się sama.")},
    {DisplayMode::klasyczny, QT_TRANSLATE_NOOP("zelvar::SettingsScreen", "Klasyczny"),
     QT_TRANSLATE_NOOP("zelvar::SettingsScreen",
                       "Jak w oryginalnej apce: tylko pole tekstowe na każdą odpowiedź.")},
}};

// What a palette alone cannot give the screen's entries: the licence's link underlined, each mode
// shaded under the pointer and with the focus. In the screen's own sheet: a sheet on the
// application would polish every widget of the window, the questionnaire's too.
QString lookOfEntries()
{
    QString modes;
    QString focused;
    for (const auto& [mode, title, description] : modeCaptions) {
        const QString name = QStringLiteral("#modeEntry_") + displayModeName(mode);
        // The state is repeated for each name because in a comma list it belongs only to its own
        // selector: "#a:hover, #b:hover", not "#a, #b:hover".
        modes += (modes.isEmpty() ? QString() : QStringLiteral(", ")) + name + QStringLiteral(":hover");
        focused += (focused.isEmpty() ? QString() : QStringLiteral(", ")) + name + QStringLiteral(":focus");
    }
    // Each arg() fills the lowest marker left, so the five sizes must stay in the order of %1 to
    // %5, before the selector lists for %6 and %7. The focus rule stands after the hover rule so
    // that it wins when an entry is both.
    return QStringLiteral("#licenceLink { color: palette(link); text-decoration: underline; font-size: %1px; "
                          "border: none; background: transparent; padding: %2px %3px; }\n"
                          "#licenceLink:focus { background: palette(alternate-base); border: %4px solid "
                          "palette(highlight); border-radius: %5px; }\n"
                          "%6 { background: palette(alternate-base); }\n"
                          "%7 { background: palette(midlight); }\n")
        .arg(px(11))
        .arg(px(2))
        .arg(px(4))
        .arg(px(1))
        .arg(px(4))
        .arg(modes, focused);
}

} // namespace

// The settings are held by reference, here and in the entries' callbacks, so they must outlive the
// screen.
SettingsScreen::SettingsScreen(AppSettings& settings, QWidget* parent) : QWidget(parent), m_settings(settings)
{
    // The mode already chosen changes nothing, so nobody is notified.
    const auto choose = [&settings](DisplayMode mode) { settings.setDisplayMode(mode); };
    setObjectName(QStringLiteral("settingsScreen"));
    setStyleSheet(lookOfEntries());
    auto* appBar = new AppBar(QString(), this);
    appBar->addBackButton([this] { emit backRequested(); });

    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("scrollPage"));
    auto* list = new QVBoxLayout(content);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(0);

    QLabel* heading = plainLabel(QString(), textStyles::heading, content);
    heading->setContentsMargins(16, 8, 16, 4);
    list->addWidget(heading);
    // One group, named as its heading, as a screen reader expects of radio buttons.
    auto* modes = new AccessibleGroup(content);
    modes->setObjectName(QStringLiteral("displayModes"));
    auto* modeList = new QVBoxLayout(modes);
    modeList->setContentsMargins(0, 0, 0, 0);
    modeList->setSpacing(0);
    list->addWidget(modes);
    // One index serves both the table and m_entries, each of three; a further mode needs both
    // enlarged.
    for (std::size_t i = 0; i < modeCaptions.size(); ++i) {
        m_entries[i] = new ModeEntry(modeCaptions[i].mode, QString(), QString(), choose, modes);
        // The arrows choose the neighbouring mode and take the focus there, as in any radio group.
        m_entries[i]->setOnStep([this, i, choose](int step) {
            // Worked out signed, then held within the list: from entry 0 a step of -1 gives -1 and
            // stays at 0, from entry 2 a step of +1 gives 3 and stays at 2. The ends do not wrap
            // round, and an unsigned sum would turn -1 into a huge index.
            const auto next = static_cast<std::size_t>(qBound<qsizetype>(
                0, static_cast<qsizetype>(i) + step, static_cast<qsizetype>(m_entries.size()) - 1));
            choose(m_entries[next]->mode());
            m_entries[next]->setFocus(Qt::OtherFocusReason);
        });
        modeList->addWidget(m_entries[i]);
    }
    onLanguageChange(this, [this, appBar, heading, modes] {
        appBar->setTitle(settingsTitle());
        heading->setText(tr("Tryb wyświetlania"));
        // Read from the heading, so it has to follow the heading's new text, or the group would
        // keep the name of the previous language.
        modes->setAccessibleName(heading->text());
        for (std::size_t i = 0; i < modeCaptions.size(); ++i)
            m_entries[i]->setTexts(tr(modeCaptions[i].title), tr(modeCaptions[i].description));
    });
    list->addWidget(new Divider(Qt::Horizontal, content));
    list->addWidget(new AboutSection(content));
    // Takes the height left over on a tall window, so that the blocks stay together at the top.
    list->addStretch(1);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("settingsScroll"));
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setFrameShape(QFrame::NoFrame);
    // The page follows the viewport's width, which lets wrapped texts reflow; otherwise it would
    // keep a size of its own.
    scroll->setWidgetResizable(true);
    // The scroll area becomes the page's owner here, in place of the screen.
    scroll->setWidget(content);
    // The area itself is no Tab stop; the focus moves among the controls inside it.
    scroll->setFocusPolicy(Qt::NoFocus);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(appBar);
    layout->addWidget(scroll, 1);

    connect(&settings, &AppSettings::displayModeChanged, this, &SettingsScreen::showCurrentMode);
    // The signal tells only of later changes, so the first mark is set by hand, once the entries
    // exist.
    showCurrentMode();
}

// Sets every entry, not just the new one, which also clears the mark of the mode before. The
// entries must all have been made, as each pointer is used unchecked.
void SettingsScreen::showCurrentMode()
{
    const DisplayMode current = m_settings.displayMode();
    for (ModeEntry* entry : m_entries)
        entry->setSelected(entry->mode() == current);
}

} // namespace zelvar

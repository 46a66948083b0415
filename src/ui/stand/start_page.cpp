#include "start_page.h"

#include "control_reader.h"
#include "ui/widgets/app_texts.h"
#include "ui/widgets/material_icon.h"
#include "ui/widgets/metrics.h"
#include "ui/widgets/text_style.h"
#include "ui/widgets/translations.h"

#include <array>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringList>

namespace zelvar {

namespace {

//: The button that makes every text larger and black on white, for visitors who see little.
constexpr const char* largeText = QT_TRANSLATE_NOOP("zelvar::StartPage", "Duży tekst");
//: The start screen's button that makes the stand read itself aloud.
constexpr const char* readAloud = QT_TRANSLATE_NOOP("zelvar::StartPage", "Czytaj na głos");

// A caption in the language on screen, and under it in the other two: a visitor who reads only
// one of them still finds what helps them. A screen reader hears the screen's own.
void captionInEveryLanguage(QPushButton* button, const char* source)
{
    QStringList lines{translatedIn(currentLanguage(), "zelvar::StartPage", source)};
    for (const Language language : allLanguages) {
        if (language != currentLanguage())
            lines << translatedIn(language, "zelvar::StartPage", source);
    }
    button->setText(lines.join(u'\n'));
    button->setAccessibleName(lines.constFirst());
}

} // namespace

QPushButton* makeLargeTextButton(const QString& objectName, QWidget* parent, bool everyLanguage)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(objectName);
    button->setCheckable(true);
    button->setFocusPolicy(Qt::TabFocus);
    onLanguageChange(button, [button, everyLanguage] {
        if (everyLanguage)
            captionInEveryLanguage(button, largeText);
        else
            button->setText(QCoreApplication::translate("zelvar::StartPage", largeText));
    });
    return button;
}

StartPage::StartPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("startPage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(px(32), px(32), px(32), px(32));
    layout->setSpacing(px(24));
    layout->addStretch(2);
    QLabel* title = plainLabel(QString(), {.pixelSize = 32, .weight = QFont::Bold}, this);
    title->setObjectName(QStringLiteral("startTitle"));
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    layout->addWidget(title);
    // The promise in the language the stand starts in, and under it in the other two, smaller: the
    // visitor who reads only one of them still learns what the buttons below are for.
    QLabel* promise = plainLabel(QString(), {.pixelSize = 20, .color = colors::black87}, this);
    promise->setObjectName(QStringLiteral("startPromise"));
    promise->setAlignment(Qt::AlignCenter);
    promise->setWordWrap(true);
    layout->addWidget(promise);
    std::array<QLabel*, allLanguages.size() - 1> others{};
    for (QLabel*& other : others) {
        other = plainLabel(QString(), {.pixelSize = 17, .color = colors::grey700}, this);
        other->setObjectName(QStringLiteral("startPromiseElsewhere"));
        other->setAlignment(Qt::AlignCenter);
        other->setWordWrap(true);
        layout->addWidget(other);
    }
    layout->addStretch(1);

    m_languages = new QBoxLayout(QBoxLayout::LeftToRight);
    auto* languages = m_languages;
    languages->setSpacing(px(24));
    languages->addStretch(1);
    for (const Language language : allLanguages) {
        auto* button = new QPushButton(languageName(language), this);
        button->setObjectName(QStringLiteral("start_") + languageCode(language));
        // Said in its own language, as it is written.
        button->setProperty(controlReader::spokenIn, languageCode(language));
        connect(button, &QPushButton::clicked, this, [this, language] { emit languageChosen(language); });
        languages->addWidget(button, 0, Qt::AlignHCenter);
    }
    languages->addStretch(1);
    layout->addLayout(languages);
    // For visitors who see a little: the stand reads itself aloud. Those who cannot see start it
    // by holding a finger still or pressing any key.
    auto* speech = new QPushButton(this);
    m_speech = speech;
    speech->setObjectName(QStringLiteral("speechOnButton"));
    speech->setIcon(materialIcon(u"volume_up", palette().color(QPalette::ButtonText)));
    speech->setIconSize(QSize(px(28), px(28)));
    connect(speech, &QPushButton::clicked, this, &StartPage::speechRequested);
    m_largeText = makeLargeTextButton(QStringLiteral("startLargeTextButton"), this, true);
    connect(m_largeText, &QPushButton::toggled, this, &StartPage::largeTextToggled);
    // Two aids for visitors who see little, side by side under the languages.
    auto* aids = new QHBoxLayout;
    aids->setSpacing(px(24));
    aids->addStretch(1);
    aids->addWidget(speech);
    aids->addWidget(m_largeText);
    aids->addStretch(1);
    layout->addSpacing(px(16));
    layout->addLayout(aids);
    layout->addStretch(3);

    onLanguageChange(this, [title, promise, others, speech] {
        captionInEveryLanguage(speech, readAloud);
        static constexpr const char* promised =
            QT_TRANSLATE_NOOP("zelvar::StartPage", "Odpowiedz na kilka pytań o siebie i swoje nawyki, a "
                                                   "zobaczysz, ile lat ma Twoje zdrowie i co może je "
                                                   "odmłodzić. Wybierz język, aby zacząć.");
        title->setText(homeTitle());
        promise->setText(tieShortWords(tr(promised), currentLanguage()));
        auto other = others.begin();
        for (const Language language : allLanguages) {
            if (language != currentLanguage()) {
                (*other)->setProperty(controlReader::spokenIn, languageCode(language));
                (*other++)->setText(
                    tieShortWords(translatedIn(language, "zelvar::StartPage", promised), language));
            }
        }
    });
}

void StartPage::setSpeechOn(bool on)
{
    m_speech->setVisible(!on);
}

void StartPage::showLargeText(bool large)
{
    const QSignalBlocker blocker(m_largeText);
    m_largeText->setChecked(large);
}

void StartPage::setLandscape(bool landscape)
{
    // Changing the direction keeps the buttons and the stretches at both ends, which centre them
    // either way.
    m_languages->setDirection(landscape ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

} // namespace zelvar

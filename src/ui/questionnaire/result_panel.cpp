#include "result_panel.h"

#include "result_cell.h"
#include "ui/widgets/busy_spinner.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/divider.h"
#include "ui/widgets/material_icon.h"
#include "ui/widgets/text_style.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QStyle>
#include <string_view>
#include <unordered_set>

namespace zelvar {

namespace {

struct Habit
{
    const char* key;
    const char* improvement;
    const char* good;
};

// The seven practices in their fixed order, with what to improve and what is already good.
const std::array<Habit, 7> habits{{
    {"weight", "Zadbaj o prawidłową wagę ciała", "Prawidłowa waga"},
    {"sleep", "Wysypiaj się (7–8 godzin)", "Wystarczająca ilość snu"},
    {"exercise", "Wprowadź regularny ruch", "Regularny ruch"},
    {"smoking", "Rzuć palenie", "Niepalenie tytoniu"},
    {"alcohol", "Ogranicz alkohol", "Brak/minimalny alkohol"},
    {"breakfast", "Jedz codziennie pożywne śniadanie", "Pożywne śniadanie codziennie"},
    {"snacking", "Ogranicz przekąski między posiłkami", "Brak przekąsek między posiłkami"},
}};

QString improvementText(const std::string& key)
{
    for (const Habit& habit : habits) {
        if (key == habit.key)
            return QString::fromUtf8(habit.improvement);
    }
    return QString::fromStdString(key);
}

// A service decides how many keys it sends; the panel shows each key once and no more lines
// than fit the panel, so that a flood of keys costs no more than a screenful.
constexpr qsizetype maxImprovementLines = 16;
// The same for the text of a service's error message.
constexpr qsizetype maxMessageLength = 500;

QStringList improvementLines(const std::vector<std::string>& keys)
{
    QStringList lines;
    std::unordered_set<std::string_view> seen;
    for (const std::string& key : keys) {
        if (!seen.insert(key).second)
            continue;
        if (lines.size() == maxImprovementLines) {
            lines << QStringLiteral("…");
            break;
        }
        lines << improvementText(key);
    }
    return lines;
}

QString boundedMessage(const QString& message)
{
    return message.size() <= maxMessageLength ? message : message.left(maxMessageLength) + QStringLiteral("…");
}

// An icon followed by wrapping text, as every line of the findings and habit lists.
QWidget* iconLine(const QString& icon, const QColor& color, QLabel* text, QWidget* parent)
{
    auto* line = new QWidget(parent);
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->setSpacing(8);
    layout->addWidget(new IconView(icon, 16, color, line), 0, Qt::AlignTop);
    text->setParent(line);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(text, 1);
    return line;
}

QVBoxLayout* column(QWidget* widget, int spacing = 0)
{
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

} // namespace

ResultPanel::ResultPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("resultPanel"));
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = column(this);
    layout->addStretch(1);
    setContent({});
}

// Each view is built the first time it is needed: most visitors never see an error.
QWidget* ResultPanel::ensureView(View view)
{
    QWidget*& built = m_views[static_cast<std::size_t>(view)];
    if (built)
        return built;
    switch (view) {
    case View::findings:
        built = buildFindingsView();
        break;
    case View::error:
        built = buildErrorView();
        break;
    case View::placeholder:
        built = buildPlaceholderView();
        break;
    case View::result:
        built = buildResultView();
        break;
    }
    built->hide();
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, built);
    return built;
}

QString ResultPanel::formatNumber(double value, bool signedValue)
{
    const QString text = QString::number(value, 'f', 1);
    return signedValue && value > 0.0 ? QStringLiteral("+") + text : text;
}

QWidget* ResultPanel::buildFindingsView()
{
    auto* view = new QWidget(this);
    view->setObjectName(QStringLiteral("findingsView"));
    auto* layout = column(view, 8);
    auto* heading = new QHBoxLayout;
    heading->setSpacing(8);
    heading->addWidget(new IconView(u"warning_amber_rounded", 24, colors::orange800, view));
    heading->addWidget(
        plainLabel(QStringLiteral("Sprawdź wpisane dane"), {15, QFont::Bold, colors::orange900}, view), 1);
    layout->addLayout(heading);
    m_findingLines = {new QVBoxLayout,   QStringLiteral("error_outline"), colors::orange800,
                      colors::orange900, QStringLiteral("findingText"),   {}};
    m_findingLines.layout->setSpacing(4);
    layout->addLayout(m_findingLines.layout);
    layout->addStretch(1);
    return view;
}

QWidget* ResultPanel::buildErrorView()
{
    auto* view = new QWidget(this);
    view->setObjectName(QStringLiteral("errorView"));
    auto* layout = new QHBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(new IconView(u"error_outline", 24, colors::red700, view), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(plainLabel(QStringLiteral("Błąd serwera"), {14, QFont::Bold, colors::red700}, view));
    m_errorText = plainLabel(QString(), {14, QFont::Normal, colors::red700}, view);
    m_errorText->setObjectName(QStringLiteral("errorText"));
    m_errorText->setWordWrap(true);
    m_errorText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    texts->addWidget(m_errorText);
    texts->addStretch(1);
    layout->addLayout(texts, 1);
    return view;
}

QWidget* ResultPanel::buildPlaceholderView()
{
    auto* view = new QWidget(this);
    view->setObjectName(QStringLiteral("placeholderView"));
    auto* layout = column(view);

    m_busyLine = new QWidget(view);
    m_busyLine->setObjectName(QStringLiteral("busyLine"));
    auto* busy = new QHBoxLayout(m_busyLine);
    busy->setContentsMargins(0, 0, 0, 0);
    busy->setSpacing(12);
    auto* spinner = new BusySpinner(24, 2.5, m_busyLine);
    spinner->setObjectName(QStringLiteral("busySpinner"));
    busy->addWidget(spinner);
    busy->addWidget(
        plainLabel(QStringLiteral("Obliczam wynik…"), {14, QFont::Normal, colors::black54}, m_busyLine), 1);
    layout->addWidget(m_busyLine);

    m_hint = new QWidget(view);
    m_hint->setObjectName(QStringLiteral("hint"));
    auto* hint = column(m_hint, 8);
    hint->addWidget(new IconView(u"hourglass_empty", 48, colors::grey500, m_hint));
    QLabel* hintText = plainLabel(QStringLiteral("Uzupełnij pola oznaczone gwiazdką, żeby zobaczyć wynik"),
                                  {14, QFont::Normal, colors::grey500}, m_hint);
    hintText->setWordWrap(true);
    hint->addWidget(hintText);
    layout->addWidget(m_hint);
    return view;
}

QWidget* ResultPanel::buildResultView()
{
    auto* view = new QWidget(this);
    view->setObjectName(QStringLiteral("resultView"));
    auto* layout = column(view);

    m_name = plainLabel(QString(), {18, QFont::Bold}, view);
    m_name->setObjectName(QStringLiteral("resultName"));
    m_name->setWordWrap(true);
    layout->addWidget(m_name);
    layout->addSpacing(12);

    struct TileText
    {
        const char* objectName;
        const char* label;
        const char* explanation;
    };
    // Left then right, row by row.
    const std::array<TileText, 6> tiles{{
        {"practicesTile", "Ilość Twoich dobrych nawyków", "dotyczących zdrowia"},
        {"ageTile", "Twój wiek", "wynikający z aktu urodzenia"},
        {"zelvarTile", "Wiek Twojego zdrowia", "wynikający z nawyków składających się na styl życia"},
        {"potentialTile", "Potencjalny wiek Twojego zdrowia",
         "jeżeli wprowadziłbyś w życie wszystkie siedem zasad"},
        {"addYearsTile", "Dodatkowe lata życia",
         "Ilość lat o jakie Twoje życie będzie przedłużone lub skrócone w porównaniu ze średnią"},
        {"potAddYearsTile", "Potencjalnie dodatkowe lata życia",
         "Liczba lat o które Twoje życie mogłoby być przedłużone jeżeli praktykowałbyś wszystkie siedem "
         "zasad."},
    }};
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(12);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        auto* tile = new ResultCell(QString::fromUtf8(tiles[i].label),
                                    QString::fromUtf8(tiles[i].explanation), i == 2, view);
        tile->setObjectName(QString::fromUtf8(tiles[i].objectName));
        grid->addWidget(tile, static_cast<int>(i / 2), static_cast<int>(i % 2));
        m_tiles[i] = tile;
    }
    layout->addLayout(grid);

    m_goodBlock = new QWidget(view);
    m_goodBlock->setObjectName(QStringLiteral("goodBlock"));
    auto* good = column(m_goodBlock, 4);
    good->addSpacing(16);
    good->addWidget(new Divider(Qt::Horizontal, m_goodBlock));
    good->addSpacing(4);
    good->addWidget(
        plainLabel(QStringLiteral("Już robisz dobrze:"), {14, QFont::Bold, colors::green800}, m_goodBlock));
    for (std::size_t i = 0; i < habits.size(); ++i) {
        QLabel* text = plainLabel(QString::fromUtf8(habits[i].good), {14, QFont::Normal, colors::green800});
        m_goodLines[i] = iconLine(QStringLiteral("check_circle"), colors::green700, text, m_goodBlock);
        m_goodLines[i]->setObjectName(QStringLiteral("good_") + QString::fromUtf8(habits[i].key));
        good->addWidget(m_goodLines[i]);
    }
    layout->addWidget(m_goodBlock);

    m_improveBlock = new QWidget(view);
    m_improveBlock->setObjectName(QStringLiteral("improveBlock"));
    auto* improve = column(m_improveBlock, 4);
    improve->addSpacing(16);
    improve->addWidget(new Divider(Qt::Horizontal, m_improveBlock));
    improve->addSpacing(4);
    improve->addWidget(
        plainLabel(QStringLiteral("Do poprawy:"), {14, QFont::Bold, colors::red700}, m_improveBlock));
    m_improveLines = {new QVBoxLayout, QStringLiteral("priority_high"), colors::red700,
                      colors::red700,  QStringLiteral("improveText"),   {}};
    m_improveLines.layout->setSpacing(4);
    improve->addLayout(m_improveLines.layout);
    layout->addWidget(m_improveBlock);
    return view;
}

void ResultPanel::setView(View view)
{
    static const std::array<QString, 4> tones{QStringLiteral("findings"), QStringLiteral("error"),
                                              QStringLiteral("placeholder"), QStringLiteral("result")};
    const auto index = static_cast<std::size_t>(view);
    for (std::size_t i = 0; i < m_views.size(); ++i) {
        if (m_views[i])
            m_views[i]->setVisible(i == index);
    }
    if (property("tone").toString() != tones[index]) {
        setProperty("tone", tones[index]);
        const int margin = view == View::placeholder ? 24 : 20;
        setContentsMargins(margin, margin, margin, margin);
        style()->unpolish(this);
        style()->polish(this);
    }
    m_view = view;
}

void ResultPanel::setContent(const ResultPanelContent& content)
{
    // The first view that applies, in this order; a result stays while a newer one is awaited.
    const View view = !content.issues.empty() ? View::findings
                      : content.error         ? View::error
                      : !content.result       ? View::placeholder
                                              : View::result;
    ensureView(view);
    switch (view) {
    case View::findings:
        showFindings(content.issues);
        break;
    case View::error:
        m_errorText->setText(boundedMessage(*content.error));
        break;
    case View::placeholder:
        m_busyLine->setVisible(content.busy);
        m_hint->setVisible(!content.busy);
        break;
    case View::result:
        showResult(*content.result, content.name, content.age);
        break;
    }
    setView(view);
}

void ResultPanel::showFindings(const std::vector<ValidationIssue>& issues)
{
    QStringList messages;
    for (const ValidationIssue& issue : issues)
        messages << QString::fromStdString(issue.message);
    m_findingLines.show(messages, m_views[0]);
}

void ResultPanel::showResult(const ZelvarResult& result, const QString& name, const QString& age)
{
    const QString trimmedName = name.trimmed();
    m_name->setText(trimmedName);
    m_name->setVisible(!trimmedName.isEmpty());

    const QString trimmedAge = age.trimmed();
    m_tiles[0]->setValue(QString::number(result.practices) + QStringLiteral(" / 7"));
    m_tiles[1]->setValue(trimmedAge.isEmpty() ? QStringLiteral("–") : trimmedAge);
    m_tiles[2]->setValue(formatNumber(result.zelvar, false));
    m_tiles[3]->setValue(formatNumber(result.potential, false));
    m_tiles[4]->setValue(formatNumber(result.add_years, true));
    m_tiles[5]->setValue(formatNumber(result.pot_add_years, true));

    const auto& keys = result.recommendations;
    bool anyGood = false;
    for (std::size_t i = 0; i < habits.size(); ++i) {
        const bool good = std::find(keys.begin(), keys.end(), habits[i].key) == keys.end();
        m_goodLines[i]->setVisible(good);
        anyGood = anyGood || good;
    }
    m_goodBlock->setVisible(anyGood);

    m_improveLines.show(improvementLines(keys), m_improveBlock);
    m_improveBlock->setVisible(!keys.empty());
}

void ResultPanel::IconLines::show(const QStringList& shown, QWidget* parent)
{
    while (texts.size() < shown.size()) {
        QLabel* text = plainLabel(QString(), {14, QFont::Normal, textColor});
        text->setObjectName(objectName);
        layout->addWidget(iconLine(icon, iconColor, text, parent));
        texts.append(text);
    }
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const bool used = i < shown.size();
        if (used)
            texts[i]->setText(shown[i]);
        texts[i]->parentWidget()->setVisible(used);
    }
}

} // namespace zelvar

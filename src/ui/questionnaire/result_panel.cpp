/*
 * Shows one of four views in a rounded, coloured panel: findings, an error, a placeholder or a
 * result. setContent picks the view, has ensureView build it if needed, fills it, makes it the
 * visible one, then settles the minimum height and announces the change. As a view may not exist
 * yet, the setters for buttons and explanations store their value and apply it only to widgets
 * already built; buildResultView reads the stored values when it runs. forget empties the widgets
 * but keeps them.
 */
#include "result_panel.h"

#include "contributions_chart.h"
#include "home_screen_state.h"
#include "phone_code.h"
#include "result_cell.h"
#include "result_texts.h"
#include "ui/widgets/announcer.h"
#include "ui/widgets/busy_spinner.h"
#include "ui/widgets/divider.h"
#include "ui/widgets/elided_label.h"
#include "ui/widgets/language.h"
#include "ui/widgets/material_icon.h"
#include "ui/widgets/metrics.h"
#include "ui/widgets/text_style.h"
#include "ui/widgets/tip_bubble.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>

namespace zelvar {

namespace {

// Leaves a message of exactly the maximum length alone; a longer one is cut there and gets the
// ellipsis on top, so it ends one character over the limit. The label and the announcement both
// use this, so they say the same.
QString boundedMessage(const QString& message)
{
    return message.size() <= ResultPanel::maxMessageLength
               ? message
               : message.left(ResultPanel::maxMessageLength) + QStringLiteral("…");
}

// Used both as the grid's spacing and in the width sum of placeTiles. The two must agree, or two
// columns would be chosen where they do not fit.
constexpr int tileGap = 12;
constexpr int detailColumnWidth = 260;

// An icon followed by wrapping text, as every line of the findings and habit lists.
QWidget* iconLine(const QString& icon, const QColor& color, QLabel* text, QWidget* parent)
{
    auto* line = new QWidget(parent);
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, px(2), 0, px(2));
    layout->setSpacing(px(8));
    layout->addWidget(new IconView(icon, 16, color, line), 0, Qt::AlignTop);
    // From here on the label's parent is the line. IconLines::show relies on that to hide icon and
    // text together, and labels created without a parent get their owner here.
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

// The style is taken by value, so recolouring it leaves the shared textStyles constants as they
// are.
TextStyle toned(TextStyle style, const QColor& color)
{
    style.color = color;
    return style;
}

// A list under the tiles: a divider, a bold heading in the list's colour, then its lines. The
// heading is said again in each new language.
QVBoxLayout* listBlock(QWidget* block, QString (*heading)(), const QString& objectName, const QColor& color)
{
    auto* layout = column(block, px(4));
    layout->addSpacing(px(16));
    layout->addWidget(new Divider(Qt::Horizontal, block));
    layout->addSpacing(px(4));
    QLabel* title = plainLabel(QString(), toned({.weight = QFont::Bold}, color), block);
    title->setObjectName(objectName);
    // The heading comes as a function rather than a string, so that it can be asked for again in
    // the language then in use.
    onLanguageChange(title, [title, heading] { title->setText(heading()); });
    layout->addWidget(title);
    return layout;
}

// Translates at the moment of the call and keeps the order of the issues. The lines on screen and
// the announcement both come from here.
QStringList messagesOf(const std::vector<ValidationIssue>& issues)
{
    QStringList messages;
    for (const ValidationIssue& issue : issues)
        messages << translated(issue.text);
    return messages;
}

} // namespace

ResultPanel::ResultPanel(QWidget* parent) : QWidget(parent), m_announcer(new Announcer(this))
{
    setObjectName(QStringLiteral("resultPanel"));
    // The panel needs this layout before setContent runs, because ensureView inserts each view
    // into it. The stretch at the end pushes the view to the top.
    auto* layout = column(this);
    layout->addWidget(m_announcer);
    layout->addStretch(1);
    // Empty content has no issues, error or result, so this builds and shows the placeholder with
    // its hint.
    setContent({});
    // Each view says its own fixed words again; the content's words come with the content, which
    // the screen gives again in the new language.
    onLanguageChange(this, [this] { setAccessibleName(tr("Wynik")); });
}

// Each view is built the first time it is needed: most visitors never see an error.
QWidget* ResultPanel::ensureView(View view)
{
    // A reference to the slot in m_views, so assigning to it below also stores the view for the
    // next call. The values of View serve as indexes into that array.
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
    // Stays hidden until setView, so a view that is only being prepared, as by setPrintNotice,
    // does not appear beside the current one.
    built->hide();
    // The cast holds because the constructor gave the panel a QVBoxLayout. Position 0 puts the
    // view above the announcer and the stretch.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, built);
    return built;
}

// The opening every view shares: a widget of the panel, named for tests and tools.
QWidget* ResultPanel::newView(const QString& objectName)
{
    auto* view = new QWidget(this);
    view->setObjectName(objectName);
    return view;
}

QWidget* ResultPanel::buildFindingsView()
{
    const StateTone& tone = toneOf(View::findings);
    QWidget* view = newView(QStringLiteral("findingsView"));
    auto* layout = column(view, 8);
    auto* heading = new QHBoxLayout;
    heading->setSpacing(8);
    heading->addWidget(new IconView(u"warning_amber_rounded", 24, tone.icon, view));
    QLabel* title = plainLabel(QString(), {.pixelSize = 15, .weight = QFont::Bold, .color = tone.text}, view);
    heading->addWidget(title, 1);
    onLanguageChange(title, [title] { title->setText(findingsHeading()); });
    layout->addLayout(heading);
    // Stores only how a line is made, in the order in which IconLines declares its members. The
    // list of labels starts empty, and show creates them when there are findings.
    m_findingLines = {new QVBoxLayout, QStringLiteral("error_outline"), tone.icon,
                      tone.text,       QStringLiteral("findingText"),   {}};
    m_findingLines.layout->setSpacing(4);
    layout->addLayout(m_findingLines.layout);
    // Takes up the spare height that keepCalm may hold, so the lines stay together at the top.
    layout->addStretch(1);
    return view;
}

QWidget* ResultPanel::buildErrorView()
{
    const StateTone& tone = toneOf(View::error);
    QWidget* view = newView(QStringLiteral("errorView"));
    auto* layout = new QHBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(new IconView(u"error_outline", 24, tone.icon, view), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    QLabel* title = plainLabel(QString(), toned({.weight = QFont::Bold}, tone.text), view);
    onLanguageChange(title, [title] { title->setText(errorHeading()); });
    texts->addWidget(title);
    // setContent fills this label and forget clears it. It is null until this view has been built.
    m_errorText = plainLabel(QString(), toned(textStyles::body, tone.text), view);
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
    const StateTone& tone = toneOf(View::placeholder);
    QWidget* view = newView(QStringLiteral("placeholderView"));
    auto* layout = column(view);

    // The busy line and the hint are alternatives: setContent shows exactly one of them, depending
    // on whether a result is being computed.
    m_busyLine = new QWidget(view);
    m_busyLine->setObjectName(QStringLiteral("busyLine"));
    auto* busy = new QHBoxLayout(m_busyLine);
    busy->setContentsMargins(0, 0, 0, 0);
    busy->setSpacing(12);
    auto* spinner = new BusySpinner(24, 2.5, m_busyLine);
    spinner->setObjectName(QStringLiteral("busySpinner"));
    busy->addWidget(spinner);
    QLabel* busyText = plainLabel(QString(), toned(textStyles::body, colors::black54), m_busyLine);
    onLanguageChange(busyText, [busyText] { busyText->setText(busyNotice()); });
    busy->addWidget(busyText, 1);
    layout->addWidget(m_busyLine);

    m_hint = new QWidget(view);
    m_hint->setObjectName(QStringLiteral("hint"));
    auto* hint = column(m_hint, 8);
    hint->addWidget(new IconView(u"hourglass_empty", 48, tone.icon, m_hint));
    QLabel* hintText = plainLabel(QString(), toned(textStyles::body, tone.text), m_hint);
    onLanguageChange(hintText, [hintText] {
        hintText->setText(tr("Uzupełnij pola oznaczone gwiazdką, żeby zobaczyć wynik"));
    });
    hintText->setWordWrap(true);
    hint->addWidget(hintText);
    layout->addWidget(m_hint);
    return view;
}

QWidget* ResultPanel::buildResultView()
{
    const StateTone& tone = toneOf(View::result);
    QWidget* view = newView(QStringLiteral("resultView"));
    auto* layout = column(view);

    // The heading and the gap under it come and go together.
    m_nameLine = new QWidget(view);
    auto* nameLayout = column(m_nameLine);
    nameLayout->setContentsMargins(0, 0, 0, px(12));
    m_name = new ElidedLabel(m_nameLine);
    m_name->setObjectName(QStringLiteral("resultName"));
    applyTextStyle(m_name, textStyles::nameHeading);
    nameLayout->addWidget(m_name);
    layout->addWidget(m_nameLine);

    m_tileGrid = new QGridLayout;
    m_tileGrid->setHorizontalSpacing(tileGap);
    m_tileGrid->setVerticalSpacing(tileGap);
    // Index i means the same tile in tileTexts, m_tiles and the values showResult writes, so a
    // tile has to be moved in all of them at once.
    for (std::size_t i = 0; i < tileTexts().size(); ++i) {
        const TileText& text = tileTexts()[i];
        auto* tile = new ResultCell(QString(), QString(), i == highlightedTile, view);
        tile->setObjectName(QString::fromUtf8(text.objectName));
        // The table row is captured by reference and read again at each change of language, so the
        // table must outlive the tiles.
        onLanguageChange(
            tile, [tile, &text] { tile->setTexts(resultText(text.label), resultText(text.explanation)); });
        m_tiles[i] = tile;
    }
    // The grid is still empty here. placeTiles compares its count with the number of tiles, so its
    // first run places them even when one column is right and this flag already says so.
    m_tilesInTwoColumns = false;
    // Applies a setting that may have been made before the tiles existed. It has to follow the
    // loop, since it goes through all of m_tiles.
    setTapExplanations(m_tapExplanations);
    layout->addLayout(m_tileGrid);

    // The chart, then the lists and the card's buttons: one under the other, or side by side
    // where a large screen gives the panel the room.
    m_details = new QBoxLayout(QBoxLayout::TopToBottom);
    m_details->setSpacing(0);
    layout->addLayout(m_details);
    m_chartBlock = new QWidget(view);
    auto* chart = column(m_chartBlock);
    chart->setContentsMargins(0, metrics::isEnlarged() ? 12 : 16, 0, 0);
    m_chart = new ContributionsChart(m_chartBlock);
    chart->addWidget(m_chart);
    chart->addStretch(1);
    m_details->addWidget(m_chartBlock);
    auto* lists = new QWidget(view);
    lists->setObjectName(QStringLiteral("resultLists"));
    // The chart block is item 0 and the lists are item 1; placeTiles sets their stretch by these
    // positions.
    m_details->addWidget(lists);
    // From here on, layout and view mean the column of lists, so the blocks below become its
    // children. resultView keeps the outer widget, which is what the caller needs back.
    QWidget* const resultView = view;
    layout = column(lists);
    view = lists;

    m_goodBlock = new QWidget(view);
    m_goodBlock->setObjectName(QStringLiteral("goodBlock"));
    auto* good = listBlock(m_goodBlock, goodListHeading, QStringLiteral("goodHeading"), tone.text);
    // There is one line for each practice, built up front with its fixed text, and showResult only
    // shows or hides it. The improvement lines further down differ in number and text, so they are
    // made on demand.
    for (std::size_t i = 0; i < practiceCount; ++i) {
        QLabel* text = plainLabel(QString(), toned(textStyles::body, tone.text));
        onLanguageChange(text, [text, i] { text->setText(goodHabitText(i)); });
        m_goodLines[i] = iconLine(QStringLiteral("check_circle"), tone.icon, text, m_goodBlock);
        // The key is passed with its size, so it need not end in a null character.
        m_goodLines[i]->setObjectName(QStringLiteral("good_") +
                                      QString::fromUtf8(practiceKeys()[i].data(), practiceKeys()[i].size()));
        good->addWidget(m_goodLines[i]);
    }
    layout->addWidget(m_goodBlock);

    // The list of things to improve borrows the colours of the error view.
    const StateTone& red = toneOf(View::error);
    m_improveBlock = new QWidget(view);
    m_improveBlock->setObjectName(QStringLiteral("improveBlock"));
    auto* improve = listBlock(m_improveBlock, improveListHeading, QStringLiteral("improveHeading"), red.text);
    m_improveLines = {new QVBoxLayout, QStringLiteral("priority_high"), red.icon,
                      red.text,        QStringLiteral("improveText"),   {}};
    m_improveLines.layout->setSpacing(px(4));
    improve->addLayout(m_improveLines.layout);
    layout->addWidget(m_improveBlock);

    // The card to take home, under the lists.
    m_cardButtons = new QWidget(view);
    m_cardButtons->setObjectName(QStringLiteral("cardButtons"));
    auto* cardLayout = column(m_cardButtons);
    layout->addWidget(m_cardButtons);
    auto* actions = new QHBoxLayout;
    actions->setContentsMargins(0, px(16), 0, 0);
    actions->setSpacing(px(8));
    auto* print = new QPushButton(view);
    print->setObjectName(QStringLiteral("printButton"));
    connect(print, &QPushButton::clicked, this, &ResultPanel::printRequested);
    auto* save = new QPushButton(view);
    save->setObjectName(QStringLiteral("saveButton"));
    connect(save, &QPushButton::clicked, this, &ResultPanel::saveRequested);
    save->setVisible(m_savingAllowed);
    auto* phone = new QPushButton(view);
    // One callback sets the texts of all three buttons. They belong to the same view, so they come
    // and go together.
    onLanguageChange(phone, [print, save, phone] {
        print->setText(tr("Drukuj"));
        save->setText(saveText());
        phone->setText(PhoneCode::buttonText());
    });
    phone->setObjectName(QStringLiteral("phoneButton"));
    connect(phone, &QPushButton::clicked, this, &ResultPanel::phoneCodeRequested);
    print->setVisible(m_printingAllowed);
    m_saveButton = save;
    m_printButton = print;
    actions->addWidget(print);
    actions->addWidget(save);
    m_printNotice = plainLabel(QString(), toned(textStyles::body, colors::black54), view);
    m_printNotice->setObjectName(QStringLiteral("printNotice"));
    m_printNotice->setWordWrap(true);
    m_printNotice->hide();
    actions->addWidget(m_printNotice, 1);
    actions->addStretch(0);
    // Joining the two layouts makes m_cardButtons the parent of the buttons and the notice, so
    // hiding that block hides them too.
    cardLayout->addLayout(actions);
    // On its own line: the two above already fill the narrowest panel.
    auto* phoneLine = new QHBoxLayout;
    phoneLine->setContentsMargins(0, px(8), 0, 0);
    phoneLine->addWidget(phone);
    phoneLine->addStretch(1);
    cardLayout->addLayout(phoneLine);
    m_cardButtons->setVisible(m_cardButtonsShown);
    layout->addStretch(1);
    // Comes last, as it needs the finished tiles, the grid and m_details.
    placeTiles();
    return resultView;
}

// Two tiles to a line where both fit beside each other, one to a line where they do not.
void ResultPanel::placeTiles()
{
    // resizeEvent calls this whatever view is showing, also before the result view has been built.
    if (!m_tileGrid)
        return;
    int widest = 0;
    // The columns share the width equally, so the widest tile decides for all of them.
    for (const ResultCell* tile : m_tiles)
        widest = qMax(widest, tile->minimumSizeHint().width());
    const int margins = contentsMargins().left() + contentsMargins().right();
    const int room = width() - margins;
    // Only a stand's large screen has the room for the chart beside the lists.
    const bool detailsSideBySide = metrics::isEnlarged() && room >= 2 * px(detailColumnWidth) + px(24);
    // The direction is changed only when it differs, so a resize that crosses no threshold leaves
    // this layout alone.
    if (detailsSideBySide != (m_details->direction() == QBoxLayout::LeftToRight)) {
        m_details->setDirection(detailsSideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
        m_details->setSpacing(detailsSideBySide ? px(24) : 0);
        // Equal stretch gives the chart and the lists half the width each. One under the other,
        // both go back to 0 and take the height they ask for.
        m_details->setStretch(0, detailsSideBySide ? 1 : 0);
        m_details->setStretch(1, detailsSideBySide ? 1 : 0);
    }
    // With a widest tile of 200, two columns need 2 * 200 + 12 = 412; at 411 there is only one.
    const bool twoColumns = room >= 2 * widest + tileGap;
    if (twoColumns == m_tilesInTwoColumns && m_tileGrid->count() == static_cast<int>(m_tiles.size()))
        return;
    m_tilesInTwoColumns = twoColumns;
    // This only takes the tiles out of the grid; they stay children of their view and are added
    // again below.
    for (ResultCell* tile : m_tiles)
        m_tileGrid->removeWidget(tile);
    for (std::size_t i = 0; i < m_tiles.size(); ++i) {
        const int index = static_cast<int>(i);
        // In two columns tile 3 goes to row 1, column 1; in one column it goes to row 3, column 0.
        m_tileGrid->addWidget(m_tiles[i], twoColumns ? index / 2 : index, twoColumns ? index % 2 : 0);
    }
    m_tileGrid->setColumnStretch(0, 1);
    // Without stretch the second column, empty in the narrow arrangement, claims no share of the
    // width.
    m_tileGrid->setColumnStretch(1, twoColumns ? 1 : 0);
}

void ResultPanel::setTapExplanations(bool tap)
{
    m_tapExplanations = tap;
    if (!m_tileGrid)
        return;
    std::function<QRect()> tiles;
    if (tap) {
        // The area is worked out each time the function is called, so it follows the panel when
        // that moves or changes size. It is the union of all tiles in screen coordinates; the
        // empty rectangle it starts from adds nothing.
        tiles = [this] {
            QRect area;
            for (const ResultCell* tile : m_tiles)
                area |= QRect(tile->mapToGlobal(QPoint(0, 0)), tile->size());
            return area;
        };
    }
    // With tap off the function is empty, which replaces one given earlier.
    for (ResultCell* tile : m_tiles)
        tile->tip()->setKeptClear(tiles);
}

void ResultPanel::setSavingAllowed(bool allowed)
{
    m_savingAllowed = allowed;
    if (m_saveButton)
        m_saveButton->setVisible(allowed);
}

void ResultPanel::setPrintingAllowed(bool allowed)
{
    m_printingAllowed = allowed;
    if (m_printButton)
        m_printButton->setVisible(allowed);
}

// Works on the whole block, with the phone button and the notice. The print and save buttons need
// both this and their own setting to be visible.
void ResultPanel::setCardButtonsShown(bool shown)
{
    m_cardButtonsShown = shown;
    if (m_cardButtons)
        m_cardButtons->setVisible(shown);
}

void ResultPanel::setPrintNotice(const QString& notice)
{
    // The notice's label is part of the result view, so the view is built if need be; that does
    // not show it.
    ensureView(View::result);
    // A repeated notice is not announced a second time.
    if (notice == m_printNotice->text())
        return;
    m_printNotice->setText(notice);
    m_printNotice->setVisible(!notice.isEmpty());
    m_announcer->announce(notice);
}

QString ResultPanel::printNotice() const
{
    return m_printNotice ? m_printNotice->text() : QString();
}

// Empties what the views hold about a visitor. The current view, the stored settings and the
// height stay as they are; switching the view is up to setContent.
void ResultPanel::forget()
{
    // The name label stands for the whole result view: once it exists, so do the tiles, the chart
    // and the notice used below.
    if (m_name) {
        m_name->setFullText(QString());
        for (ResultCell* tile : m_tiles)
            tile->setValue(QString());
        m_chart->clear();
        // show only hides the lines it does not need and leaves their old text in place, so the
        // loop after it has to clear them.
        m_improveLines.show({}, m_improveBlock);
        for (QLabel* text : std::as_const(m_improveLines.texts))
            text->clear();
        m_printNotice->clear();
        m_printNotice->hide();
    }
    if (m_errorText)
        m_errorText->clear();
    // This also works before the findings view exists: an empty list makes show create nothing, so
    // neither the null parent nor the missing layout is used.
    m_findingLines.show({}, m_views[static_cast<std::size_t>(View::findings)]);
    for (QLabel* text : std::as_const(m_findingLines.texts))
        text->clear();
    // The last announcement may have repeated findings or an error, so an empty one takes its
    // place.
    m_announcer->announce(QString());
}

void ResultPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Must come before keepCalm, since the number of columns changes the height that is measured
    // there.
    placeTiles();
    // A new width makes new heights: the calm height starts again from what is shown now.
    if (event->size().width() != event->oldSize().width() && m_calmHeight > 0)
        keepCalm(true);
}

void ResultPanel::paintEvent(QPaintEvent*)
{
    const StateTone& tone = toneOf(m_view);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(tone.border, 1));
    painter.setBrush(tone.fill);
    // The pen is centred on the outline, so half a pixel of inset keeps it inside the widget and
    // on whole pixels: at a width of 300 the outline runs from 0.5 to 299.5 and the left edge
    // fills pixel 0 exactly.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

void ResultPanel::setView(View view)
{
    const auto index = static_cast<std::size_t>(view);
    for (std::size_t i = 0; i < m_views.size(); ++i) {
        if (m_views[i])
            m_views[i]->setVisible(i == index);
    }
    // A stand's result keeps its margins small: the tiles and the chart must fit a 768-line screen.
    const int margin = view == View::placeholder ? px(24) : 20;
    // These are the panel's own margins, so they apply to whichever view is showing, and
    // placeTiles subtracts them from the width.
    setContentsMargins(margin, margin, margin, margin);
    // The frame's colours depend on the view, so a change needs a repaint. m_viewShown makes the
    // first call count as a change even if m_view already holds that value.
    if (view != m_view || !m_viewShown)
        update();
    m_view = view;
    m_viewShown = true;
}

ResultPanelContent ResultPanelContent::of(const HomeScreenState& state)
{
    // The error is translated right here, while the issues are translated only when shown. Content
    // kept across a change of language would therefore still hold the old error text, and has to
    // be made anew.
    return {.result = state.result(),
            .name = state.text(FormField::imie),
            .age = state.text(FormField::wiek),
            .busy = state.busy(),
            .error = state.error() ? std::optional(translated(*state.error())) : std::nullopt,
            .issues = state.issues()};
}

QString ResultPanel::saveText()
{
    return tr("Zapisz PDF");
}

// Serves as the title of the view and as the start of the announcement, so the two cannot drift
// apart. The error heading and the busy notice are shared in the same way.
QString ResultPanel::findingsHeading()
{
    return tr("Sprawdź wpisane dane");
}

QString ResultPanel::errorHeading()
{
    return tr("Błąd serwera");
}

QString ResultPanel::busyNotice()
{
    return tr("Obliczam wynik…");
}

void ResultPanel::setContent(const ResultPanelContent& content)
{
    // The first view that applies, in this order; a result stays while a newer one is awaited.
    const View view = !content.issues.empty() ? View::findings
                      : content.error         ? View::error
                      : !content.result       ? View::placeholder
                                              : View::result;
    // Comes before the filling below, which writes to widgets that exist only once their view is
    // built.
    ensureView(view);
    // Has to be worked out before setView overwrites m_view and m_viewShown.
    const bool viewChanged = view != m_view || !m_viewShown;
    // The choice above covers each dereference here: the error is read only if there is one, the
    // result likewise. Content may carry an error or a result that goes unshown because findings
    // come first.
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
    // Follows the filling, so the view does not become visible with its former content.
    setView(view);

    // An empty form starts afresh; otherwise, when the view changes, the panel keeps the height
    // it has reached. Within one view the height follows its content, as any list does.
    if (viewChanged || (view == View::placeholder && !content.busy))
        keepCalm(view == View::placeholder && !content.busy);
    // Must follow setView, because announcementOf goes by m_view.
    m_announcer->announce(announcementOf(content));
}

void ResultPanel::keepCalm(bool afresh)
{
    setMinimumHeight(0);
    // Wrapped text makes the height depend on the width, so the real width is used once there is
    // one. Before the panel has a width, the size hint has to do.
    const int needed = width() > 0 && hasHeightForWidth() ? heightForWidth(width()) : sizeHint().height();
    // After a height of 300, a view needing 420 raises it to 420 and a later one needing 250
    // leaves it there. Starting afresh drops it to 250.
    m_calmHeight = afresh ? needed : qMax(m_calmHeight, needed);
    setMinimumHeight(m_calmHeight);
}

// What a screen reader is told when the panel changes: the headline values of a result, the
// findings, or the error.
QString ResultPanel::announcementOf(const ResultPanelContent& content) const
{
    // content has to be what was just shown: the error is dereferenced on the strength of m_view
    // alone.
    switch (m_view) {
    case View::findings:
        return findingsHeading() + QStringLiteral(": ") + messagesOf(content.issues).join(u' ');
    case View::error:
        return errorHeading() + QStringLiteral(": ") + boundedMessage(*content.error);
    case View::placeholder:
        return content.busy ? busyNotice() : QString();
    case View::result: {
        // The headline tiles, in the order the tile table gives.
        QString text = tr("Wynik") + u'.';
        for (const std::size_t tile : announcedTiles())
            text += u' ' + m_tiles[tile]->accessibleName() + u'.';
        return text;
    }
    }
    return {};
}

void ResultPanel::showFindings(const std::vector<ValidationIssue>& issues)
{
    m_findingLines.show(messagesOf(issues), m_views[static_cast<std::size_t>(View::findings)]);
}

void ResultPanel::showResult(const ZelvarResult& result, const QString& name, const QString& age)
{
    // A name of nothing but spaces counts as empty and hides the heading along with its gap.
    const QString trimmedName = name.trimmed();
    m_name->setFullText(trimmedName);
    m_nameLine->setVisible(!trimmedName.isEmpty());

    const std::array<QString, tileCount> values = tileValues(result, age);
    for (std::size_t i = 0; i < m_tiles.size(); ++i)
        m_tiles[i]->setValue(values[i]);

    // Shown when known: always locally, from a service only when it sends them.
    m_chartBlock->setVisible(result.contributions.has_value());
    if (result.contributions)
        m_chart->setContributions(*result.contributions, result.add_years);

    // With no good habit to list, the whole block goes, divider and heading included.
    bool anyGood = false;
    for (std::size_t i = 0; i < practiceCount; ++i) {
        const bool good = isGood(result, i);
        m_goodLines[i]->setVisible(good);
        anyGood = anyGood || good;
    }
    m_goodBlock->setVisible(anyGood);

    m_improveLines.show(improvementLines(result), m_improveBlock);
    m_improveBlock->setVisible(!result.recommendations.empty());
}

void ResultPanel::IconLines::show(const QStringList& shown, QWidget* parent)
{
    // Lines are added but never removed. After five lines, showing two rewrites the first two and
    // hides the other three; showing four next creates nothing new.
    while (texts.size() < shown.size()) {
        QLabel* text = plainLabel(QString(), toned(textStyles::body, textColor));
        text->setObjectName(objectName);
        layout->addWidget(iconLine(icon, iconColor, text, parent));
        texts.append(text);
    }
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const bool used = i < shown.size();
        if (used)
            texts[i]->setText(shown[i]);
        // The parent is the line made by iconLine, so the icon disappears along with its text.
        texts[i]->parentWidget()->setVisible(used);
    }
}

} // namespace zelvar

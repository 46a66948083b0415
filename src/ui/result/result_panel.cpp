#include "result_panel.h"

#include "result_texts.h"
#include "result_view.h"
#include "ui/visitor/home_screen_state.h"
#include "ui/widgets/announcer.h"
#include "ui/widgets/bare_column.h"
#include "ui/widgets/busy_spinner.h"
#include "ui/widgets/look.h"
#include "ui/widgets/material_icon.h"
#include "ui/widgets/metrics.h"
#include "ui/widgets/text_style.h"
#include "ui/widgets/translations.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>

namespace zelvar {

namespace {

QString boundedMessage(const QString& message)
{
    return message.size() <= ResultPanel::maxMessageLength
               ? message
               : message.left(ResultPanel::maxMessageLength) + QStringLiteral("…");
}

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
    auto* layout = bareColumn(this);
    layout->addWidget(m_announcer);
    layout->addStretch(1);
    setContent({});
    // Each view says its own fixed words again; the content's words come with the content, which
    // the screen gives again in the new language.
    onLanguageChange(this, [this] { setAccessibleName(tr("Wynik")); });
    // Texts of another size make other heights: laid out and measured again.
    look::onLookChange(this, [this] {
        placeResult();
        if (m_calmHeight > 0)
            keepCalm(true);
    });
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
    auto* layout = bareColumn(view, px(8));
    auto* heading = new QHBoxLayout;
    heading->setSpacing(px(8));
    heading->addWidget(new IconView(u"warning_amber_rounded", 24, tone.icon, view));
    QLabel* title = plainLabel(QString(), {.pixelSize = 15, .weight = QFont::Bold, .color = tone.text}, view);
    heading->addWidget(title, 1);
    onLanguageChange(title, [title] { title->setText(findingsHeading()); });
    layout->addLayout(heading);
    m_findingLines = {new QVBoxLayout, QStringLiteral("error_outline"), tone.icon,
                      tone.text,       QStringLiteral("findingText"),   {}};
    m_findingLines.layout->setSpacing(px(4));
    layout->addLayout(m_findingLines.layout);
    layout->addStretch(1);
    return view;
}

QWidget* ResultPanel::buildErrorView()
{
    const StateTone& tone = toneOf(View::error);
    QWidget* view = newView(QStringLiteral("errorView"));
    auto* layout = new QHBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(px(12));
    layout->addWidget(new IconView(u"error_outline", 24, tone.icon, view), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(px(4));
    m_errorTitle = plainLabel(QString(), {.weight = QFont::Bold, .color = tone.text}, view);
    m_errorTitle->setObjectName(QStringLiteral("errorTitle"));
    texts->addWidget(m_errorTitle);
    m_errorText = plainLabel(QString(), textStyles::body.in(tone.text), view);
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
    auto* layout = bareColumn(view);

    m_busyLine = new QWidget(view);
    m_busyLine->setObjectName(QStringLiteral("busyLine"));
    auto* busy = new QHBoxLayout(m_busyLine);
    busy->setContentsMargins(0, 0, 0, 0);
    busy->setSpacing(px(12));
    auto* spinner = new BusySpinner(px(24), 2.5 * metrics::scale(), m_busyLine);
    spinner->setObjectName(QStringLiteral("busySpinner"));
    busy->addWidget(spinner);
    QLabel* busyText = plainLabel(QString(), textStyles::body.in(colors::black54), m_busyLine);
    onLanguageChange(busyText, [busyText] { busyText->setText(busyNotice()); });
    busy->addWidget(busyText, 1);
    layout->addWidget(m_busyLine);

    m_hint = new QWidget(view);
    m_hint->setObjectName(QStringLiteral("hint"));
    auto* hint = bareColumn(m_hint, px(8));
    hint->addWidget(new IconView(u"hourglass_empty", 48, tone.icon, m_hint));
    QLabel* hintText = plainLabel(QString(), textStyles::body.in(tone.text), m_hint);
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
    m_resultView = new ResultView(this);
    m_resultView->setTapExplanations(m_tapExplanations);
    if (m_footer)
        m_resultView->setFooter(m_footer);
    placeResult();
    return m_resultView;
}

// The view is laid out for the panel's width less its margins: the same before and after it
// first shows, so that the panel's calm height is measured with the tiles as they will stand.
void ResultPanel::placeResult()
{
    if (m_resultView)
        m_resultView->arrangeFor(width() - contentsMargins().left() - contentsMargins().right());
}

void ResultPanel::setTapExplanations(bool tap)
{
    m_tapExplanations = tap;
    if (m_resultView)
        m_resultView->setTapExplanations(tap);
}

void ResultPanel::setResultFooter(QWidget* footer)
{
    m_footer = footer;
    if (m_resultView)
        m_resultView->setFooter(footer);
    else
        footer->hide(); // until the result's view takes it, the first time a result shows
}

void ResultPanel::forget()
{
    if (m_resultView)
        m_resultView->forget();
    if (m_errorText)
        m_errorText->clear();
    m_findingLines.clear(m_views[static_cast<std::size_t>(View::findings)]);
    m_announcer->announce(QString());
}

void ResultPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeResult();
    // A new width makes new heights: the calm height starts again from what is shown now.
    if (event->size().width() != event->oldSize().width() && m_calmHeight > 0)
        keepCalm(true);
}

void ResultPanel::paintEvent(QPaintEvent*)
{
    const StateTone& tone = toneOf(m_view);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(tone.border, px(1)));
    painter.setBrush(tone.fill);
    const qreal edge = px(1) / 2.0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(edge, edge, -edge, -edge), px(8), px(8));
}

void ResultPanel::setView(View view)
{
    const auto index = static_cast<std::size_t>(view);
    for (std::size_t i = 0; i < m_views.size(); ++i) {
        if (m_views[i])
            m_views[i]->setVisible(i == index);
    }
    // A stand's result keeps its margins small: the tiles and the chart must fit a 768-line screen.
    const int margin = view == View::placeholder ? px(24) : metrics::isEnlarged() ? px(13) : px(20);
    setContentsMargins(margin, margin, margin, margin);
    if (view != m_view || !m_viewShown)
        update();
    m_view = view;
    m_viewShown = true;
}

ResultPanelContent ResultPanelContent::of(const HomeScreenState& state)
{
    return {.result = state.result(),
            .name = state.text(FormField::name),
            .age = state.text(FormField::age),
            .busy = state.busy(),
            .error = state.error() ? std::optional(translated(*state.error())) : std::nullopt,
            .issues = state.issues(),
            .errorFromService = state.errorFromService()};
}

QString ResultPanel::findingsHeading()
{
    return tr("Sprawdź wpisane dane");
}

QString ResultPanel::errorHeading(bool fromService)
{
    // A refused connection or a time-out is no fault of the server's, which never answered.
    return fromService ? tr("Błąd serwera") : tr("Nie udało się pobrać wyniku");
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
    ensureView(view);
    const bool viewChanged = view != m_view || !m_viewShown;
    switch (view) {
    case View::findings:
        showFindings(content.issues);
        break;
    case View::error:
        m_errorTitle->setText(errorHeading(content.errorFromService));
        m_errorText->setText(boundedMessage(*content.error));
        break;
    case View::placeholder:
        m_busyLine->setVisible(content.busy);
        m_hint->setVisible(!content.busy);
        break;
    case View::result:
        m_resultView->showResult(*content.result, content.name, content.age);
        break;
    }
    setView(view);

    // An empty form starts afresh; otherwise, when the view changes, the panel keeps the height
    // it has reached. Within one view the height follows its content, as any list does.
    if (viewChanged || (view == View::placeholder && !content.busy))
        keepCalm(view == View::placeholder && !content.busy);
    m_announcer->announce(announcementOf(content));
}

void ResultPanel::keepCalm(bool afresh)
{
    setMinimumHeight(0);
    const int needed = width() > 0 && hasHeightForWidth() ? heightForWidth(width()) : sizeHint().height();
    m_calmHeight = afresh ? needed : qMax(m_calmHeight, needed);
    setMinimumHeight(m_calmHeight);
}

QString ResultPanel::headline() const
{
    return m_view == View::result ? m_resultView->announcement().trimmed() : QString();
}

// What a screen reader is told when the panel changes: the headline values of a result, the
// findings, or the error.
QString ResultPanel::announcementOf(const ResultPanelContent& content) const
{
    switch (m_view) {
    case View::findings:
        return findingsHeading() + QStringLiteral(": ") + messagesOf(content.issues).join(u' ');
    case View::error:
        return errorHeading(content.errorFromService) + QStringLiteral(": ") + boundedMessage(*content.error);
    case View::placeholder:
        return content.busy ? busyNotice() : QString();
    case View::result:
        return tr("Wynik") + u'.' + m_resultView->announcement();
    }
    return {};
}

void ResultPanel::showFindings(const std::vector<ValidationIssue>& issues)
{
    m_findingLines.show(messagesOf(issues), m_views[static_cast<std::size_t>(View::findings)]);
}

} // namespace zelvar

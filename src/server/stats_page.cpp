/*
 * Builds the statistics pages, the CSV and the JSON as strings, from rows and records the caller
 * has already read. Two dates first become a Range, whose local days set the columns of everything
 * after it. eventPage() adds the stored rows into sums per day and per stand, chartsOf() turns the
 * day sums into plans, chart() turns a plan into shapes and table cells, and render() fills a
 * mustache template with the result. A Words object carries the page's language to the code that
 * writes text. No state is kept between calls.
 */
#include "stats_page.h"

#include "core/message.h"
#include "page_assets.h"
#include "stats/clock.h"
#include "stats/counts.h"
#include "stats_words.h"
#include "wire/protocol.h"

#include <algorithm>
#include <array>
#include <boost/url/url.hpp>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <kainjow/mustache.hpp>
#include <map>
#include <nlohmann/json.hpp>
#include <unordered_map>

namespace zelvar::statsPage {

namespace {

using Data = kainjow::mustache::data;
using Object = kainjow::mustache::object;
using List = kainjow::mustache::list;

// Binds the page's language once, so that the functions below can write word(words::x) for a
// translated text. It holds nothing but the language, which is why it is passed by value.
class Words
{
public:
    explicit Words(Language language) : m_language(language) {}
    [[nodiscard]] std::string operator()(const char* source) const
    {
        return translated(m_language, pageContext, source);
    }
    // Habit names and answers are looked up under the context "zelvar::Question" and not the
    // page's own. The catalogue is searched by context and source together, so under another
    // context the text would come back in Polish.
    [[nodiscard]] std::string question(const char* source) const
    {
        return translated(m_language, "zelvar::Question", source);
    }
    // Practices are numbered with the weight first and the habits after it, one place further on:
    // index 0 is the weight, index 3 is habitNames[2]. The improvements in the sums are counted in
    // this same order.
    [[nodiscard]] std::string practice(std::size_t index) const
    {
        return index == 0 ? translated(m_language, "zelvar::FormField", weightName)
                          : question(habitNames[index - 1]);
    }
    [[nodiscard]] Language language() const { return m_language; }

private:
    Language m_language;
};

// Fills one template. The three partials are set on the caller's `data`, whichever template is
// drawn, so the names "head", "languages" and "chart" must not be used for anything else at the
// top level.
std::string render(std::string_view text, Data& data)
{
    // The lambda holds a view and copies the text when the partial is asked for, so the source has
    // to outlive the rendering.
    const auto partial = [](std::string_view source) {
        return Data(kainjow::mustache::partial([source] { return std::string(source); }));
    };
    data.set("head", partial(page::head_mustache));
    data.set("languages", partial(page::languages_mustache));
    data.set("chart", partial(page::chart_mustache));
    kainjow::mustache::mustache tmpl{std::string(text)};
    return tmpl.render(data);
}

// What every page shares: its language, title, stylesheet and the links to itself in the others.
Object frame(Words word, const std::string& title,
             const std::vector<std::pair<std::string_view, std::string_view>>& query)
{
    List links;
    for (const Language other : allLanguages) {
        // The language goes first and the page's own query after it, so that changing the language
        // keeps the range and the stand. A "lang" inside `query` would appear twice in the link.
        std::vector<std::pair<std::string_view, std::string_view>> withLanguage{{"lang", codeOf(other)}};
        withLanguage.insert(withLanguage.end(), query.begin(), query.end());
        Object link{{"href", statsPage::link(protocol::statsPagePath, withLanguage)},
                    {"code", std::string(codeOf(other))},
                    {"name", std::string(nameOf(other))}};
        // The page's own language stays in the list and is marked. The key is set only on that one
        // link, as a mustache section is skipped when its key is missing.
        if (other == word.language())
            link["current"] = Data(true);
        links.emplace_back(std::move(link));
    }
    return {{"lang", std::string(codeOf(word.language()))},
            {"title", title},
            {"styleHref", std::string(protocol::statsStylePath)},
            {"languagesLabel", word(words::languages)},
            {"languageLinks", links}};
}

// Writes a chart coordinate with one decimal at most and no needless ".0", which keeps the page
// short: 14 gives "14", 19.33 gives "19.3".
std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    std::string out = text;
    if (out.size() > 2 && out.ends_with(".0"))
        out.resize(out.size() - 2);
    return out;
}

// A whole percentage, rounded to the nearest by adding half of the divisor before the integer
// division: 2 of 3 is (200 + 1) / 3 = 67%, and 1 of 8 is (100 + 4) / 8 = 13%. With nothing to take
// a share of there is a dash, which also keeps the division from a zero.
std::string share(std::int64_t part, std::int64_t whole)
{
    if (whole <= 0)
        return "–";
    return std::to_string((part * 100 + whole / 2) / whole) + "%";
}

// Padded to two digits, so that 7 reads "07:00" and lines up with "17:00".
std::string hourLabel(int hour)
{
    std::string label = std::to_string(hour) + ":00";
    if (hour < 10)
        label.insert(label.begin(), '0');
    return label;
}

// Bands lie on both sides of zero, so one above it gets its sign: -5, 0, +5. The minus comes from
// to_string() itself.
std::string bandLabel(int band)
{
    std::string label = std::to_string(band);
    if (band > 0)
        label.insert(label.begin(), '+');
    return label;
}

// One chart's row: its label and a value per column (the whole range first, then each day).
struct ChartRow
{
    std::string label;
    std::vector<std::int64_t> values;
};

// chartsOf() chooses the shape of a chart, and chart() picks the drawing function by it and passes
// its name on to the template.
enum class Shape
{
    bars,    // categories, one under another
    columns, // a continuous axis, left to right, every step of it shown
};

// What a chart shows, before any drawing. Column c of a row is counted against wholes[c], so
// `wholes` needs an entry for every value a row has, in the same order: the whole range first,
// then the days.
struct ChartPlan
{
    std::string id;
    std::string title;
    std::string labelHeading;
    std::string shareHeading;
    Shape shape = Shape::bars;
    std::vector<ChartRow> rows;
    std::vector<std::int64_t> wholes; // what each column's shares are of
};

// Narrow, so that its words stay readable on a phone; a wide screen shows it at most 34rem wide.
constexpr int chartWidth = 480;

// Each bar under its label, the whole width for the bar: long answers need no room beside it.
void drawBars(Object& chart, const ChartPlan& plan, std::int64_t most)
{
    // Kept free to the right of the longest bar for its "count (share)" text, which leaves 380 of
    // the 480 units for the bars.
    constexpr int valueRoom = 100;
    constexpr int rowHeight = 40;
    constexpr int barRoom = chartWidth - valueRoom;
    List bars;
    int y = 2;
    for (const ChartRow& row : plan.rows) {
        const std::int64_t value = row.values.front();
        // Widths are relative to the largest value: with 50 as the largest, 10 gets 10 * 380 / 50
        // = 76 units. `most` must be at least 1, which chart() sees to.
        const double width = static_cast<double>(value) * barRoom / static_cast<double>(most);
        // A count above zero gets at least 2 units, so that a few visitors beside thousands can
        // still be seen, and a zero gets a mark of 1. The label's baseline is at y + 15, the bar
        // runs from y + 20 to y + 34, and the count stands 6 units past the bar's end.
        Object bar{{"x", number(0)},
                   {"y", number(y + 20)},
                   {"w", number(value > 0 ? std::max(width, 2.0) : 1.0)},
                   {"h", number(14)},
                   {"label", row.label},
                   {"lx", number(0)},
                   {"ly", number(y + 15)},
                   {"anchor", std::string("start")},
                   {"shown", std::to_string(value) + " (" + share(value, plan.wholes.front()) + ")"},
                   {"vx", number(std::max(width, 1.0) + 6)},
                   {"vy", number(y + 32)},
                   {"valueAnchor", std::string("start")}};
        if (value == 0)
            bar["zero"] = Data(true);
        bars.emplace_back(std::move(bar));
        y += rowHeight;
    }
    chart["height"] = number(y + 2);
    chart["bars"] = bars;
}

// Draws the first value of each row as an upright column. Vertical positions grow downwards: the
// columns stand on 222 (22 above the plot and 200 for it) and reach up from there, and the labels
// go into the 28 units below.
void drawColumns(Object& chart, const ChartPlan& plan, std::int64_t most)
{
    constexpr int top = 22;
    constexpr int plot = 200;
    constexpr int bottom = 28;
    constexpr int side = 8;
    // The 464 units between the margins are shared out equally. This needs at least one row, and
    // chartsOf() plans a column chart only when it has one. With 24 hours a slot is 19.3 units, so
    // every second hour is labelled; with 10 it is 46.4, and every one is.
    const double slot = static_cast<double>(chartWidth - 2 * side) / static_cast<double>(plan.rows.size());
    // Every column keeps its place; labels and values only where they fit.
    const std::size_t labelEvery = static_cast<std::size_t>(std::max(1.0, std::ceil(38.0 / slot)));
    // At 24 units a slot, counts are written above the columns for up to 19 rows: 464 / 19 is
    // 24.4, while 464 / 20 is 23.2.
    const bool valuesFit = slot >= 24;
    List bars;
    for (std::size_t i = 0; i < plan.rows.size(); ++i) {
        const ChartRow& row = plan.rows[i];
        const std::int64_t value = row.values.front();
        const double height = static_cast<double>(value) * plot / static_cast<double>(most);
        // The same floor as for bars: 2 units for a count that would vanish beside the largest, 1
        // for a zero.
        const double shownHeight = value > 0 ? std::max(height, 2.0) : 1.0;
        const double x = side + slot * static_cast<double>(i);
        // The column fills the middle 70% of its slot, with 15% free on either side, while its
        // label and count are centred on the slot.
        Object bar{{"x", number(x + slot * 0.15)},
                   {"y", number(top + plot - shownHeight)},
                   {"w", number(slot * 0.7)},
                   {"h", number(shownHeight)},
                   {"lx", number(x + slot / 2)},
                   {"ly", number(top + plot + 18)},
                   {"anchor", std::string("middle")},
                   {"vx", number(x + slot / 2)},
                   {"vy", number(top + plot - shownHeight - 5)},
                   {"valueAnchor", std::string("middle")}};
        // Left out, not set to an empty text, when there is no room. The table built by chart()
        // still has the label and the count of every row.
        if (i % labelEvery == 0)
            bar["label"] = row.label;
        if (valuesFit)
            bar["shown"] = std::to_string(value);
        if (value == 0)
            bar["zero"] = Data(true);
        bars.emplace_back(std::move(bar));
    }
    chart["height"] = number(top + plot + bottom);
    chart["bars"] = bars;
    // Half a unit below the foot of the columns at 222, so the line does not run along their lower
    // edge.
    chart["axis"] = Object{{"x1", number(side)},
                           {"y1", number(top + plot + 0.5)},
                           {"x2", number(chartWidth - side)},
                           {"y2", number(top + plot + 0.5)}};
    List grid;
    // Lines at a quarter, a half and three quarters of the largest value, at 172, 122 and 72. The
    // axis already marks zero.
    for (int line = 1; line <= 3; ++line) {
        const double y = top + plot - plot * line / 4.0;
        grid.emplace_back(Object{
            {"x1", number(side)}, {"y1", number(y)}, {"x2", number(chartWidth - side)}, {"y2", number(y)}});
    }
    chart["grid"] = grid;
}

// Turns a plan into the template's data: a drawing of the first column and a table of all of them.
// Every row needs at least one value, as the drawing reads front() unchecked, and `columnNames`
// should be as long as the rows' values, or headings and cells no longer line up.
Data chart(Words word, const ChartPlan& plan, const std::vector<std::string>& columnNames)
{
    // Starting from 1 and not 0 lets a chart of nothing but zeros be drawn without dividing by
    // zero.
    std::int64_t most = 1;
    for (const ChartRow& row : plan.rows)
        most = std::max(most, row.values.front());
    Object chart{{"id", plan.id},
                 {"title", plan.title},
                 {"kind", std::string(plan.shape == Shape::bars ? "bars" : "columns")},
                 {"width", number(chartWidth)},
                 {"labelHeading", plan.labelHeading}};
    // With a column per day the table needs the width: it goes under its chart.
    if (columnNames.size() > 1)
        chart["perDay"] = Data(true);
    if (plan.shape == Shape::bars)
        drawBars(chart, plan, most);
    else
        drawColumns(chart, plan, most);
    List columns;
    for (const std::string& name : columnNames)
        columns.emplace_back(Object{
            {"name", name}, {"countHeading", word(words::count)}, {"shareHeading", plan.shareHeading}});
    chart["columns"] = columns;
    List rows;
    // Here the shares are per column: a day's count is set against that day's whole, not against
    // the range's.
    for (const ChartRow& row : plan.rows) {
        List cells;
        for (std::size_t column = 0; column < row.values.size(); ++column)
            cells.emplace_back(Object{{"value", std::to_string(row.values[column])},
                                      {"share", share(row.values[column], plan.wholes[column])}});
        rows.emplace_back(Object{{"label", row.label}, {"cells", cells}});
    }
    chart["rows"] = rows;
    return chart;
}

// The sums the page is drawn from: the whole range and each day, of the stand chosen or all.
struct DaySums
{
    stats::Counts counts;
    // Visitors by the local hour they started in, 0 to 23. It is kept beside the counts because
    // Counts is summed without regard to the hour.
    std::array<std::int64_t, 24> perHour{};
};

// One stand's sums under its name, as a vector of these can be put in any order, which the map
// they come from cannot.
struct StandSums
{
    std::string name;
    stats::Counts counts;
};

// Held at 0 because the rows of a range may contain more visits finished than started: 4 started
// and 5 finished gives 0, not -1.
std::int64_t leftUnfinished(const stats::Counts& counts)
{
    return std::max<std::int64_t>(0, counts.visitors() - counts.finished);
}

// Plans the charts in the order the page shows them. `columns` must not be empty: its first
// element is the whole range and decides which hours and bands get a row, and the others are the
// days. The charts of hours and of bands are left out when they would have no rows.
std::vector<ChartPlan> chartsOf(Words word, const std::vector<DaySums>& columns)
{
    std::vector<std::int64_t> started;
    std::vector<std::int64_t> finished;
    for (const DaySums& sums : columns) {
        started.push_back(sums.counts.visitors());
        finished.push_back(sums.counts.finished);
    }
    // Makes a row by asking `valueOf` for its number in every column, so that a row's values come
    // out in the same order as `started` and `finished`, which serve as the wholes.
    const auto row = [&columns](std::string label, const auto& valueOf) {
        ChartRow made{std::move(label), {}};
        for (const DaySums& sums : columns)
            made.values.push_back(valueOf(sums));
        return made;
    };
    std::vector<ChartPlan> charts;

    // Every hour from the first to the last with a visitor in it, on any day.
    const auto& whole = columns.front();
    // If nobody started in the range there is no first hour and no chart of hours, even where
    // other counts exist.
    const auto firstHour =
        std::find_if(whole.perHour.begin(), whole.perHour.end(), [](auto v) { return v > 0; });
    if (firstHour != whole.perHour.end()) {
        const auto lastHour =
            std::find_if(whole.perHour.rbegin(), whole.perHour.rend(), [](auto v) { return v > 0; });
        ChartPlan hours{
            "hours", word(words::perHour), word(words::hour), word(words::shareOfStarted), Shape::columns, {},
            started};
        // The last hour was found from the back, so its index is the distance to rend() less one.
        // With the last visitor at 17, the search stops 6 steps in, rend() is 18 steps further,
        // and the loop ends with hour 17. Hours between the two ends keep their rows at zero.
        for (auto hour = static_cast<int>(firstHour - whole.perHour.begin());
             hour <= static_cast<int>(whole.perHour.rend() - lastHour) - 1; ++hour)
            hours.rows.push_back(row(hourLabel(hour), [hour](const DaySums& sums) {
                return sums.perHour[static_cast<std::size_t>(hour)];
            }));
        charts.push_back(std::move(hours));
    }

    ChartPlan funnel{
        "funnel", word(words::funnel), word(words::step), word(words::shareOfStarted), Shape::bars, {},
        started};
    // The first step and the last are not questions. Between them, step s asks about habit s - 1,
    // so step 3 takes its name from habitNames[2] and is shown as number 4, counted from 1.
    for (std::size_t step = 0; step < stats::stepCount; ++step) {
        const std::string name = step == 0                      ? word(words::aboutYou)
                                 : step == stats::stepCount - 1 ? word(words::result)
                                                                : word.question(habitNames[step - 1]);
        funnel.rows.push_back(row(std::to_string(step + 1) + ". " + name,
                                  [step](const DaySums& sums) { return sums.counts.reached[step]; }));
    }
    charts.push_back(std::move(funnel));

    ChartPlan languages{"languages",
                        word(words::languageHeading),
                        word(words::language),
                        word(words::shareOfStarted),
                        Shape::bars,
                        {},
                        started};
    // A language nobody chose keeps its row, and the names are the languages' own, the same in
    // whichever language the page is.
    for (const Language language : allLanguages)
        languages.rows.push_back(row(std::string(nameOf(language)), [language](const DaySums& sums) {
            return sums.counts.started[indexOf(language)];
        }));
    charts.push_back(std::move(languages));

    // Every band from the lowest to the highest anyone reached, empty ones too.
    if (!whole.counts.bands.empty()) {
        ChartPlan bands{
            "bands", word(words::bands), word(words::years), word(words::shareOfFinished), Shape::columns, {},
            finished};
        for (int band = whole.counts.bands.begin()->first; band <= whole.counts.bands.rbegin()->first; ++band)
            bands.rows.push_back(row(bandLabel(band), [band](const DaySums& sums) {
                // A day may lack a band that the whole range has, and then counts as 0. The lookup
                // uses find() because the sums are const here, and the 0 is written as int64_t so
                // that both results have one type.
                const auto found = sums.counts.bands.find(band);
                return found == sums.counts.bands.end() ? std::int64_t{0} : found->second;
            }));
        charts.push_back(std::move(bands));
    }

    ChartPlan answers{
        "answers", word(words::answers), word(words::answer), word(words::shareOfFinished), Shape::bars, {},
        finished};
    // One row per answer of every habit, in the order of the form's lists. The label names the
    // question as well, as the same answer may belong to several questions.
    for (const Habit habit : allHabits) {
        const std::size_t index = indexOf(habit);
        for (const AnswerText& answer : answerTexts()[index]) {
            answers.rows.push_back(row(word.question(habitNames[index]) + " — " + word.question(answer.text),
                                       [index, code = answer.code](const DaySums& sums) {
                                           // Answer codes count from 1 and the sums from 0, so
                                           // code 1 is in slot 0. Index and code are captured by
                                           // value, as they change with the loops.
                                           return sums.counts.answers[index][code - 1];
                                       }));
        }
    }
    charts.push_back(std::move(answers));

    ChartPlan improvements{"improvements",
                           word(words::improvements),
                           word(words::practice),
                           word(words::shareOfFinished),
                           Shape::bars,
                           {},
                           finished};
    // The index has the same meaning on both sides, the weight first and then the habits, so a
    // name and its count stay together.
    for (std::size_t i = 0; i < practiceCount; ++i)
        improvements.rows.push_back(
            row(word.practice(i), [i](const DaySums& sums) { return sums.counts.improvements[i]; }));
    charts.push_back(std::move(improvements));
    return charts;
}

// Names up to three practices with the highest counts and their share of the finished visits. It
// sorts indices and not the counts, since the index is what leads back to the name.
std::string topImprovements(Words word, const stats::Counts& counts)
{
    std::vector<std::size_t> order(practiceCount);
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Stable, so that practices with equal counts keep their usual order and the text does not
    // change between two identical pages.
    std::stable_sort(order.begin(), order.end(), [&counts](std::size_t a, std::size_t b) {
        return counts.improvements[a] > counts.improvements[b];
    });
    std::string text;
    // The counts fall along `order`, so the first zero ends the list. Counts of 0, 5, 2, 0 among
    // 10 finished give two entries, with 50% and 20%.
    for (std::size_t i = 0; i < 3 && counts.improvements[order[i]] > 0; ++i) {
        if (!text.empty())
            text += ", ";
        text += word.practice(order[i]) + " " + share(counts.improvements[order[i]], counts.finished);
    }
    return text.empty() ? "–" : text;
}

// The value of "sort" in a link, which standOrderOf() reads back. The array is indexed by the
// enum's value, so its entries have to follow the order in which StandOrder is declared.
std::string_view orderName(StandOrder order)
{
    constexpr std::array<std::string_view, 4> names{"stand", "visitors", "finished", "code"};
    return names[static_cast<std::size_t>(order)];
}

// The table that compares the stands, with headings that are links for changing the order.
// `stands` is taken by value because it is sorted here.
Data standsTable(Words word, const Choice& choice, std::vector<StandSums> stands)
{
    // The number to sort by. Names are compared directly in the sort below, so for them the 0 goes
    // unused; it is an int64_t because all returns of a lambda must agree in type.
    const auto key = [order = choice.order](const StandSums& stand) {
        switch (order) {
        case StandOrder::visitors:
            return stand.counts.visitors();
        case StandOrder::finished:
            return stand.counts.finished;
        case StandOrder::tookCode:
            return stand.counts.tookCode;
        case StandOrder::name:
            break;
        }
        return std::int64_t{0};
    };
    // Descending uses the opposite comparison instead of reversing the sorted list, so equal
    // stands keep the order they came in. eventPage() hands them over by name, so two stands with
    // 40 visitors stay alphabetical in either direction.
    std::stable_sort(stands.begin(), stands.end(), [&](const StandSums& a, const StandSums& b) {
        if (choice.order == StandOrder::name)
            return choice.descending ? b.name < a.name : a.name < b.name;
        return choice.descending ? key(a) > key(b) : key(a) < key(b);
    });
    const std::string lang(codeOf(word.language()));
    List columns;
    const std::array<std::pair<StandOrder, const char*>, 4> sortable{
        {{StandOrder::name, words::stand},
         {StandOrder::visitors, words::visitors},
         {StandOrder::finished, words::finished},
         {StandOrder::tookCode, words::tookCode}}};
    for (const auto& [order, name] : sortable) {
        const bool current = order == choice.order;
        // A second click on the column it is ordered by turns the order round; numbers start
        // from the largest, names from A.
        const bool descending = current ? !choice.descending : order != StandOrder::name;
        // The link keeps the language and the range. It names no stand, as this table is made only
        // when all of them are shown. The fragment is added by hand, since link() builds just a
        // path and a query.
        Object column{{"name", word(name)},
                      {"href", link(protocol::statsPagePath, {{"lang", lang},
                                                              {"from", choice.range.from},
                                                              {"to", choice.range.to},
                                                              {"sort", orderName(order)},
                                                              {"order", descending ? "desc" : "asc"}}) +
                                   "#stands"}};
        if (current) {
            column["sorted"] = std::string(choice.descending ? "descending" : "ascending");
            column["arrow"] = std::string(choice.descending ? "▼" : "▲");
        }
        columns.emplace_back(std::move(column));
    }
    // Has no link, as this column is a text and there is no order for it.
    columns.emplace_back(Object{{"name", word(words::topImprovements)}});
    List rows;
    for (const StandSums& stand : stands) {
        // The name leads to the same range for this stand alone. Both shares are of the stand's
        // own visitors, not of all visitors.
        rows.emplace_back(Object{{"name", stand.name},
                                 {"href", link(protocol::statsPagePath, {{"lang", lang},
                                                                         {"from", choice.range.from},
                                                                         {"to", choice.range.to},
                                                                         {"stand", stand.name}})},
                                 {"visitors", std::to_string(stand.counts.visitors())},
                                 {"finished", std::to_string(stand.counts.finished)},
                                 {"finishedShare", share(stand.counts.finished, stand.counts.visitors())},
                                 {"tookCode", std::to_string(stand.counts.tookCode)},
                                 {"tookCodeShare", share(stand.counts.tookCode, stand.counts.visitors())},
                                 {"improvements", topImprovements(word, stand.counts)}});
    }
    return Object{{"heading", word(words::stands)}, {"columns", columns}, {"rows", rows}};
}

// Local date and time to the minute, with the seconds dropped. The text has 16 characters, so it
// fits the buffer.
std::string localTime(std::int64_t second)
{
    const std::tm local = stats::localTimeOf(second);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

// Fixed names for the states, the same in any language, used by the page's data and by the JSON.
// They are indexed by the value of Health, so a new state needs its name at the same place here.
constexpr std::array<std::string_view, 5> healthNames{"up", "fault", "silent", "never", "revoked"};

// One row per stand on how it is doing, or a single row when a stand is chosen. It works from the
// stand records alone and so does not depend on the range having any counts.
Data healthTable(Words word, const std::vector<StandRecord>& stands, const Choice& choice, Watch watch)
{
    const std::string lang(codeOf(word.language()));
    List rows;
    for (const StandRecord& stand : stands) {
        if (!choice.stand.empty() && stand.name != choice.stand)
            continue;
        const Health health = healthOf(stand, watch);
        std::string stateText;
        switch (health) {
        case Health::up:
            stateText = word(words::up);
            break;
        case Health::fault:
            stateText = word(words::fault);
            break;
        case Health::silent:
            // Whole minutes since the last beat, rounded down: 730 seconds show as 12. healthOf()
            // answers `silent` only for a stand that has a beat, so the 0 is not used.
            stateText = fillArguments(word(words::silent),
                                      {std::to_string((watch.now - stand.lastBeat.value_or(0)) / 60)});
            break;
        case Health::never:
            stateText = word(words::never);
            break;
        case Health::revoked:
            stateText = word(words::revoked);
            break;
        }
        std::string faults;
        const auto add = [&faults](const std::string& text) {
            faults += (faults.empty() ? "" : ", ") + text;
        };
        // Indexed by the value of stats::Fault, in the order of stats::faultNames. One word too
        // many does not compile, but one too few would leave a null pointer, so a new fault needs
        // its word here too.
        constexpr std::array<const char*, stats::faultNames.size()> faultWords{
            words::noSound, words::noPrinter, words::tokenRefused, words::fileUnwritable};
        // What a beat carries means something only once one has come; until then this cell keeps
        // its dash.
        if (stand.lastBeat) {
            for (const stats::Fault fault : stand.beat.faults)
                add(word(faultWords[static_cast<std::size_t>(fault)]));
            if (stand.beat.restarts > 0)
                add(fillArguments(word(words::restarts), {std::to_string(stand.beat.restarts)}));
        }
        // Stands outside the check above, as a refused try is recorded separately from the beats.
        if (stand.refused)
            add(fillArguments(word(words::triesRevoked), {localTime(*stand.refused)}));
        // A dash marks what is not known yet, so that it cannot be taken for a real zero in the
        // held column. The last batch has its own check, as it may be missing where a beat is not.
        rows.emplace_back(
            Object{{"name", stand.name},
                   {"href", link(protocol::statsPagePath, {{"lang", lang},
                                                           {"from", choice.range.from},
                                                           {"to", choice.range.to},
                                                           {"stand", stand.name}})},
                   {"state", std::string(healthNames[static_cast<std::size_t>(health)])},
                   {"stateText", stateText},
                   {"lastBeat", stand.lastBeat ? localTime(*stand.lastBeat) : std::string("–")},
                   {"lastBatch", stand.lastBatch ? localTime(*stand.lastBatch) : std::string("–")},
                   {"version", stand.lastBeat ? stand.beat.version : std::string("–")},
                   {"held", stand.lastBeat ? std::to_string(stand.beat.held) : std::string("–")},
                   {"faults", faults.empty() ? std::string("–") : faults}});
    }
    List columns;
    for (const char* name : {words::stand, words::state, words::lastBeat, words::lastBatch, words::version,
                             words::held, words::faults})
        columns.emplace_back(word(name));
    // The note tells the reader the limit behind the silent state in minutes: 900 seconds are
    // shown as 15.
    return Object{{"heading", word(words::health)},
                  {"columns", columns},
                  {"rows", rows},
                  {"note", fillArguments(word(words::silentNote), {std::to_string(watch.silentAfter / 60)})}};
}

} // namespace

// The first condition that holds decides, so the order matters. A revoked stand is shown as such
// whatever it last sent, a missing beat is ruled out before its time is read, and silence comes
// before faults because those are as old as the beat. A restart alone counts as a fault. With a
// limit of 900 seconds, a beat 900 seconds old still passes and one of 901 does not.
Health healthOf(const StandRecord& stand, Watch watch)
{
    if (stand.revoked)
        return Health::revoked;
    if (!stand.lastBeat)
        return Health::never;
    if (watch.now - *stand.lastBeat > watch.silentAfter)
        return Health::silent;
    if (!stand.beat.faults.empty() || stand.beat.restarts > 0)
        return Health::fault;
    return Health::up;
}

// The same facts as the health table, for programs: times as plain numbers, states and faults by
// their fixed names. The ordered type keeps the keys in the order they are written here.
std::string standsJson(const std::vector<StandRecord>& stands, Watch watch)
{
    // Made an array explicitly, so that with no stands the result holds [] and not null, which a
    // default value would give.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    // A time that is missing becomes null, since 0 would read as a real moment.
    const auto orNull = [](std::optional<std::int64_t> value) {
        return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
    };
    for (const StandRecord& stand : stands) {
        // Stays an empty list for a stand without a beat, so its type does not change. Likewise
        // `restarts` is then 0, while `version` and `held` are null.
        nlohmann::ordered_json faults = nlohmann::ordered_json::array();
        if (stand.lastBeat) {
            for (const stats::Fault fault : stand.beat.faults)
                faults.push_back(stats::faultNames[static_cast<std::size_t>(fault)]);
        }
        list.push_back({{"name", stand.name},
                        {"health", healthNames[static_cast<std::size_t>(healthOf(stand, watch))]},
                        {"last_beat", orNull(stand.lastBeat)},
                        {"last_batch", orNull(stand.lastBatch)},
                        {"version", stand.lastBeat ? nlohmann::ordered_json(stand.beat.version) : nullptr},
                        {"held", stand.lastBeat ? nlohmann::ordered_json(stand.beat.held) : nullptr},
                        {"faults", std::move(faults)},
                        {"restarts", stand.lastBeat ? stand.beat.restarts : 0},
                        {"revoked", stand.revoked},
                        {"revoked_token_tried", orNull(stand.refused)}});
    }
    // The current time and the limit go along, so that a reader can work out ages by the same
    // clock and threshold the states were decided with.
    return nlohmann::ordered_json{
        {"now", watch.now}, {"silent_after", watch.silentAfter}, {"stands", std::move(list)}}
        .dump();
}

// `problem` is a source text from the page's context and is translated here, so the caller passes
// it in Polish; an empty one leaves the message out.
std::string loginPage(Language language, std::string_view problem)
{
    const Words word(language);
    Object data = frame(word, word(words::title), {});
    // The language travels in the form's address, so that the answer to it can come in the same
    // language.
    data["loginAction"] = link(protocol::statsLoginPath, {{"lang", codeOf(language)}});
    data["passwordLabel"] = word(words::password);
    data["signIn"] = word(words::signIn);
    if (!problem.empty())
        data["problem"] = Object{{"text", translated(language, pageContext, problem)}};
    Data root(data);
    return render(page::login_mustache, root);
}

// Turns two dates, both included, into the list of local days between them. Either date being
// unreadable gives nothing, and dates in the wrong order are swapped. `start` is the first
// midnight and `end` the midnight after the last day kept.
std::optional<Range> rangeOf(std::string_view from, std::string_view to)
{
    auto first = dayBounds(from);
    auto last = dayBounds(to);
    if (!first || !last)
        return std::nullopt;
    if (last->first < first->first)
        std::swap(first, last);
    Range range;
    range.start = first->first;
    std::pair<std::int64_t, std::int64_t> day = *first;
    while (true) {
        range.days.push_back(dayOf(day.first));
        range.end = day.second;
        // Tested before the limit, so a range of exactly maxDays days is whole and is not marked
        // as clipped. A longer one keeps its earliest days.
        if (day.first >= last->first)
            break;
        if (static_cast<int>(range.days.size()) == maxDays) {
            range.clipped = true;
            break;
        }
        // The end of a day is the start of the next, so stepping by it stays right where a clock
        // change makes a day 23 or 25 hours long; adding 24 hours would not. The date is at most
        // the last one asked for, which dayBounds() has already accepted.
        day = *dayBounds(dayOf(day.second));
    }
    // Taken from the days walked and not from the arguments, so that after a swap or a clip the
    // page names what it really shows.
    range.from = range.days.front();
    range.to = range.days.back();
    return range;
}

// The reverse of orderName(), by trying each order in turn. The text must match exactly, and an
// unknown one gives nothing, which leaves the default to the caller.
std::optional<StandOrder> standOrderOf(std::string_view text)
{
    for (const StandOrder order :
         {StandOrder::name, StandOrder::visitors, StandOrder::finished, StandOrder::tookCode}) {
        if (orderName(order) == text)
            return order;
    }
    return std::nullopt;
}

// Builds the whole page. The rows come summed in two ways: `byStand` fills the list and the table
// of stands, `byHour` fills the days, the totals and the charts. The sums are finished before any
// text is made, and parts that do not apply are left out of the data.
std::string eventPage(Language language, const Choice& choice, const RangeSums& sums,
                      const std::vector<StandRecord>& stands, Watch watch)
{
    const Words word(language);
    const Range& range = choice.range;
    // The keys are views of the strings in `choice`, which outlives this call.
    std::unordered_map<std::string_view, std::size_t> dayIndex;
    for (std::size_t i = 0; i < range.days.size(); ++i)
        dayIndex.emplace(range.days[i], i);
    // Index 0 is the whole range, 1… each day.
    std::vector<DaySums> days(range.days.size() + 1);
    // Ordered by name, which gives the list of stands its order and settles ties in the table.
    std::map<std::string, stats::Counts, std::less<>> perStand;
    // The lookup alone creates an entry with zero counts, so a stand that sent nothing in this
    // range is still listed.
    for (const StandRecord& stand : stands)
        perStand[stand.name];
    // Rows come hour by hour: the local day and hour of each hour worked out once.
    std::unordered_map<std::int64_t, std::pair<std::size_t, int>> hours;
    // A row this build does not know (a newer stand's) is left out of the sums.
    for (const StoredCount& row : sums.byStand)
        (void)stats::addRow(perStand[row.stand], row.metric, row.key, row.value);
    for (const StoredCount& row : sums.byHour) {
        auto known = hours.find(row.hour);
        if (known == hours.end()) {
            // Days are numbered from 1 here, so 0 is free to mean an hour outside the range. An
            // hour on the second day of the range gets 2.
            const auto index = dayIndex.find(dayOf(row.hour));
            known = hours
                        .emplace(row.hour, std::pair(index == dayIndex.end() ? 0 : index->second + 1,
                                                     stats::localTimeOf(row.hour).tm_hour))
                        .first;
        }
        const auto [day, hour] = known->second;
        // Such a row must not be added to index 0, which is the total and is filled only from the
        // days below.
        if (day == 0)
            continue;
        (void)stats::addRow(days[day].counts, row.metric, row.key, row.value);
        if (row.metric == stats::metrics::started)
            days[day].perHour[static_cast<std::size_t>(hour)] += row.value;
    }
    // The totals are added up from the days once all rows are in, so they agree with the columns
    // beside them. Whatever reads days.front() has to come after this.
    for (std::size_t day = 1; day < days.size(); ++day) {
        days.front().counts += days[day].counts;
        for (std::size_t hour = 0; hour < 24; ++hour)
            days.front().perHour[hour] += days[day].perHour[hour];
    }

    const std::string lang(codeOf(language));
    const std::string heading = choice.stand.empty() ? word(words::title) : choice.stand;
    // The query that the language links repeat: the range and, if one is chosen, the stand.
    std::vector<std::pair<std::string_view, std::string_view>> here{{"from", range.from}, {"to", range.to}};
    if (!choice.stand.empty())
        here.emplace_back("stand", choice.stand);
    Object data = frame(word, heading + (choice.stand.empty() ? "" : " — " + word(words::title)), here);
    data["heading"] = heading;
    data["rangeText"] = range.from == range.to ? range.from : range.from + " – " + range.to;
    data["logoutAction"] = std::string(protocol::statsLogoutPath);
    data["signOut"] = word(words::signOut);
    data["pageAction"] = std::string(protocol::statsPagePath);
    data["fromLabel"] = word(words::from);
    data["toLabel"] = word(words::to);
    data["from"] = range.from;
    data["to"] = range.to;
    data["standLabel"] = word(words::stand);
    data["allStands"] = word(words::allStands);
    data["show"] = word(words::show);
    List options;
    // Holds the stands on record and also those known only from their counts, so either kind can
    // be chosen.
    for (const auto& [name, counts] : perStand) {
        Object option{{"name", name}};
        if (name == choice.stand)
            option["selected"] = Data(true);
        options.emplace_back(std::move(option));
    }
    data["standOptions"] = options;
    if (!choice.stand.empty()) {
        data["standPage"] =
            Object{{"allHref",
                    link(protocol::statsPagePath, {{"lang", lang}, {"from", range.from}, {"to", range.to}})},
                   {"allText", "← " + word(words::allStands)}};
    }
    if (range.clipped)
        data["notice"] = Object{{"text", fillArguments(word(words::clipped), {std::to_string(maxDays)})}};
    // Has no language, as the CSV reads the same in all of them, but keeps the range and the stand
    // so that the file matches the page.
    std::vector<std::pair<std::string_view, std::string_view>> csvQuery{{"from", range.from},
                                                                        {"to", range.to}};
    if (!choice.stand.empty())
        csvQuery.emplace_back("stand", choice.stand);
    data["csvHref"] = link(protocol::statsCsvPath, csvQuery);
    data["csvText"] = word(words::csv);
    data["standsJsonHref"] = std::string(protocol::statsStandsPath);
    data["standsJsonText"] = word(words::standsJson);
    // Set before the test for counts below, so that the state of the stands is shown even for a
    // range without any visitors.
    if (!stands.empty())
        data["health"] = healthTable(word, stands, choice, watch);

    const stats::Counts& all = days.front().counts;
    // With no counts the page ends here, with its form, its links and the health table but no
    // figures, tables or charts.
    if (all.empty()) {
        data["nothing"] = word(words::nothing);
        Data root(data);
        return render(page::stats_mustache, root);
    }
    data["hasCounts"] = Data(true);
    data["totalsHeading"] = word(words::totals);
    const std::array<std::pair<const char*, std::int64_t>, 5> figures{
        {{words::visitors, all.visitors()},
         {words::finished, all.finished},
         {words::leftUnfinished, leftUnfinished(all)},
         {words::tookCode, all.tookCode},
         {words::printed, all.printed}}};
    List figureList;
    for (const auto& [name, value] : figures) {
        Object figure{{"name", word(name)}, {"value", std::to_string(value)}};
        // Compares pointers, not texts, which works because the entry was made from this same
        // constant. Visitors get no share, as they are what the others are shares of.
        if (name != words::visitors)
            figure["share"] = share(value, all.visitors());
        figureList.emplace_back(std::move(figure));
    }
    data["figures"] = figureList;

    // For a single day this table would only repeat the totals.
    if (range.days.size() > 1) {
        List columns{Data(word(words::day))};
        for (const auto& [name, value] : figures)
            columns.emplace_back(word(name));
        List dayRows;
        for (std::size_t day = 1; day < days.size(); ++day) {
            const stats::Counts& counts = days[day].counts;
            // In the order of `figures`, whose names head these columns; a change to one has to be
            // made in the other. The shares are of the day's own visitors.
            const std::array<std::int64_t, 5> values{counts.visitors(), counts.finished,
                                                     leftUnfinished(counts), counts.tookCode, counts.printed};
            List cells;
            for (std::size_t i = 0; i < values.size(); ++i) {
                Object cell{{"value", std::to_string(values[i])}};
                if (i > 0)
                    cell["share"] = share(values[i], counts.visitors());
                cells.emplace_back(std::move(cell));
            }
            // The sums have the total in front and the range's days do not, hence the difference
            // of one.
            dayRows.emplace_back(Object{{"day", range.days[day - 1]}, {"cells", cells}});
        }
        data["days"] = Object{{"heading", word(words::days)}, {"columns", columns}, {"rows", dayRows}};
    }

    // A comparison needs at least two stands, and has no place on the page of one.
    if (choice.stand.empty() && perStand.size() > 1) {
        std::vector<StandSums> standSums;
        for (auto& [name, counts] : perStand)
            standSums.push_back({name, counts});
        data["stands"] = standsTable(word, choice, std::move(standSums));
    }

    // One name per element of `days`. For a single day the total and the day are the same numbers,
    // so the day is cut off and one column remains; without that the rows would have a value more
    // than there are headings.
    std::vector<std::string> columnNames{word(words::total)};
    if (range.days.size() > 1)
        columnNames.insert(columnNames.end(), range.days.begin(), range.days.end());
    else
        days.resize(1);
    List charts;
    for (const ChartPlan& plan : chartsOf(word, days))
        charts.emplace_back(chart(word, plan, columnNames));
    data["charts"] = charts;
    Data root(data);
    return render(page::stats_mustache, root);
}

// The header names the six fields in the order appendCsvRow() writes them, so the two change
// together. Without rows the header is all there is.
std::string csv(const std::vector<StoredCount>& rows)
{
    std::string text = "day,hour,stand,metric,key,value\r\n";
    for (const StoredCount& row : rows)
        appendCsvRow(text, row);
    return text;
}

// Adds one line to `text`, so a long export can be built piece by piece. Day and hour are both
// local, taken from the same stored second, and the hour is not padded: 7, not 07.
void appendCsvRow(std::string& text, const StoredCount& row)
{
    const std::tm local = stats::localTimeOf(row.hour);
    // Names are letters, digits, spaces, '-' and '_' (never first): nothing a spreadsheet
    // would read as a formula; quoted all the same.
    text += dayOf(row.hour) + ',' + std::to_string(local.tm_hour) + ",\"" + row.stand + "\"," + row.metric +
            ',' + row.key + ',' + std::to_string(row.value) + "\r\n";
}

// Reads a date written as YYYY-MM-DD and gives the seconds at which that local day and the next
// one begin; the second bound is no longer part of the day. Any other form, a year outside 2000 to
// 2999 or a day the month does not have gives nothing.
std::optional<std::pair<std::int64_t, std::int64_t>> dayBounds(std::string_view day)
{
    if (day.size() != 10 || day[4] != '-' || day[7] != '-')
        return std::nullopt;
    int year = 0;
    int month = 0;
    int date = 0;
    // Reads a field of fixed length. from_chars() stops without an error at the first character
    // that is not a digit, so "2x" would pass as 2 if the end were not checked as well.
    const auto number = [&day](std::size_t from, std::size_t length, int& out) {
        const auto [end, error] = std::from_chars(day.data() + from, day.data() + from + length, out);
        return error == std::errc() && end == day.data() + from + length;
    };
    if (!number(0, 4, year) || !number(5, 2, month) || !number(8, 2, date) || year < 2000 || year > 2999 ||
        month < 1 || month > 12 || date < 1 || date > 31)
        return std::nullopt;
    std::tm start{};
    start.tm_year = year - 1900;
    start.tm_mon = month - 1;
    start.tm_mday = date;
    // Lets mktime() find out whether summer time applies on that date.
    start.tm_isdst = -1;
    // Copied before mktime() changes `start`. A day past the end of the month is carried over by
    // mktime(), so the day after the 31st becomes the 1st of the next month.
    std::tm next = start;
    next.tm_mday += 1;
    const std::time_t from = std::mktime(&start);
    const std::time_t to = std::mktime(&next);
    // The same carrying over turns 31 April into 1 May, so a changed day of the month shows that
    // the date does not exist. From the year 2000 on, -1 cannot be a real result and means
    // failure.
    if (from == -1 || to == -1 || start.tm_mday != date)
        return std::nullopt;
    return std::pair<std::int64_t, std::int64_t>(from, to);
}

// The local day a second falls in, in the form dayBounds() reads, so the start of a day leads back
// to its name.
std::string dayOf(std::int64_t second)
{
    const std::tm local = stats::localTimeOf(second);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

std::string_view styleSheet()
{
    return page::stats_css;
}

// Builds an address without a host from a path and a query. Names and values are given as plain
// text and encoded here, so a space or an "&" in a stand's name stays inside its value; encoding
// them beforehand would do it twice.
std::string link(std::string_view path,
                 const std::vector<std::pair<std::string_view, std::string_view>>& query)
{
    boost::urls::url url;
    const auto boostView = [](std::string_view text) {
        return boost::urls::string_view(text.data(), text.size());
    };
    url.set_path(boostView(path));
    for (const auto& [name, value] : query) {
        // An empty value is left out altogether, so a caller may pass a choice that was not made.
        if (!value.empty())
            url.params().append({boostView(name), boostView(value)});
    }
    return std::string(url.buffer());
}

} // namespace zelvar::statsPage

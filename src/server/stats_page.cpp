#include "stats_page.h"

#include "stats/clock.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <ctime>
#include <map>
#include <set>

namespace zelvar::statsPage {

namespace {

// The page's words, in the visitor's three languages.
enum class Word
{
    title,
    password,
    signIn,
    signOut,
    day,
    stand,
    allStands,
    show,
    visitors,
    finished,
    tookCode,
    printed,
    leftIdle,
    perHour,
    funnel,
    languages,
    bands,
    answers,
    improvements,
    csvLink,
    nothing,
    step,
    hour,
    count,
    years,
    answer,
    count_,
};

constexpr std::array<std::array<std::string_view, 3>, static_cast<std::size_t>(Word::count_)> words{{
    {"Zelvar — statystyki stoisk", "Zelvar — stand statistics", "Zelvar — статистика стендів"},
    {"Hasło", "Password", "Пароль"},
    {"Zaloguj", "Sign in", "Увійти"},
    {"Wyloguj", "Sign out", "Вийти"},
    {"Dzień", "Day", "День"},
    {"Stoisko", "Stand", "Стенд"},
    {"Wszystkie stoiska", "All stands", "Усі стенди"},
    {"Pokaż", "Show", "Показати"},
    {"Odwiedzający", "Visitors", "Відвідувачі"},
    {"Ukończone", "Finished", "Завершено"},
    {"Wynik na telefon", "Result to a phone", "Результат на телефон"},
    {"Wydruki", "Prints", "Друк"},
    {"Odeszli bez zakończenia", "Left without finishing", "Пішли, не завершивши"},
    {"Odwiedzający w każdej godzinie", "Visitors each hour", "Відвідувачі щогодини"},
    {"Do którego kroku doszli", "How far they got", "До якого кроку дійшли"},
    {"Języki", "Languages", "Мови"},
    {"Wiek zdrowia minus wiek (lata)", "Health age minus age (years)", "Вік здоров’я мінус вік (роки)"},
    {"Odpowiedzi o nawyki", "Answers about habits", "Відповіді про звички"},
    {"Do poprawy", "To improve", "Що покращити"},
    {"Pobierz CSV", "Download CSV", "Завантажити CSV"},
    {"Brak danych z tego dnia.", "No counts for this day.", "Немає даних за цей день."},
    {"Krok", "Step", "Крок"},
    {"Godzina", "Hour", "Година"},
    {"Liczba", "Count", "Кількість"},
    {"Lata", "Years", "Роки"},
    {"Odpowiedź", "Answer", "Відповідь"},
}};

constexpr std::array<std::array<std::string_view, 4>, practiceCount> practiceNames{{
    {"weight", "Waga", "Weight", "Вага"},
    {"sleep", "Sen", "Sleep", "Сон"},
    {"exercise", "Ruch", "Exercise", "Фізична активність"},
    {"smoking", "Palenie", "Smoking", "Куріння"},
    {"alcohol", "Alkohol", "Alcohol", "Алкоголь"},
    {"breakfast", "Śniadanie", "Breakfast", "Сніданок"},
    {"snacking", "Przekąski", "Snacks", "Перекуси"},
}};

std::string_view word(Language language, Word which)
{
    return words[static_cast<std::size_t>(which)][static_cast<std::size_t>(language)];
}

std::string_view practiceName(Language language, std::string_view key)
{
    for (const auto& names : practiceNames) {
        if (names[0] == key)
            return names[1 + static_cast<std::size_t>(language)];
    }
    return key;
}

std::string head(Language language, std::string_view title)
{
    return "<!DOCTYPE html>\n<html lang=\"" + std::string(codeOf(language)) +
           "\"><head><meta charset=\"utf-8\"><meta name=\"viewport\" content=\"width=device-width\">"
           "<title>" +
           escaped(title) +
           "</title><style>"
           "body{font-family:sans-serif;margin:2em;max-width:60em;color:#000;background:#fff}"
           "h1{font-size:1.6em}h2{font-size:1.2em;margin-top:2em}"
           "table{border-collapse:collapse;margin:.5em 0}td,th{border:1px solid #666;padding:.2em "
           ".6em;text-align:left}"
           "td.n{text-align:right}svg{display:block;max-width:100%;height:auto}"
           "nav a{margin-right:1em}@media print{nav,form.out{display:none}}"
           "</style></head><body>";
}

struct Bar
{
    std::string label;
    std::int64_t value = 0;
};

// A chart of horizontal bars, for the eye (the SVG is hidden from screen readers), and the same
// numbers in a table, for a screen reader and for paper.
std::string chart(std::string_view title, std::string_view labelHeading, std::string_view countHeading,
                  const std::vector<Bar>& bars)
{
    std::int64_t most = 1;
    for (const Bar& bar : bars)
        most = std::max(most, bar.value);
    constexpr int rowHeight = 22;
    constexpr int labelWidth = 180;
    constexpr int barRoom = 420;
    const int height = static_cast<int>(bars.size()) * rowHeight + 4;
    std::string svg = "<svg aria-hidden=\"true\" viewBox=\"0 0 680 " + std::to_string(height) +
                      "\" width=\"680\" height=\"" + std::to_string(height) +
                      "\" xmlns=\"http://www.w3.org/2000/svg\" font-family=\"sans-serif\" font-size=\"13\">";
    int y = 2;
    for (const Bar& bar : bars) {
        const int width = static_cast<int>(bar.value * barRoom / most);
        svg += "<text x=\"0\" y=\"" + std::to_string(y + 15) + "\">" + escaped(bar.label) + "</text>";
        svg += "<rect x=\"" + std::to_string(labelWidth) + "\" y=\"" + std::to_string(y + 3) + "\" width=\"" +
               std::to_string(std::max(width, bar.value > 0 ? 2 : 0)) + "\" height=\"" +
               std::to_string(rowHeight - 6) + "\" fill=\"#2e7d32\"/>";
        svg += "<text x=\"" + std::to_string(labelWidth + width + 6) + "\" y=\"" + std::to_string(y + 15) +
               "\">" + std::to_string(bar.value) + "</text>";
        y += rowHeight;
    }
    svg += "</svg>";
    std::string table = "<table><caption>" + escaped(title) + "</caption><tr><th scope=\"col\">" +
                        escaped(labelHeading) + "</th><th scope=\"col\">" + escaped(countHeading) +
                        "</th></tr>";
    for (const Bar& bar : bars)
        table += "<tr><td>" + escaped(bar.label) + "</td><td class=\"n\">" + std::to_string(bar.value) +
                 "</td></tr>";
    table += "</table>";
    return "<section><h2>" + escaped(title) + "</h2>" + svg + table + "</section>";
}

// Written out rather than as "0" + text: GCC 12 for mingw-w64 warns of an overlap that is not there.
std::string hourLabel(std::size_t hour)
{
    std::string label = std::to_string(hour) + ":00";
    if (hour < 10)
        label.insert(label.begin(), '0');
    return label;
}

std::string bandLabel(int band)
{
    std::string label = std::to_string(band);
    if (band > 0)
        label.insert(label.begin(), '+');
    return label;
}

std::string queryValue(std::string_view text)
{
    std::string encoded;
    constexpr const char* digits = "0123456789ABCDEF";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '_') {
            encoded += c;
        } else {
            encoded += '%';
            encoded += digits[byte >> 4];
            encoded += digits[byte & 0xF];
        }
    }
    return encoded;
}

} // namespace

Language languageOf(std::string_view code)
{
    return code == "en" ? Language::en : code == "uk" ? Language::uk : Language::pl;
}

std::string_view codeOf(Language language)
{
    return stats::languageCodes[static_cast<std::size_t>(language)];
}

std::string escaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string loginPage(Language language, std::string_view problem)
{
    std::string page = head(language, word(language, Word::title));
    page += "<main><h1>" + escaped(word(language, Word::title)) + "</h1>";
    if (!problem.empty())
        page += "<p role=\"alert\"><strong>" + escaped(problem) + "</strong></p>";
    page += "<form method=\"post\" action=\"/stats/login?lang=" + std::string(codeOf(language)) +
            "\"><p><label for=\"password\">" + escaped(word(language, Word::password)) +
            "</label> <input id=\"password\" name=\"password\" type=\"password\" "
            "autocomplete=\"current-password\" "
            "required autofocus></p><p><button type=\"submit\">" +
            escaped(word(language, Word::signIn)) + "</button></p></form></main></body></html>";
    return page;
}

std::string dayPage(Language language, const Choice& choice, const std::vector<StoredCount>& rows)
{
    std::set<std::string> stands;
    stats::Counts sums;
    std::array<std::int64_t, 24> perHour{};
    for (const StoredCount& row : rows) {
        stands.insert(row.stand);
        if (!choice.stand.empty() && row.stand != choice.stand)
            continue;
        // A row this build does not know (a newer stand's) is left out of the sums.
        (void)stats::addRow(sums, row.metric, row.key, row.value);
        if (row.metric == stats::metrics::started)
            perHour[static_cast<std::size_t>(stats::localTimeOf(row.hour).tm_hour)] += row.value;
    }
    const std::string lang(codeOf(language));
    std::string page = head(language, word(language, Word::title));
    page += "<nav>";
    for (const Language other : {Language::pl, Language::en, Language::uk}) {
        page += "<a href=\"/stats?lang=" + std::string(codeOf(other)) + "&amp;day=" + queryValue(choice.day) +
                "&amp;stand=" + queryValue(choice.stand) + "\" lang=\"" + std::string(codeOf(other)) + "\">" +
                std::string(other == Language::pl   ? "Polski"
                            : other == Language::en ? "English"
                                                    : "Українська") +
                "</a>";
    }
    page += "</nav><main><h1>" + escaped(word(language, Word::title)) + "</h1>";
    page += "<form method=\"get\" action=\"/stats\"><input type=\"hidden\" name=\"lang\" value=\"" + lang +
            "\"><label for=\"day\">" + escaped(word(language, Word::day)) +
            "</label> <input id=\"day\" name=\"day\" type=\"date\" value=\"" + escaped(choice.day) +
            "\"> <label for=\"stand\">" + escaped(word(language, Word::stand)) +
            "</label> <select id=\"stand\" name=\"stand\"><option value=\"\">" +
            escaped(word(language, Word::allStands)) + "</option>";
    for (const std::string& stand : stands) {
        page += "<option value=\"" + escaped(stand) + "\"" + (stand == choice.stand ? " selected" : "") +
                ">" + escaped(stand) + "</option>";
    }
    page += "</select> <button type=\"submit\">" + escaped(word(language, Word::show)) + "</button></form>";
    page += "<p><a href=\"/stats/csv?day=" + queryValue(choice.day) +
            "&amp;stand=" + queryValue(choice.stand) + "\">" + escaped(word(language, Word::csvLink)) +
            "</a></p>";
    if (sums.empty()) {
        page += "<p>" + escaped(word(language, Word::nothing)) + "</p>";
    } else {
        page += "<table><caption>" + escaped(choice.day) + "</caption>";
        const std::array<std::pair<Word, std::int64_t>, 5> totals{{{Word::visitors, sums.visitors()},
                                                                   {Word::finished, sums.finished},
                                                                   {Word::tookCode, sums.tookCode},
                                                                   {Word::printed, sums.printed},
                                                                   {Word::leftIdle, sums.leftIdle}}};
        for (const auto& [what, value] : totals)
            page += "<tr><th scope=\"row\">" + escaped(word(language, what)) + "</th><td class=\"n\">" +
                    std::to_string(value) + "</td></tr>";
        page += "</table>";
        const std::string_view count = word(language, Word::count);
        std::vector<Bar> hours;
        for (std::size_t hour = 0; hour < perHour.size(); ++hour) {
            if (perHour[hour] > 0 || (hour >= 8 && hour <= 20))
                hours.push_back({hourLabel(hour), perHour[hour]});
        }
        page += chart(word(language, Word::perHour), word(language, Word::hour), count, hours);
        std::vector<Bar> steps;
        for (std::size_t step = 0; step < stats::stepCount; ++step)
            steps.push_back({std::string(word(language, Word::step)) + ' ' + std::to_string(step + 1),
                             sums.reached[step]});
        page += chart(word(language, Word::funnel), word(language, Word::step), count, steps);
        std::vector<Bar> languages;
        for (std::size_t i = 0; i < stats::languageCodes.size(); ++i)
            languages.push_back({std::string(stats::languageCodes[i]), sums.started[i]});
        page += chart(word(language, Word::languages), word(language, Word::languages), count, languages);
        std::vector<Bar> bands;
        for (const auto& [band, value] : sums.bands)
            bands.push_back({bandLabel(band), value});
        page += chart(word(language, Word::bands), word(language, Word::years), count, bands);
        std::vector<Bar> answers;
        for (const Habit habit : allHabits) {
            for (std::int64_t code = 1; code <= habitInfo(habit).highestCode; ++code) {
                answers.push_back(
                    {std::string(practiceName(language, habitInfo(habit).key)) + ": " + std::to_string(code),
                     sums.answers[indexOf(habit)][static_cast<std::size_t>(code - 1)]});
            }
        }
        page += chart(word(language, Word::answers), word(language, Word::answer), count, answers);
        std::vector<Bar> improvements;
        for (std::size_t i = 0; i < practiceCount; ++i)
            improvements.push_back(
                {std::string(practiceName(language, practiceKeys()[i])), sums.improvements[i]});
        page += chart(word(language, Word::improvements), word(language, Word::improvements), count,
                      improvements);
    }
    page += "<form class=\"out\" method=\"post\" action=\"/stats/logout\"><button type=\"submit\">" +
            escaped(word(language, Word::signOut)) + "</button></form></main></body></html>";
    return page;
}

std::string csv(const std::vector<StoredCount>& rows)
{
    std::string text = "day,hour,stand,metric,key,value\r\n";
    for (const StoredCount& row : rows)
        appendCsvRow(text, row);
    return text;
}

void appendCsvRow(std::string& text, const StoredCount& row)
{
    const std::tm local = stats::localTimeOf(row.hour);
    // Names are letters, digits, spaces, '-' and '_' (never first): nothing a spreadsheet
    // would read as a formula; quoted all the same.
    text += dayOf(row.hour) + ',' + std::to_string(local.tm_hour) + ",\"" + row.stand + "\"," + row.metric +
            ',' + row.key + ',' + std::to_string(row.value) + "\r\n";
}

std::optional<std::pair<std::int64_t, std::int64_t>> dayBounds(std::string_view day)
{
    if (day.size() != 10 || day[4] != '-' || day[7] != '-')
        return std::nullopt;
    int year = 0;
    int month = 0;
    int date = 0;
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
    start.tm_isdst = -1;
    std::tm next = start;
    next.tm_mday += 1;
    const std::time_t from = std::mktime(&start);
    const std::time_t to = std::mktime(&next);
    if (from == -1 || to == -1 || start.tm_mday != date)
        return std::nullopt;
    return std::pair<std::int64_t, std::int64_t>(from, to);
}

std::string dayOf(std::int64_t second)
{
    const std::tm local = stats::localTimeOf(second);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

} // namespace zelvar::statsPage

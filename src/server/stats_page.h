#pragma once

#include "stats/counts.h"
#include "store/stats_store.h"

#include <string>
#include <string_view>
#include <vector>

namespace zelvar::statsPage {

enum class Language
{
    pl,
    en,
    uk,
};
[[nodiscard]] Language languageOf(std::string_view code);
[[nodiscard]] std::string_view codeOf(Language language);

// Text from outside, for HTML: nothing in it read as markup.
[[nodiscard]] std::string escaped(std::string_view text);

// The login form, with a line saying why the last try failed, if it did.
[[nodiscard]] std::string loginPage(Language language, std::string_view problem);

struct Choice
{
    std::string day;   // YYYY-MM-DD, the service's local time
    std::string stand; // empty for all
};

// One day's sums of one stand or all, as charts (drawn here as SVG, with the numbers beside
// them in a table) and a link to the same as CSV. `rows` are that day's, of every stand.
[[nodiscard]] std::string dayPage(Language language, const Choice& choice,
                                  const std::vector<StoredCount>& rows);

// The rows as CSV: day,hour,stand,metric,key,value, the day and hour in the service's local time.
[[nodiscard]] std::string csv(const std::vector<StoredCount>& rows);
// One row of it, after those before.
void appendCsvRow(std::string& text, const StoredCount& row);

// The first second of a local day given as YYYY-MM-DD, and of the next; nothing for another text.
[[nodiscard]] std::optional<std::pair<std::int64_t, std::int64_t>> dayBounds(std::string_view day);
[[nodiscard]] std::string dayOf(std::int64_t second);

} // namespace zelvar::statsPage

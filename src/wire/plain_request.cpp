/*
 * Reads a request body in one forward pass and hands back a questionnaire only when every step
 * succeeds. Scanner cuts the text into keys and values, and each value the questionnaire knows is
 * parked in its slot as a Member, still as raw text. Once the closing brace and the end of the
 * body are confirmed and no slot is empty, wholeNumber() and anyNumber() turn the texts into
 * figures. Until then everything is a view, so the body must stay alive and unchanged throughout
 * the call. The first doubt ends the reading with nullopt, never with a partly filled
 * questionnaire.
 */
#include "plain_request.h"

#include "core/habit.h"
#include "core/sex_code.h"
#include "protocol.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace zelvar::wire {

namespace {

// The split between integer and real follows the spelling, not the amount: 100 is an integer,
// while 100.0 and 1e2 are reals and so cannot serve as an age or a habit's code.
enum class Kind
{
    integer, // a number without a fraction or an exponent
    real,
    text,
    null,
    boolean,
};

// Owns no text: the views of keys, texts and numbers point into the body being scanned.
struct Member
{
    std::string_view key;
    Kind kind;
    std::string_view value; // a number's digits, a text's letters without its quotes
};

// More members than a client sends: the full reader takes over.
constexpr std::size_t maxMembers = 24;

// A cursor that only moves forward. A failed step may leave it in the middle of a token, so a
// caller has to give up at the first failure rather than try another reading from there.
class Scanner
{
public:
    explicit Scanner(std::string_view text) : m_at(text.data()), m_end(text.data() + text.size()) {}

    [[nodiscard]] bool done()
    {
        skipSpace();
        return m_at == m_end;
    }
    [[nodiscard]] bool take(char expected)
    {
        skipSpace();
        if (m_at == m_end || *m_at != expected)
            return false;
        ++m_at;
        return true;
    }
    [[nodiscard]] bool peek(char expected)
    {
        skipSpace();
        return m_at != m_end && *m_at == expected;
    }
    // A string of printable ASCII without escapes, after its opening quote.
    [[nodiscard]] std::optional<std::string_view> plainString()
    {
        // Blanks are not skipped here: after the opening quote they belong to the string.
        const char* start = m_at;
        while (m_at != m_end && *m_at != '"') {
            // As an unsigned value a UTF-8 byte such as 0xC4 is 196 and fails the upper bound,
            // whatever the sign of char. Refusing the backslash as well means the raw view already
            // is the decoded text.
            const auto c = static_cast<unsigned char>(*m_at);
            if (c < 0x20 || c > 0x7e || c == '\\')
                return std::nullopt;
            ++m_at;
        }
        // The body ended before a closing quote.
        if (m_at == m_end)
            return std::nullopt;
        const std::string_view text(start, static_cast<std::size_t>(m_at - start));
        ++m_at;
        return text;
    }
    // The first character picks the reading. A nested '{' or '[' needs no case of its own: it
    // falls through to number(), which finds no digit and gives none.
    [[nodiscard]] std::optional<Member> value(std::string_view key)
    {
        skipSpace();
        if (m_at == m_end)
            return std::nullopt;
        if (*m_at == '"') {
            ++m_at;
            const auto text = plainString();
            return text ? std::optional(Member{key, Kind::text, *text}) : std::nullopt;
        }
        const auto word = [&](std::string_view expected, Kind kind) -> std::optional<Member> {
            // Only the beginning is compared, so "nullx" passes as null here. The leftover x is
            // then neither a comma nor a closing brace, and the object is refused by
            // readPlainRequest().
            if (!std::string_view(m_at, static_cast<std::size_t>(m_end - m_at)).starts_with(expected))
                return std::nullopt;
            m_at += expected.size();
            return Member{key, kind, expected};
        };
        switch (*m_at) {
        case 'n':
            return word("null", Kind::null);
        case 't':
            return word("true", Kind::boolean);
        case 'f':
            return word("false", Kind::boolean);
        default:
            break;
        }
        return number(key);
    }

private:
    void skipSpace()
    {
        while (m_at != m_end && (*m_at == ' ' || *m_at == '\t' || *m_at == '\n' || *m_at == '\r'))
            ++m_at;
    }
    // False when not a single digit was there, which is how "-", "1." and "1e" are turned away.
    [[nodiscard]] bool digits()
    {
        const char* start = m_at;
        while (m_at != m_end && *m_at >= '0' && *m_at <= '9')
            ++m_at;
        return m_at != start;
    }
    // JSON's number: -? (0 | [1-9][0-9]*) (.[0-9]+)? ([eE][+-]?[0-9]+)?
    [[nodiscard]] std::optional<Member> number(std::string_view key)
    {
        const char* start = m_at;
        if (m_at != m_end && *m_at == '-')
            ++m_at;
        if (m_at == m_end)
            return std::nullopt;
        // A leading zero stands alone. In "012" the number ends after the 0, and the 12 left
        // behind makes the caller's search for a comma or brace fail.
        if (*m_at == '0')
            ++m_at;
        else if (!digits())
            return std::nullopt;
        Kind kind = Kind::integer;
        if (m_at != m_end && *m_at == '.') {
            ++m_at;
            if (!digits())
                return std::nullopt;
            kind = Kind::real;
        }
        if (m_at != m_end && (*m_at == 'e' || *m_at == 'E')) {
            ++m_at;
            if (m_at != m_end && (*m_at == '+' || *m_at == '-'))
                ++m_at;
            if (!digits())
                return std::nullopt;
            kind = Kind::real;
        }
        return Member{key, kind, std::string_view(start, static_cast<std::size_t>(m_at - start))};
    }

    const char* m_at;
    const char* m_end;
};

// The text comes from Scanner::number(), so it has at least one digit and front() is valid.
std::optional<std::int64_t> wholeNumber(const Member& member)
{
    if (member.kind != Kind::integer)
        return std::nullopt;
    const std::string_view text = member.value;
    const bool negative = text.front() == '-';
    const std::string_view digits = text.substr(negative ? 1 : 0);
    // Up to eighteen digits cannot overflow: summed here, without from_chars' generality.
    if (digits.size() <= 18) {
        std::int64_t value = 0;
        for (const char c : digits)
            value = value * 10 + (c - '0');
        return negative ? -value : value;
    }
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    // Nineteen digits may or may not fit: 9223372036854775807 is read, while 9223372036854775808
    // is reported as out of range and gives none.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// A real of at most fifteen digits and no exponent is its digits, a whole number below 2^53, over
// a power of ten below 10^23, both exact as doubles: their quotient is correctly rounded, the
// double strtod gives. Anything else goes through from_chars.
std::optional<double> shortReal(std::string_view text)
{
    static constexpr std::array<double, 16> powersOfTen{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const bool negative = text.front() == '-';
    std::int64_t digits = 0;
    int count = 0;
    // Minus one means that no point has been met; from the point on it counts the digits after it.
    // For "72.5" the loop ends with digits 725 and decimals 1, and 725 / 10 gives 72.5.
    int decimals = -1;
    for (const char c : text.substr(negative ? 1 : 0)) {
        if (c == '.') {
            decimals = 0;
            continue;
        }
        // Leading zeros count towards the fifteen too. An exponent's letter also ends the attempt
        // here.
        if (c < '0' || c > '9' || ++count > 15)
            return std::nullopt;
        digits = digits * 10 + (c - '0');
        if (decimals >= 0)
            ++decimals;
    }
    const double value =
        static_cast<double>(digits) / powersOfTen[static_cast<std::size_t>(std::max(decimals, 0))];
    // The sign is put on the double, not on the whole number, so that "-0.0" stays a negative
    // zero, which an integer cannot hold.
    return negative ? -value : value;
}

// As the tree gives it: an integer made a double, a real as correctly rounded as strtod's.
std::optional<double> anyNumber(const Member& member)
{
    if (member.kind == Kind::integer) {
        const auto whole = wholeNumber(member);
        return whole ? std::optional(static_cast<double>(*whole)) : std::nullopt;
    }
    if (member.kind != Kind::real)
        return std::nullopt;
    if (const auto value = shortReal(member.value))
        return value;
    double value = 0.0;
    const char* end = member.value.data() + member.value.size();
    const auto [stop, error] = std::from_chars(member.value.data(), end, value);
    // A value too large for a double, such as 1e999, is refused rather than passed on as infinity.
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The questionnaire's fields in the order of slots: the five personal ones, then the habits'.
constexpr std::size_t personalCount = 5;
constexpr std::size_t slotCount = personalCount + habitCount;
// Must keep the order of the first five entries in slotKeys(): a value is stored by its key's
// position there and fetched by these names.
enum Slot : std::size_t
{
    ageSlot,
    sexSlot,
    weightSlot,
    heightSlot,
    fatSlot
};

const std::array<std::string_view, slotCount>& slotKeys()
{
    // Built once, on the first call. A habit's key sits at personalCount plus its index, the same
    // sum readPlainRequest() uses to find its answer.
    static const std::array<std::string_view, slotCount> keys = [] {
        std::array<std::string_view, slotCount> all{
            protocol::requestKeys::age, protocol::requestKeys::sex, protocol::requestKeys::weight,
            protocol::requestKeys::height, protocol::requestKeys::fat};
        for (const Habit habit : allHabits)
            all[personalCount + indexOf(habit)] = habitInfo(habit).key;
        return all;
    }();
    return keys;
}

std::optional<std::size_t> slotOf(std::string_view key)
{
    const auto& keys = slotKeys();
    for (std::size_t slot = 0; slot < slotCount; ++slot) {
        if (keys[slot].size() == key.size() && keys[slot] == key)
            return slot;
    }
    return std::nullopt;
}

} // namespace

std::optional<ZelvarInput> readPlainRequest(std::string_view body)
{
    Scanner scanner(body);
    // Each field straight into its slot; what the questionnaire does not know is only kept for
    // telling a key said twice, which the full reader then answers.
    std::array<std::optional<Member>, slotCount> fields;
    std::array<std::string_view, maxMembers> others;
    std::size_t count = 0;
    std::size_t otherCount = 0;
    // An empty object is turned away at once, since the loop below expects at least one key.
    if (!scanner.take('{') || scanner.peek('}'))
        return std::nullopt;
    do {
        // The test precedes the increment, so twenty-four members pass and the twenty-fifth is
        // refused. This also keeps writes to others within its bounds. A trailing comma fails here
        // as well, because no quote follows it.
        if (count++ == maxMembers || !scanner.take('"'))
            return std::nullopt;
        const auto key = scanner.plainString();
        if (!key || !scanner.take(':'))
            return std::nullopt;
        const auto member = scanner.value(*key);
        if (!member)
            return std::nullopt;
        if (const auto slot = slotOf(*key)) {
            if (fields[*slot])
                return std::nullopt;
            fields[*slot] = member;
            // In a do-while loop this goes to the condition below, so the comma is still taken
            // before the next key.
            continue;
        }
        // An unknown member's value has been checked for form and is then dropped; only its key is
        // remembered.
        for (std::size_t i = 0; i < otherCount; ++i) {
            if (others[i] == *key)
                return std::nullopt;
        }
        others[otherCount++] = *key;
    } while (scanner.take(','));
    // Nothing but blanks may follow the closing brace.
    if (!scanner.take('}') || !scanner.done())
        return std::nullopt;

    // Every slot is known to be filled after this loop, which is what allows the unchecked
    // dereferences below.
    for (const auto& field : fields) {
        if (!field)
            return std::nullopt;
    }
    const Member& sex = *fields[sexSlot];
    // normalizedSex() serves only as a test here: the questionnaire receives the code as the
    // client spelled it.
    if (sex.kind != Kind::text || !normalizedSex(sex.value))
        return std::nullopt;
    const auto ageValue = wholeNumber(*fields[ageSlot]);
    const auto weightValue = anyNumber(*fields[weightSlot]);
    const auto heightValue = anyNumber(*fields[heightSlot]);
    if (!ageValue || !weightValue || !heightValue)
        return std::nullopt;
    ZelvarInput input{
        .age = *ageValue, .sex = std::string(sex.value), .weight = *weightValue, .height = *heightValue};
    // The key has to be present, but its value may be null, and then input.fat is left as it was
    // initialized.
    if (const Member& fat = *fields[fatSlot]; fat.kind != Kind::null) {
        const auto fatValue = anyNumber(fat);
        if (!fatValue)
            return std::nullopt;
        input.fat = *fatValue;
    }
    for (const Habit habit : allHabits) {
        const auto code = wholeNumber(*fields[personalCount + indexOf(habit)]);
        // Codes start at 1 and each habit has its own upper end, so 0 is refused for every habit.
        if (!code || *code < 1 || *code > habitInfo(habit).highestCode)
            return std::nullopt;
        // answerField() names the member that holds this habit's answer, so one loop fills them
        // all.
        input.*answerField(habit) = *code;
    }
    return input;
}

} // namespace zelvar::wire

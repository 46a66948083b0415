#include "plain_request.h"

#include "core/habit.h"
#include "core/sex_code.h"
#include "protocol.h"

#include <array>
#include <charconv>
#include <cmath>

namespace zelvar::wire {

namespace {

enum class Kind
{
    integer, // a number without a fraction or an exponent
    real,
    text,
    null,
    boolean,
};

struct Member
{
    std::string_view key;
    Kind kind;
    std::string_view value; // a number's digits, a text's letters without its quotes
};

// More members than a client sends: the full reader takes over.
constexpr std::size_t maxMembers = 24;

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
        const char* start = m_at;
        while (m_at != m_end && *m_at != '"') {
            const auto c = static_cast<unsigned char>(*m_at);
            if (c < 0x20 || c > 0x7e || c == '\\')
                return std::nullopt;
            ++m_at;
        }
        if (m_at == m_end)
            return std::nullopt;
        const std::string_view text(start, static_cast<std::size_t>(m_at - start));
        ++m_at;
        return text;
    }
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
        for (const auto& [word, kind] : {std::pair{std::string_view("null"), Kind::null},
                                         std::pair{std::string_view("true"), Kind::boolean},
                                         std::pair{std::string_view("false"), Kind::boolean}}) {
            if (std::string_view(m_at, static_cast<std::size_t>(m_end - m_at)).starts_with(word)) {
                m_at += word.size();
                return Member{key, kind, word};
            }
        }
        return number(key);
    }

private:
    void skipSpace()
    {
        while (m_at != m_end && (*m_at == ' ' || *m_at == '\t' || *m_at == '\n' || *m_at == '\r'))
            ++m_at;
    }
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

std::optional<std::int64_t> wholeNumber(const Member& member)
{
    if (member.kind != Kind::integer)
        return std::nullopt;
    std::int64_t value = 0;
    const char* end = member.value.data() + member.value.size();
    const auto [stop, error] = std::from_chars(member.value.data(), end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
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
    double value = 0.0;
    const char* end = member.value.data() + member.value.size();
    const auto [stop, error] = std::from_chars(member.value.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<ZelvarInput> readPlainRequest(std::string_view body)
{
    Scanner scanner(body);
    std::array<Member, maxMembers> members{};
    std::size_t count = 0;
    if (!scanner.take('{') || scanner.peek('}'))
        return std::nullopt;
    do {
        if (count == maxMembers || !scanner.take('"'))
            return std::nullopt;
        const auto key = scanner.plainString();
        if (!key || !scanner.take(':'))
            return std::nullopt;
        const auto member = scanner.value(*key);
        if (!member)
            return std::nullopt;
        for (std::size_t i = 0; i < count; ++i) {
            if (members[i].key == *key)
                return std::nullopt; // said by the full reader
        }
        members[count++] = *member;
    } while (scanner.take(','));
    if (!scanner.take('}') || !scanner.done())
        return std::nullopt;

    const auto find = [&](std::string_view key) -> const Member* {
        for (std::size_t i = 0; i < count; ++i) {
            if (members[i].key == key)
                return &members[i];
        }
        return nullptr;
    };
    const Member* age = find(protocol::requestKeys::age);
    const Member* sex = find(protocol::requestKeys::sex);
    const Member* weight = find(protocol::requestKeys::weight);
    const Member* height = find(protocol::requestKeys::height);
    const Member* fat = find(protocol::requestKeys::fat);
    if (!age || !sex || !weight || !height || !fat || sex->kind != Kind::text || !normalizedSex(sex->value))
        return std::nullopt;
    const auto ageValue = wholeNumber(*age);
    const auto weightValue = anyNumber(*weight);
    const auto heightValue = anyNumber(*height);
    if (!ageValue || !weightValue || !heightValue)
        return std::nullopt;
    ZelvarInput input{
        .age = *ageValue, .sex = std::string(sex->value), .weight = *weightValue, .height = *heightValue};
    if (fat->kind != Kind::null) {
        const auto fatValue = anyNumber(*fat);
        if (!fatValue)
            return std::nullopt;
        input.fat = *fatValue;
    }
    for (const Habit habit : allHabits) {
        const Member* answer = find(habitInfo(habit).key);
        const auto code = answer ? wholeNumber(*answer) : std::nullopt;
        if (!code || *code < 1 || *code > habitInfo(habit).highestCode)
            return std::nullopt;
        input.*answerField(habit) = *code;
    }
    return input;
}

} // namespace zelvar::wire

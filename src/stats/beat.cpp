/*
 * Writes a stand's heartbeat as JSON, reads one back under strict checks, and converts its faults
 * to and from a comma-separated list. Faults travel by name, and a name's position in faultNames
 * is the numeric value of its Fault, so the two must keep the same order. readBeat() refuses a
 * body at the first problem, whereas faultsOf() passes over names it does not know.
 */
#include "beat.h"

#include "wire/bounded_json.h"
#include "wire/protocol.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace zelvar::stats {

namespace {

BeatReading refused(std::string why)
{
    return {std::nullopt, std::move(why)};
}

// The integer within 0..highest, or nothing. Unsigned values are compared before the conversion to
// signed, which would turn 18446744073709551615 into -1.
std::optional<std::int64_t> count(const nlohmann::json& value, std::int64_t highest)
{
    if (!value.is_number_integer() ||
        (value.is_number_unsigned() && value.get<std::uint64_t>() > std::uint64_t(highest)))
        return std::nullopt;
    const auto number = value.get<std::int64_t>();
    return number < 0 || number > highest ? std::nullopt : std::optional(number);
}

// Plain ASCII comparisons, so the result does not depend on the locale.
bool isVersionCharacter(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' ||
           c == '-' || c == '+' || c == '~';
}

// The position found becomes the enum value: "printer" is at index 1, which is Fault::noPrinter.
// The match is exact, case included.
std::optional<Fault> faultNamed(std::string_view name)
{
    const auto found = std::find(faultNames.begin(), faultNames.end(), name);
    return found == faultNames.end() ? std::nullopt
                                     : std::optional(static_cast<Fault>(found - faultNames.begin()));
}

} // namespace

std::string beatJson(const Beat& beat)
{
    // Made an array explicitly so that a beat without faults writes []: readBeat() refuses a body
    // where the list is missing or null.
    nlohmann::ordered_json faults = nlohmann::ordered_json::array();
    for (const Fault fault : beat.faults)
        faults.push_back(faultNames[static_cast<std::size_t>(fault)]);
    return nlohmann::ordered_json{{protocol::beatKeys::version, beat.version},
                                  {protocol::beatKeys::held, beat.held},
                                  {protocol::beatKeys::faults, std::move(faults)},
                                  {protocol::beatKeys::restarts, beat.restarts}}
        .dump();
}

BeatReading readBeat(std::string_view body)
{
    // Measured before parsing, so an overlong body costs no parsing.
    if (body.size() > maxBeatBytes)
        return refused("Sygnał stoiska jest za długi.");
    const wire::BoundedJson parsed = wire::parseBoundedJson(body, 2);
    if (!parsed.value || !parsed.value->is_object())
        return refused("Treść nie jest poprawnym sygnałem stoiska.");
    const nlohmann::json& root = *parsed.value;
    for (const auto& [key, value] : root.items()) {
        if (key != protocol::beatKeys::version && key != protocol::beatKeys::held &&
            key != protocol::beatKeys::faults && key != protocol::beatKeys::restarts)
            return refused("Nieznany klucz „" + wire::shortened(key, wire::maxQuotedKeyBytes) + "”.");
    }
    Beat beat;
    const auto version = root.find(protocol::beatKeys::version);
    if (version == root.end() || !version->is_string())
        return refused("Brak wersji stoiska („version”).");
    beat.version = version->get<std::string>();
    // The length is in bytes, which equals characters for a version that passes, since the
    // accepted ones are all ASCII.
    if (beat.version.empty() || beat.version.size() > maxVersionBytes ||
        !std::all_of(beat.version.begin(), beat.version.end(), isVersionCharacter))
        return refused("Wersja stoiska to 1–32 znaki: litery, cyfry, „.”, „-”, „+” lub „~”.");
    const auto held = root.find(protocol::beatKeys::held);
    const auto restarts = root.find(protocol::beatKeys::restarts);
    // A missing key and a bad value both end as nothing and share one refusal below. A missing
    // count is not taken as 0.
    const auto heldCount = held == root.end() ? std::nullopt : count(*held, maxHeld);
    const auto restartCount = restarts == root.end() ? std::nullopt : count(*restarts, maxRestarts);
    if (!heldCount || !restartCount)
        return refused("„held” i „restarts” muszą być liczbami całkowitymi, nieujemnymi.");
    beat.held = *heldCount;
    beat.restarts = *restartCount;
    const auto faults = root.find(protocol::beatKeys::faults);
    // Each name may appear once, so a list longer than faultNames must hold a repeat or an unknown
    // name and is refused without a look at its items.
    if (faults == root.end() || !faults->is_array() || faults->size() > faultNames.size())
        return refused("Usterki („faults”) muszą być listą znanych nazw.");
    // One flag for each Fault, by its numeric value. The flags catch repeats here and restore the
    // order below.
    std::array<bool, faultNames.size()> seen{};
    for (const nlohmann::json& name : *faults) {
        const auto fault = name.is_string() ? faultNamed(name.get<std::string>()) : std::nullopt;
        if (!fault || seen[static_cast<std::size_t>(*fault)])
            return refused("Usterki („faults”) muszą być listą znanych nazw, każda raz.");
        seen[static_cast<std::size_t>(*fault)] = true;
    }
    // Collecting from the flags puts the faults in enum order whatever order the body had:
    // ["file","sound"] becomes noSound, fileUnwritable. Two beats that differ just in that order
    // therefore compare equal.
    for (std::size_t i = 0; i < seen.size(); ++i) {
        if (seen[i])
            beat.faults.push_back(static_cast<Fault>(i));
    }
    return {std::move(beat), {}};
}

// Keeps the order and any repeats of the vector it is given; no faults give an empty text.
std::string faultList(const std::vector<Fault>& faults)
{
    std::string list;
    for (const Fault fault : faults) {
        if (!list.empty())
            list += ',';
        list += faultNames[static_cast<std::size_t>(fault)];
    }
    return list;
}

// Unknown and empty names are skipped, so "sound,,token" gives noSound, tokenRefused. Nothing is
// sorted or checked for repeats: the result follows the list's own order.
std::vector<Fault> faultsOf(std::string_view list)
{
    std::vector<Fault> faults;
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        if (const auto fault = faultNamed(list.substr(0, comma)))
            faults.push_back(*fault);
        // The end has to be handled apart: npos + 1 wraps to 0, and substr(0) would return the
        // same list and loop forever.
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    return faults;
}

} // namespace zelvar::stats

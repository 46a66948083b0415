#include "client_address.h"

#include "wire/ascii.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace zelvar {

namespace asio = boost::asio;

namespace {

asio::ip::address plain(const asio::ip::address& address)
{
    if (address.is_v6() && address.to_v6().is_v4_mapped())
        return asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
    return address;
}

// What inet_ntop writes for IPv4, without the sprintf it goes through: every request is keyed
// and logged by its client's address, and that formatting was a tenth of a request's cost.
std::string v4Text(const asio::ip::address_v4& address)
{
    const asio::ip::address_v4::bytes_type bytes = address.to_bytes();
    // At most 15 characters: within the string's own room, never allocated.
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0)
            text += '.';
        std::array<char, 3> digits{};
        const std::to_chars_result written =
            std::to_chars(digits.data(), digits.data() + digits.size(), static_cast<unsigned int>(bytes[i]));
        text.append(digits.data(), static_cast<std::size_t>(written.ptr - digits.data()));
    }
    return text;
}

std::string textOf(const asio::ip::address& address)
{
    return address.is_v4() ? v4Text(address.to_v4()) : address.to_string();
}

} // namespace

std::string clientKey(const asio::ip::address& address)
{
    const asio::ip::address client = plain(address);
    if (client.is_v4())
        return v4Text(client.to_v4());
    asio::ip::address_v6::bytes_type bytes = client.to_v6().to_bytes();
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return asio::ip::address_v6(bytes).to_string() + "/64";
}

std::string shownAddress(const asio::ip::address& address)
{
    return textOf(plain(address));
}

std::optional<asio::ip::address> forwardedClient(std::string_view header)
{
    const std::size_t comma = header.rfind(',');
    const std::string_view last =
        trimmedOfSpaces(comma == std::string_view::npos ? header : header.substr(comma + 1));
    // The longest address text is an IPv6 address with an embedded IPv4 one: 45 characters.
    if (last.empty() || last.size() > 45)
        return std::nullopt;
    // Only what an address is written with, and IPv4 only in its one canonical form: the system's
    // parser differs between platforms (Winsock's also takes "1.2.3.4:80", shorthands and octal
    // parts; Asio's IPv6 takes a "%scope"), and a header must name the same client on each.
    const bool addressText = std::ranges::all_of(last, [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == '.' ||
               c == ':';
    });
    if (!addressText)
        return std::nullopt;
    const std::string text(last);
    boost::system::error_code error;
    if (text.find(':') != std::string::npos) {
        const asio::ip::address_v6 address = asio::ip::make_address_v6(text, error);
        return error ? std::nullopt : std::optional<asio::ip::address>(address);
    }
    const asio::ip::address_v4 address = asio::ip::make_address_v4(text, error);
    if (error || address.to_string() != text)
        return std::nullopt;
    return address;
}

} // namespace zelvar

#pragma once

#include <boost/asio/ip/address.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace zelvar {

// Who a client is, for the rate limit and the connection caps: an IPv4 address as it is, an IPv6
// address by its /64, the smallest network one subscriber is given ("2001:db8:1:2::/64"). An IPv4
// address written as IPv6 (::ffff:a.b.c.d) counts as the IPv4 address.
[[nodiscard]] std::string clientKey(const boost::asio::ip::address& address);

// An address as the access log writes it: the whole of it, IPv4 as IPv4.
[[nodiscard]] std::string shownAddress(const boost::asio::ip::address& address);

// The client a proxy in front speaks for: the last hop of X-Forwarded-For, which the proxy
// itself adds (nginx's $proxy_add_x_forwarded_for) or sets ($remote_addr). Nothing when the
// header is absent or its last hop is not an address.
[[nodiscard]] std::optional<boost::asio::ip::address> forwardedClient(std::string_view header);

} // namespace zelvar

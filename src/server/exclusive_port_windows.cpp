#include "exclusive_port.h"

#include <winsock2.h>

namespace zelvar {

// On Windows SO_REUSEADDR would let a second server take the port over; exclusive use is what
// keeps two apart (and a restart binds anyway).
void claimPortExclusively(boost::asio::ip::tcp::acceptor& acceptor, boost::system::error_code& error)
{
    using ExclusiveAddressUse = boost::asio::detail::socket_option::boolean<SOL_SOCKET, SO_EXCLUSIVEADDRUSE>;
    acceptor.set_option(ExclusiveAddressUse(true), error);
}

} // namespace zelvar

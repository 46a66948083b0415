#include "exclusive_port.h"

namespace zelvar {

// SO_REUSEADDR lets a restart bind while old connections linger in TIME_WAIT; it does not let two
// live servers share a port, as SO_REUSEPORT would.
void claimPortExclusively(boost::asio::ip::tcp::acceptor& acceptor, boost::system::error_code& error)
{
    acceptor.set_option(boost::asio::socket_base::reuse_address(true), error);
}

} // namespace zelvar

#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/system/error_code.hpp>

namespace zelvar {

// Makes a listening socket's port this process's alone, while letting a restart bind past
// connections that linger from the last run. Each platform has its own way (its source file).
void claimPortExclusively(boost::asio::ip::tcp::acceptor& acceptor, boost::system::error_code& error);

} // namespace zelvar

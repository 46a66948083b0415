// Boost.URL, compiled here from Debian's headers: the library is header-only this way, on Linux
// and in the Windows build alike, with no Boost binary to link.
#include <boost/url/src.hpp>

#pragma once
// Host names of the server looked up with a bound. libpq looks a name up inside its connect
// call, where a name server that never answers holds the program for the resolver's whole
// timeout; here the look-up runs on a thread of its own and the caller waits only until its
// deadline. A look-up still running is shared by the next caller of the same name.
#include <chrono>
#include <string>
#include <vector>

namespace vek::rm {

// The numeric addresses of name (IPv4 and IPv6), found by deadline. Empty with *why when the
// name is unknown, the look-up failed or it did not end in time. The look-up uses the
// resolver settings of the calling thread (name servers, timeout, attempts) as getaddrinfo
// would.
std::vector<std::string> LookUpHost(const std::string& name, std::chrono::steady_clock::time_point deadline,
                                    std::string* why);

// True when host is an address already, or a socket folder: nothing to look up.
bool IsHostAddress(const std::string& host);

}  // namespace vek::rm

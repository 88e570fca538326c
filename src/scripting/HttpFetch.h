#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace kelrin {

class Network;
class Reactor;

struct HttpLimits {
    int timeoutMs = 15000;
    std::size_t maxReply = 1 << 20; // status line, headers and body together
};

struct HttpReply {
    bool ok = false;
    std::string body;
    std::string error; // why there is no body, in words for the user
};

// One HTTP/1.0 request to an http or https address, answered while the loop keeps running
// (the caller's own objects may be gone when it returns: the caller checks). A reply that is
// not 2xx, larger than the cap or later than the time-out is an error, not a body.
HttpReply httpFetch(Reactor& loop, Network& net, const std::string& url,
                    const std::string* formBody, const HttpLimits& limits = {});

// name=value lines as an application/x-www-form-urlencoded body.
std::string formEncoded(const std::vector<std::string>& fields);

} // namespace kelrin

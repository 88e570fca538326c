#pragma once

#include "platform/SocketError.h"
#include "platform/TcpStream.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kelrin {

struct HostLookupResult {
    std::vector<std::string> addresses; // dotted IPv4 first, then IPv6 text
    SocketError error;
};

// A name lookup in flight; destroying it cancels the callback.
class HostLookup {
public:
    virtual ~HostLookup() = default;
};

// Factory for everything network the core uses. New kinds of socket join here.
class Network {
public:
    virtual ~Network() = default;

    virtual std::unique_ptr<TcpStream> createTcpStream() = 0;

    // Resolves a name without blocking; the callback runs on the main loop.
    virtual std::unique_ptr<HostLookup>
    lookupHost(const std::string& name, std::function<void(const HostLookupResult&)> done) = 0;

    virtual std::string localHostName() const = 0;
    // The addresses the local host name resolves to; may block briefly.
    virtual std::vector<std::string> localHostAddresses() const = 0;
};

} // namespace kelrin

#pragma once

#include <string>

namespace kelrin {

// Why a socket operation failed, in platform-neutral terms, with the platform's own words.
struct SocketError {
    enum class Kind {
        None,
        HostNotFound,
        ConnectionRefused,
        RemoteClosed,
        TimedOut,
        NetworkUnreachable,
        Tls,
        Proxy,
        Other,
    };

    Kind kind = Kind::None;
    std::string text;

    bool isError() const { return kind != Kind::None; }
    bool operator==(const SocketError&) const = default;
};

} // namespace kelrin

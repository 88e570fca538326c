#pragma once

#include "protocol/SocksProxy.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelrin {

// The client side of a SOCKS4, SOCKS4A or SOCKS5 (RFC 1928, user name and password by
// RFC 1929) exchange that asks the proxy for a connection to the target. It only turns
// bytes into bytes; the caller writes what it says to send and feeds what the proxy sent.
class SocksHandshake {
public:
    struct Progress {
        enum class Status { Waiting, Done, Failed };
        Status status = Status::Waiting;
        std::string send;     // to write to the proxy now
        std::string leftover; // bytes after the proxy's last reply (the server's first bytes)
        std::string error;    // why it failed, for the user
    };

    // SOCKS4 needs the target's IPv4 address; the others use it when the host is one.
    SocksHandshake(const SocksProxy& proxy, std::string targetHost, std::uint16_t targetPort,
                   std::optional<std::uint32_t> targetIPv4);

    Progress start();
    Progress receive(std::string_view bytes);

private:
    enum class Step { Socks4Reply, MethodChoice, AuthReply, ConnectReply, Finished };

    Progress socks4Request();
    Progress socks5Greeting();
    Progress socks5Auth();
    Progress socks5Connect();
    Progress readSocks4Reply();
    Progress readMethodChoice();
    Progress readAuthReply();
    Progress readConnectReply();
    Progress done(std::size_t replyLength);
    Progress fail(std::string error);
    std::string versionName() const;
    std::string targetName() const;

    SocksProxy m_proxy;
    std::string m_host;
    std::uint16_t m_port;
    std::optional<std::uint32_t> m_ipv4;
    Step m_step = Step::Finished;
    std::string m_buffer;
};

} // namespace kelrin

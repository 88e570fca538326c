/*
 * Turns SocketError kinds into the texts users see. Most connection errors get a "Socket Error #
 * code:" prefix before the platform's description, and a few kinds get fixed wording. A helper
 * also flattens CR LF pairs so a report fits on one line.
 */
#include "protocol/SocketErrorText.h"

namespace kelrin {

namespace {

std::string numbered(int code, const std::string& description) {
    return "Socket Error # " + std::to_string(code) + ": " + description;
}

} // namespace

std::string socketErrorText(const SocketError& error) {
    using Kind = SocketError::Kind;
    // None and Other fall out of the switch to the generic numbered text below.
    switch (error.kind) {
    case Kind::HostNotFound:
        return "Socket error 11001: Host not found (try a different server)";
    case Kind::RemoteClosed:
        return "Connection Closed Gracefully.";
    case Kind::ConnectionRefused:
        return numbered(10061, error.text);
    case Kind::TimedOut:
        return numbered(10060, error.text);
    case Kind::NetworkUnreachable:
        return numbered(10051, error.text);
    case Kind::Tls:
        return "TLS error: " + error.text;
    case Kind::Proxy:
        return "Proxy error: " + error.text;
    case Kind::None:
    case Kind::Other:
        break;
    }
    return numbered(10053, error.text);
}

std::string oneLine(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a full CR LF pair is replaced; a lone CR or LF is kept. For example, "a\r\nb"
        // becomes "a: b".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            result += ": ";
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

} // namespace kelrin

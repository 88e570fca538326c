#include "ui/IrcLink.h"

#include "ui/WindowKind.h"

#include <charconv>

namespace kelrin {

IrcLink ParseIrcLink(std::string_view rest) {
    IrcLink link;
    const std::size_t slash = rest.find('/');
    std::string_view server = rest.substr(0, slash);
    if (slash != std::string_view::npos) {
        const std::string_view channel = rest.substr(slash + 1);
        if (!channel.empty())
            link.Channel =
                isChannelName(channel) ? std::string(channel) : "#" + std::string(channel);
    }
    // Only the text before the slash is searched: "host:6697/chat" gives port 6697 and channel
    // "#chat".
    const std::size_t colon = server.find(':');
    if (colon != std::string_view::npos) {
        link.Port = ServerPort(server.substr(colon + 1));
        server = server.substr(0, colon);
    }
    link.Host = server;
    return link;
}

int ServerPort(std::string_view text) {
    int port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    // "", "66x" and "70000" all give 6667, because from_chars must read every byte and the number
    // must be in range.
    if (error != std::errc() || end != text.data() + text.size() || port < 1 || port > 65535)
        return 6667;
    return port;
}

} // namespace kelrin

#pragma once

#include <string>
#include <string_view>

namespace kelrin {

// Where an irc:// link leads.
struct IrcLink {
    std::string Host;
    int Port = 6667;
    std::string Channel; // "#" added when the link names it without; empty for none
    bool operator==(const IrcLink&) const = default;
};

// Reads what follows "irc://": host[:port][/channel]. A port that is not a number from 1
// to 65535 gives 6667.
IrcLink ParseIrcLink(std::string_view rest);

// A server port as typed: a number from 1 to 65535, anything else 6667.
int ServerPort(std::string_view text);

} // namespace kelrin

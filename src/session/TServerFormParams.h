#pragma once

#include "protocol/TUser.h"

#include <deque>
#include <filesystem>
#include <string>

namespace kelrin {

// What a server window is opened with.
struct TServerFormParams {
    std::filesystem::path Profile;
    std::string Host;
    int Port = 6667;
    TUser User;
    std::deque<std::string> FallbackServers; // "host:portlist"
    std::deque<std::string> Ports;           // further ports of Host
    std::deque<std::string> ExtraNicks;
    bool Tls = false;
    // The network label; derived from the server's name at login when empty.
    std::string Network;
    // Joined once logged in; empty for none.
    std::string Channel;
};

} // namespace kelrin

#pragma once

#include <filesystem>
#include <string>

namespace kelrin {

// Who the user is on a connection; a new server window opened from a link takes it over.
struct ServerIdentity {
    std::string Nick;
    std::string AlternateNick;
    std::string RealName;
    std::string UserName;
    std::string Password;
};

// A server window to open.
struct ServerWindowRequest {
    std::filesystem::path Profile;
    std::string Host;
    int Port = 6667;
    std::string Channel; // joined once logged in; empty for none
    ServerIdentity Identity;
    bool Connect = true;
    bool Tls = false;
};

} // namespace kelrin

#pragma once

#include "ui/ServerWindowRequest.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace kelrin {

class Folders;

// What the "New server connection" dialog asks: the server and who to be there.
struct ConnectionChoice {
    std::string Host;
    std::string Port; // a "+" in front asks for TLS
    std::string Nick;
    std::string AlternateNick;
    bool operator==(const ConnectionChoice&) const = default;
};

// Why a choice cannot be taken, in words for the user; empty when it can.
using ConnectionCheck = std::function<std::string(const ConnectionChoice&)>;

// The minimal connection dialog's logic: what it proposes from a profile, what it refuses,
// and what taking a choice writes and opens.
namespace ConnectionDialog {

inline constexpr std::string_view kCaption = "New server connection";

// The profile's default server and nicks.
ConnectionChoice Proposal(const std::filesystem::path& profile);
std::string Problem(const ConnectionChoice& choice);
// Writes the server, port and nicks to the profile, remembers the profile in kelrin.ini,
// and gives the server window to open, connecting, with the profile's identity.
ServerWindowRequest Accept(const Folders& folders, const std::filesystem::path& profile,
                           const ConnectionChoice& choice);

} // namespace ConnectionDialog

} // namespace kelrin

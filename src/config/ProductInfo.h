#pragma once

#include <string>
#include <string_view>

namespace kelrin {

inline constexpr std::string_view productName = "Kelrin IRC";
inline constexpr std::string_view productWebAddress = "https://kelrin-irc.org";

// The version of this build, such as "0.1.0".
std::string_view productVersion();

// Texts the profile uses when it has none of its own.
std::string defaultQuitMessage();
std::string defaultVersionReply(); // "Kelrin IRC v" and the version
std::string defaultFingerReply();
std::string defaultUserInfoReply();
std::string defaultClientInfoReply();

} // namespace kelrin

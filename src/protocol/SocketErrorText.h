#pragma once

#include "platform/SocketError.h"

#include <string>
#include <string_view>

namespace kelrin {

// What the user reads for a failed socket operation, in the words IRC users know from the
// Winsock era ("Socket Error # 10061: ...").
std::string socketErrorText(const SocketError& error);

// CR LF pairs inside a report become ": " so it stays one line.
std::string oneLine(std::string_view text);

} // namespace kelrin

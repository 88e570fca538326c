#pragma once

#include "protocol/EngineState.h"

#include <string>

namespace kelrin {

// The server refused the nick: during registration try AltNick, then ExtraNicks in order;
// after login only show the server's text.
void nickInUse(LineContext& context, const std::string& serverText);

} // namespace kelrin

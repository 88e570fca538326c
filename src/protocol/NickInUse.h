#pragma once

#include <string>

namespace kelrin {

class TZeZI;

// The server refused the nick: during registration try AltNick, then ExtraNicks in order;
// after login only show the server's text.
void nickInUse(TZeZI& engine, const std::string& serverText);

} // namespace kelrin

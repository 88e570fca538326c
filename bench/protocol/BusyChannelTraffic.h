#pragma once

#include "protocol/TZeZI.h"

#include <string>
#include <vector>

namespace kelrin::bench {

// A busy channel's traffic as our client "me" receives it: mostly messages, some joins, parts,
// quits and modes, a few CTCPs, the numerics of joining, WHOIS and LIST, and a PING.
const std::vector<std::string>& busyChannelLines();

// Every event gets a handler that does nothing, so the cost of raising it is measured too.
void assignNoOpHandlers(TZeZI& engine);

} // namespace kelrin::bench

#pragma once

#include "protocol/EngineState.h"
#include "protocol/ParsedLine.h"

namespace kelrin {

// PRIVMSG and NOTICE, with the CTCP requests and replies they carry.
void privmsgCommand(LineContext& context, const ParsedLine& line);
void noticeCommand(LineContext& context, const ParsedLine& line);

} // namespace kelrin

#pragma once

#include "protocol/CommandLine.h"

namespace kelrin {

class TZeZI;

// PRIVMSG and NOTICE, with the CTCP requests and replies they carry.
void privmsgCommand(TZeZI& engine, const CommandLine& line);
void noticeCommand(TZeZI& engine, const CommandLine& line);

} // namespace kelrin

#pragma once

#include "protocol/CommandLine.h"

#include <span>
#include <string_view>

namespace kelrin {

class TZeZI;

using CommandHandler = void (*)(TZeZI& engine, const CommandLine& line);

struct CommandRoute {
    std::string_view command;
    CommandHandler handler;
};

// The commands with an action of their own, in lookup order; names compare case-sensitively.
std::span<const CommandRoute> commandTable();

// Acts on the line's command; a command outside the table goes whole to OnServerMsg.
void dispatchCommand(TZeZI& engine, const CommandLine& line);

} // namespace kelrin

#pragma once

#include "protocol/EngineState.h"
#include "protocol/ParsedLine.h"

#include <span>
#include <string_view>

namespace kelrin {

using CommandHandler = void (*)(LineContext& context, const ParsedLine& line);

struct CommandRoute {
    std::string_view command;
    CommandHandler handler;
};

// The commands with an action of their own, in lookup order; names compare case-sensitively.
std::span<const CommandRoute> commandTable();

// Acts on the line's command; a command outside the table goes whole to OnServerMsg.
void dispatchCommand(LineContext& context, const ParsedLine& line);

} // namespace kelrin

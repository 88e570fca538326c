#pragma once

#include <span>
#include <string_view>

namespace kelrin {

class CommandText;
class TInterpreter;
struct TVarInfo;

// A built-in command's handler: the interpreter it runs in, the line's context and the
// parameter text.
using BuiltinHandler = void (*)(TInterpreter& interpreter, TVarInfo& info,
                                const CommandText& params);

struct BuiltinCommand {
    std::string_view Name;
    BuiltinHandler Handler;
};

// The built-in commands in the order the interpreter registers them; a synonym names the
// handler of the command it stands for.
std::span<const BuiltinCommand> BuiltinCommands();

void RegisterBuiltinCommands(TInterpreter& interpreter);

} // namespace kelrin

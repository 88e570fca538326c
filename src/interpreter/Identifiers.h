#pragma once

#include <string>
#include <string_view>

namespace kelrin {

class TInterpreter;
struct TVarInfo;

// Where an identifier is read: the interpreter and the line's context.
struct IdentifierScope {
    TInterpreter& interpreter;
    const TVarInfo& info;
};

using IdentifierFunction = std::string (*)(const IdentifierScope& scope);

// The identifier of the table by its lower-case name without "$", or nullptr.
IdentifierFunction FindIdentifier(std::string_view name);

} // namespace kelrin

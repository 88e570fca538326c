#pragma once

#include "protocol/EngineState.h"
#include "protocol/ParsedLine.h"

#include <span>

namespace kelrin {

// The reply's target (this client's nick) is word 0 of the line; its content is the rest
// after it, leading ':' kept.
using NumericHandler = void (*)(LineContext& context, const ParsedLine& line);

// Numbers first to last (inclusive) share a handler.
struct NumericRoute {
    int first;
    int last;
    NumericHandler handler;
};

// The numerics with an action of their own, in ascending order.
std::span<const NumericRoute> numericTable();

// Acts on the reply's number; a number outside the table goes to OnNumeric.
void dispatchNumeric(LineContext& context, const ParsedLine& line);

} // namespace kelrin

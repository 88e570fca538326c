#pragma once

#include "protocol/NumericLine.h"

#include <span>

namespace kelrin {

class TZeZI;

using NumericHandler = void (*)(TZeZI& engine, const NumericLine& line);

// Numbers first to last (inclusive) share a handler.
struct NumericRoute {
    int first;
    int last;
    NumericHandler handler;
};

// The numerics with an action of their own, in ascending order.
std::span<const NumericRoute> numericTable();

// Acts on the reply's number; a number outside the table goes to OnNumeric.
void dispatchNumeric(TZeZI& engine, const NumericLine& line);

} // namespace kelrin

#pragma once

#include "display/Color.h"

#include <string>

namespace kelrin {

// Code 0x04 and the colour as six upper-case hex digits, red first.
std::string HexColorCode(TColor color);

// The text with the colour's code appended at its very end, wherever the caret stood.
std::string AppendColorCode(const std::string& text, TColor color);

} // namespace kelrin

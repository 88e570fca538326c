#pragma once

#include <string>
#include <string_view>

namespace kelrin::test {

// Reads the input as parameters (as many bytes as the first byte says, up to 63) and a
// command line in which each byte 0x01 switches between code and literal text; fills the
// line with the parameters and expands it, with every value of six characters or fewer.
// Returns what did not hold (empty when all did): the filled line is at most the line plus
// the parameters once for each two of its characters, every literal run of it came from the
// parameters or the line, the expanded line is at most six times the filled one, literal
// text alone is left as it is, and a line whose code holds no "$" asks for nothing.
std::string checkExpansionInput(std::string_view input);

} // namespace kelrin::test

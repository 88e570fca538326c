#pragma once

#include <string>
#include <string_view>

namespace kelrin::test {

// Reads the input as an INI file, writes to it and reads the result again. Returns what did
// not hold (empty when all did): the text must come back unchanged, reading lists and
// numbers must finish, written values must read back, and no other value may change.
std::string checkIniInput(std::string_view input);

} // namespace kelrin::test

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelrin {

// What an entry of the alias file is, told by its name.
enum class AliasKind {
    Alias,
    Script,     // "[NAME]": the source of a script, run by RUNSCRIPT
    FunctionKey // one of the 96 key names: the command of that key
};

AliasKind aliasKindOf(std::string_view name);

// "F2".."F12", the modifier prefixes "A", "C", "S", "AC", "AS", "CS", "ACS" before "F1".."F12",
// and "ESC", compared without regard to case. Plain F1 is the help key and no name.
bool isFunctionKeyName(std::string_view name);
// All 96 names, upper case.
std::vector<std::string> functionKeyNames();

} // namespace kelrin

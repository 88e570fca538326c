#pragma once

#include "base/AsciiCase.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kelrin {

// The variables of DEFINE, one store for the whole program: "$name" reads them in every
// session. Names are kept in lower case and match without regard to case; a name defined
// again with another value keeps both lines, and reads give the value defined last.
class VariableStore {
public:
    // Adds the line name=value unless the same line (without regard to case) is there.
    void Define(std::string_view name, std::string_view value);
    // Removes every line of the name.
    void Undefine(std::string_view name);
    // The value defined last for the name; empty when there is none.
    std::string Value(std::string_view name) const;
    // Every "name=value" line, sorted without regard to case.
    std::vector<std::string> Lines() const;

private:
    std::map<std::string, std::vector<std::string>, LessIgnoreCase> m_values;
};

} // namespace kelrin

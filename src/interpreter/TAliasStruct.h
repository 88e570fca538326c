#pragma once

#include <string>

namespace kelrin {

// One entry of the alias file as the alias editor and ADDSCRIPT hold it.
struct TAliasStruct {
    bool Modified = false; // changed in the editor since loading
    std::string Name;
    std::string Body; // CR LF between lines instead of 0xFF

    bool operator==(const TAliasStruct&) const = default;
};

} // namespace kelrin

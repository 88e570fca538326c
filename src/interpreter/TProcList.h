#pragma once

#include "base/HashIgnoreCase.h"
#include "interpreter/CommandText.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kelrin {

struct TVarInfo;

// A built-in command: the line's context, the command word in lower case without "/", and
// the parameter text after the first space (empty when there is none). Parameters keep
// which of their characters are literal, for commands that run them as a line later.
using TCommandHandler =
    std::function<void(TVarInfo& info, const std::string& command, const CommandText& params)>;

// The built-in command table: names in upper case, found in any case.
class TProcList {
public:
    // Throws std::logic_error "NAME already defined" for a name that is there already.
    void Add(std::string_view name, TCommandHandler handler);
    // The handler of a command word in any case, or nullptr.
    const TCommandHandler* Find(std::string_view name) const;
    // The names in the order they were added.
    const std::vector<std::string>& Names() const { return m_names; }

private:
    std::vector<std::string> m_names;
    std::unordered_map<std::string, TCommandHandler, HashIgnoreCase, EqualIgnoreCase> m_handlers;
};

} // namespace kelrin

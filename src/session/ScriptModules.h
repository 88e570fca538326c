#pragma once

#include <string_view>

namespace kelrin {

// A session's script modules, as the session holds them: the program's script host, made by
// SessionServices::MakeScripts. It takes the lines modules registered for through the
// session's ScriptEvent and registers its commands with the interpreter, so it goes before
// the interpreter does.
class ScriptModules {
public:
    virtual ~ScriptModules() = default;
    // Whether a module of that name is loaded and would be called again by name.
    virtual bool IsCached(std::string_view name) const = 0;
};

} // namespace kelrin

#pragma once

#include "scripting/engine/ScriptLibrary.h"
#include "scripting/engine/ScriptValue.h"

namespace kelrin {

class TScriptMod;

// A module as its scripts see it (Scripter): the owner they give their forms. It forgets the
// module when the module goes.
class ModuleObject : public script::ScriptObject {
public:
    ModuleObject(const script::ClassInfo& type, TScriptMod& module)
        : m_type(type)
        , m_module(&module) {}

    const script::ClassInfo& scriptClass() const override { return m_type; }
    TScriptMod* module() const { return m_module; }
    void forget() { m_module = nullptr; }

private:
    const script::ClassInfo& m_type;
    TScriptMod* m_module;
};

} // namespace kelrin

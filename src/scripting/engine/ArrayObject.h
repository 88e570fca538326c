#pragma once

#include "scripting/engine/ScriptLibrary.h"
#include "scripting/engine/ScriptValue.h"

#include <vector>

namespace kelrin::script {

// The values of [a, b, c] given as an argument, as Format takes them.
class ArrayObject : public ScriptObject {
public:
    explicit ArrayObject(std::vector<Value> items)
        : m_items(std::move(items)) {}

    const ClassInfo& scriptClass() const override;
    const std::vector<Value>& items() const { return m_items; }

private:
    std::vector<Value> m_items;
};

} // namespace kelrin::script

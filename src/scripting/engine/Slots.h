#pragma once

#include "scripting/engine/ScriptValue.h"

#include <array>
#include <cstddef>
#include <memory>

namespace kelrin::script {

// The values of one call (a routine's slots, a host routine's arguments): on the native
// stack when few, so an event handler's call allocates nothing.
class Slots {
public:
    static constexpr std::size_t kInline = 8;

    explicit Slots(std::size_t count)
        : m_count(count) {
        if (count > kInline)
            m_heap = std::make_unique<Value[]>(count);
    }

    Value* data() { return m_heap ? m_heap.get() : m_inline.data(); }
    std::size_t size() const { return m_count; }
    Value& operator[](std::size_t index) { return data()[index]; }

private:
    std::array<Value, kInline> m_inline;
    std::unique_ptr<Value[]> m_heap;
    std::size_t m_count;
};

} // namespace kelrin::script

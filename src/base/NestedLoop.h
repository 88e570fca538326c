#pragma once

namespace kelrin {

// Marks, for as long as it lives, a loop run inside a call: a modal dialog, a popup menu, a
// wait that keeps the program alive. The call it interrupted still uses the objects it was
// working on, so freeing windows and sessions waits until no such loop runs
// (Reactor::postToOuterLoop). Nesting is a property of the thread's call stack, hence a
// count per thread.
class NestedLoop {
public:
    NestedLoop() { ++s_depth; }
    ~NestedLoop() { --s_depth; }
    NestedLoop(const NestedLoop&) = delete;
    NestedLoop& operator=(const NestedLoop&) = delete;

    static int Depth() { return s_depth; }

private:
    static inline thread_local int s_depth = 0;
};

} // namespace kelrin

#pragma once

#include "scripting/engine/ScriptError.h"
#include "scripting/engine/ScriptLibrary.h"
#include "scripting/engine/ScriptValue.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace kelrin::script {

class Engine;
class EngineHost;
struct EngineLimits;
struct Stmt;

// A procedure or function of a script, or the statement part of a unit (its initialization,
// finalization or program block) run as a routine without parameters. Its slots are its
// parameters, then Result for a function, then its locals; a var parameter's slot holds a
// reference to the caller's variable.
struct Routine {
    std::string name;
    bool isFunction = false;
    std::vector<Param> params;
    std::vector<std::string> paramNames;
    Type result = Type::Variant;
    std::vector<Type> slotTypes;
    std::vector<Value> initial; // what each slot that is not a parameter starts with
    int resultSlot = -1;
    std::unique_ptr<Stmt> body;
    Position at;
    bool defined = false;
};

// The value a variable of a declared type starts with.
Value defaultOf(Type type);
// What assigning value to a variable or parameter of that type stores; a value the type
// cannot take is a runtime error.
Value convert(Value value, Type type);
// Whether a value of this kind is stored as it is in a variable of the type.
inline bool fits(ValueKind kind, Type type) {
    switch (type) {
    case Type::Variant:
        return true;
    case Type::Boolean:
        return kind == ValueKind::Boolean;
    case Type::Integer:
        return kind == ValueKind::Integer;
    case Type::String:
        return kind == ValueKind::String;
    default:
        return false;
    }
}
// The condition of an if, while or until.
bool truth(const Value& value);

// The execution state of one engine: globals, the statement count against the budget, the
// call depth, and the checks made every so many statements (budget, cancel, yielding to the
// host's loop).
class Runtime {
public:
    static constexpr std::uint64_t kCheckEvery = 1024;

    Runtime(Engine& engine, EngineHost& host, const Library& library, const EngineLimits& limits);

    Engine& engine() const { return m_engine; }
    EngineHost& host() const { return m_host; }
    const Library& library() const { return m_library; }
    std::vector<Value>& globals() { return m_globals; }
    std::vector<Type>& globalTypes() { return m_globalTypes; }

    // Counts a statement, a loop turn or a call; every kCheckEvery the checks run.
    void step(Position at) {
        if (++m_steps >= m_checkAt)
            checkpoint(at);
    }
    // After a host routine: the host may have cancelled the engine meanwhile.
    void afterHost(Position at) {
        if (m_cancelled)
            throw ScriptAbort{ScriptAbort::Reason::Cancelled, at};
    }

    Value call(const Routine& routine, std::span<Value> args, Position at);
    int depth() const { return m_depth; }
    // A new budget for a call from outside while nothing runs.
    void startBudget();
    void cancel();
    bool cancelled() const { return m_cancelled; }

    // An Exception object for an error the script did not raise itself.
    Value exceptionFor(const RuntimeError& error) const;
    // The exception an except block handles, for a bare "raise".
    std::vector<RuntimeError>& handling() { return m_handling; }

private:
    void checkpoint(Position at);

    Engine& m_engine;
    EngineHost& m_host;
    const Library& m_library;
    const EngineLimits& m_limits;
    std::vector<Value> m_globals;
    std::vector<Type> m_globalTypes;
    std::vector<RuntimeError> m_handling;
    std::uint64_t m_steps = 0;
    std::uint64_t m_checkAt = kCheckEvery;
    std::uint64_t m_budgetEnd = 0;
    std::int64_t m_lastYield = 0;
    int m_depth = 0;
    bool m_cancelled = false;
};

// A running routine: its slots, the routine and the runtime.
struct Frame {
    Runtime& rt;
    Value* slots;
    const Routine* routine;
};

} // namespace kelrin::script

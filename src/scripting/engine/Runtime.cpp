/*
 * Supplies default values and strict type conversions for declared types, plus the Runtime that
 * executes routine calls under limits. Runtime::call lays out a routine's slots and runs its body.
 * startBudget, checkpoint and cancel share the step counters m_steps, m_checkAt and m_budgetEnd,
 * which bound how long a script runs and when it yields to the host. exceptionFor turns a
 * RuntimeError into a script exception object.
 */
#include "scripting/engine/Runtime.h"

#include "scripting/engine/Ast.h"
#include "scripting/engine/ExceptionObject.h"
#include "scripting/engine/Operators.h"
#include "scripting/engine/ScriptEngine.h"
#include "scripting/engine/Slots.h"

#include <algorithm>

namespace kelrin::script {

namespace {

[[noreturn]] void mismatch(Type wanted, const Value& value) {
    throw RuntimeError("Type mismatch: " + std::string(typeName(wanted)) + " expected but " +
                       std::string(kindName(value.kind())) + " found");
}

} // namespace

// Types with no case here, such as Variant, Object and Routine, start as an empty Value.
Value defaultOf(Type type) {
    switch (type) {
    case Type::Boolean:
        return Value::fromBool(false);
    case Type::Integer:
        return Value::fromInt(0);
    case Type::Int64:
        return Value::fromInt64(0);
    case Type::Double:
        return Value::fromDouble(0);
    case Type::DateTime:
        return Value::fromDateTime(0);
    case Type::String:
        return Value::fromString(std::string());
    default:
        return Value();
    }
}

// No string-number or boolean-number conversion happens. Int64 narrows to Integer through wrap32,
// any number widens to Double or DateTime, and Object and Routine also accept nil.
Value convert(Value value, Type type) {
    switch (type) {
    case Type::Variant:
        return value;
    case Type::Boolean:
        if (value.kind() != ValueKind::Boolean)
            mismatch(type, value);
        return value;
    case Type::Integer:
        if (value.kind() == ValueKind::Integer)
            return value;
        if (value.kind() != ValueKind::Int64)
            mismatch(type, value);
        return Value::fromInt(wrap32(value.whole()));
    case Type::Int64:
        if (!value.isWhole())
            mismatch(type, value);
        return Value::fromInt64(value.whole());
    case Type::Double:
        if (!value.isNumber())
            mismatch(type, value);
        return Value::fromDouble(value.real());
    case Type::DateTime:
        if (!value.isNumber())
            mismatch(type, value);
        return Value::fromDateTime(value.real());
    case Type::String:
        if (value.kind() != ValueKind::String)
            mismatch(type, value);
        return value;
    case Type::Object:
        if (value.kind() != ValueKind::Object && !value.isNil())
            mismatch(type, value);
        return value;
    case Type::Routine:
        if (value.kind() != ValueKind::Routine && !value.isNil())
            mismatch(type, value);
        return value;
    }
    return value;
}

// Conditions must be real Booleans; an Integer 0 or 1 is rejected.
bool truth(const Value& value) {
    if (value.kind() != ValueKind::Boolean)
        throw RuntimeError("Boolean expected but " + std::string(kindName(value.kind())) +
                           " found");
    return value.boolean();
}

Runtime::Runtime(Engine& engine, EngineHost& host, const Library& library,
                 const EngineLimits& limits)
    : m_engine(engine)
    , m_host(host)
    , m_library(library)
    , m_limits(limits) {}

Value Runtime::call(const Routine& routine, std::span<Value> args, Position at) {
    // Depth is checked before any slot is built, so runaway recursion fails at the call position.
    if (m_depth >= m_limits.maxCallDepth)
        throw RuntimeError("Stack overflow: more than " + std::to_string(m_limits.maxCallDepth) +
                               " nested calls",
                           at);
    step(at);
    Slots slots(routine.slotTypes.size());
    std::size_t slot = 0;
    // Arguments are moved into the leading slots, leaving the caller's span values moved-from. The
    // remaining slots start from copies of routine.initial.
    for (; slot < args.size(); ++slot)
        slots[slot] = std::move(args[slot]);
    for (; slot < routine.slotTypes.size(); ++slot)
        slots[slot] = routine.initial[slot];
    Frame frame{*this, slots.data(), &routine};
    ++m_depth;
    // The guard restores m_depth even when the body throws a RuntimeError or ScriptAbort.
    struct DepthGuard {
        int& depth;
        ~DepthGuard() { --depth; }
    } guard{m_depth};
    routine.body->exec(frame);
    return routine.resultSlot >= 0 ? std::move(slots[static_cast<std::size_t>(routine.resultSlot)])
                                   : Value();
}

void Runtime::startBudget() {
    // The budget counts from the current step. The first check is due after kCheckEvery steps or
    // at the budget end, whichever comes sooner.
    m_budgetEnd = m_steps + m_limits.statementBudget;
    m_checkAt = std::min(m_steps + kCheckEvery, m_budgetEnd);
    m_lastYield = m_host.tickMs();
}

void Runtime::cancel() {
    m_cancelled = true;
    m_checkAt = m_steps;
}

void Runtime::checkpoint(Position at) {
    // Cancellation is tested before the budget, so a cancelled script reports Cancelled even if
    // its budget is also spent.
    if (m_cancelled)
        throw ScriptAbort{ScriptAbort::Reason::Cancelled, at};
    if (m_steps >= m_budgetEnd) {
        m_checkAt = m_steps;
        throw ScriptAbort{ScriptAbort::Reason::Budget, at};
    }
    // The yield clock restarts only after the host returns, so time spent inside yield does not
    // count toward the next interval.
    if (m_host.tickMs() - m_lastYield >= m_limits.yieldEveryMs) {
        m_host.yield();
        m_lastYield = m_host.tickMs();
        afterHost(at);
    }
    // The next check is at most kCheckEvery steps ahead and never past the budget end.
    m_checkAt = std::min(m_steps + kCheckEvery, m_budgetEnd);
}

Value Runtime::exceptionFor(const RuntimeError& error) const {
    // An error that already carries a script exception object gives that same object. Otherwise a
    // new Exception is built from the message, or an empty Value is returned when the library has
    // no Exception class.
    if (!error.exception().isNil())
        return error.exception();
    const ClassInfo* type = m_library.findClass("Exception");
    return type ? Value::fromObject(new ExceptionObject(*type, error.message())) : Value();
}

} // namespace kelrin::script

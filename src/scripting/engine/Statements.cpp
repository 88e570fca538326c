/*
 * Executes the parsed statement tree. Each exec returns a Flow that tells the enclosing statement
 * whether to go on, break out of a loop or leave the routine. Loops absorb Break and pass Exit up,
 * while blocks stop at the first flow that isn't Normal. Script errors travel as RuntimeError
 * exceptions, and run and test attach a source position to them. Try/except keeps the errors being
 * handled on the stack from handling(), so a bare raise can rethrow the current one.
 */
#include "scripting/engine/Ast.h"
#include "scripting/engine/ExceptionObject.h"
#include "scripting/engine/Operators.h"

namespace kelrin::script {

namespace {

// Runs a statement; an error without a place gets the statement's.
Flow run(const Stmt& statement, Frame& frame) {
    try {
        return statement.exec(frame);
    } catch (RuntimeError& error) {
        error.placeAt(statement.at);
        throw;
    }
}

// Like run, but tags the condition's own position on an error from evaluating it.
bool test(const Expr& condition, Frame& frame) {
    try {
        return truth(condition.eval(frame));
    } catch (RuntimeError& error) {
        error.placeAt(condition.at);
        throw;
    }
}

// Loop bounds must be Integer or Int64; a Double such as 3.0 is rejected rather than truncated.
std::int64_t bound(const Expr& expr, Frame& frame) {
    const Value value = expr.eval(frame);
    if (!value.isWhole())
        throw RuntimeError("Integer expected but " + std::string(kindName(value.kind())) + " found",
                           expr.at);
    return value.whole();
}

// A label is a single value or an inclusive low..high range. Labels are evaluated in order and the
// first match stops, so later label expressions are not evaluated.
bool matches(const CaseBranch& branch, const Value& selector, Frame& frame) {
    for (const SetElement& label : branch.labels) {
        const Value low = label.low->eval(frame);
        if (!label.high) {
            if (compareValues(Op::Equal, selector, low))
                return true;
            continue;
        }
        const Value high = label.high->eval(frame);
        if (compareValues(Op::GreaterEqual, selector, low) &&
            compareValues(Op::LessEqual, selector, high))
            return true;
    }
    return false;
}

} // namespace

Flow BlockStmt::exec(Frame& frame) const {
    for (const StmtPtr& statement : statements) {
        // step gets each statement's position before that statement runs.
        frame.rt.step(statement->at);
        const Flow flow = run(*statement, frame);
        if (flow != Flow::Normal)
            return flow;
    }
    return Flow::Normal;
}

Flow AssignStmt::exec(Frame& frame) const {
    target->assign(frame, value->eval(frame));
    return Flow::Normal;
}

Flow AssignLocalStmt::exec(Frame& frame) const {
    Value assigned = value->eval(frame);
    // Converts only when the value's kind doesn't already fit the slot's declared type.
    if (!fits(assigned.kind(), type))
        assigned = convert(std::move(assigned), type);
    frame.slots[slot] = std::move(assigned);
    return Flow::Normal;
}

Flow ExprStmt::exec(Frame& frame) const {
    expr->eval(frame);
    return Flow::Normal;
}

Flow IfStmt::exec(Frame& frame) const {
    if (test(*condition, frame))
        return then ? run(*then, frame) : Flow::Normal;
    return otherwise ? run(*otherwise, frame) : Flow::Normal;
}

Flow WhileStmt::exec(Frame& frame) const {
    // Break ends this loop and Exit is passed up to the routine; any other flow goes on to the
    // next test.
    while (test(*condition, frame)) {
        frame.rt.step(at);
        const Flow flow = run(*body, frame);
        if (flow == Flow::Break)
            break;
        if (flow == Flow::Exit)
            return flow;
    }
    return Flow::Normal;
}

// The body runs at least once and the loop ends when the condition becomes true.
Flow RepeatStmt::exec(Frame& frame) const {
    do {
        frame.rt.step(at);
        const Flow flow = run(*body, frame);
        if (flow == Flow::Break)
            break;
        if (flow == Flow::Exit)
            return flow;
    } while (!test(*condition, frame));
    return Flow::Normal;
}

Flow ForStmt::exec(Frame& frame) const {
    const std::int64_t first = bound(*from, frame);
    const std::int64_t last = bound(*to, frame);
    // An empty range runs nothing, e.g. "for i := 5 to 3" or "for i := 1 downto 2".
    if (down ? first < last : first > last)
        return Flow::Normal;
    // The end test comes after the body, so i never steps past last and a bound at the int64 limit
    // can't overflow; 1 to 3 runs i = 1, 2, 3.
    for (std::int64_t i = first;; down ? --i : ++i) {
        frame.rt.step(at);
        // The variable is set from i each turn, so the body changing it does not change the number
        // of turns.
        variable->assign(frame, Value::fromInt64(i));
        const Flow flow = run(*body, frame);
        if (flow == Flow::Break)
            break;
        if (flow == Flow::Exit)
            return flow;
        if (i == last)
            break;
    }
    return Flow::Normal;
}

Flow ForLocalStmt::exec(Frame& frame) const {
    const std::int64_t first = bound(*from, frame);
    const std::int64_t last = bound(*to, frame);
    if (down ? first < last : first > last)
        return Flow::Normal;
    Value& counter = frame.slots[slot];
    for (std::int64_t i = first;; down ? --i : ++i) {
        frame.rt.step(at);
        // setInt rewrites the slot in place without building a new Value.
        counter.setInt(wrap32(i));
        const Flow flow = run(*body, frame);
        if (flow == Flow::Break)
            break;
        if (flow == Flow::Exit)
            return flow;
        if (i == last)
            break;
    }
    return Flow::Normal;
}

Flow CaseStmt::exec(Frame& frame) const {
    // The selector is evaluated once and compared against each branch in order.
    const Value value = selector->eval(frame);
    for (const CaseBranch& branch : branches) {
        if (matches(branch, value, frame))
            return run(*branch.body, frame);
    }
    return otherwise ? run(*otherwise, frame) : Flow::Normal;
}

Flow TryExceptStmt::exec(Frame& frame) const {
    try {
        return run(*body, frame);
    } catch (RuntimeError& error) {
        // The error is turned into an exception object value, which is also used to pick the
        // handler.
        const Value exception = frame.rt.exceptionFor(error);
        const ScriptObject* object = exception.object();
        const ExceptHandler* chosen = nullptr;
        for (const ExceptHandler& handler : handlers) {
            // The first handler, in declaration order, whose type the exception's class inherits
            // is chosen; a value with no object matches none and falls to the else part.
            if (object && object->scriptClass().inherits(*handler.type)) {
                chosen = &handler;
                break;
            }
        }
        const Stmt* handling = chosen ? chosen->body.get() : otherwise.get();
        // With no matching handler and no else part, the original error propagates unchanged.
        if (!handling)
            throw;
        // A negative slot means the handler declares no variable for the exception.
        if (chosen && chosen->slot >= 0)
            frame.slots[chosen->slot] = exception;
        error.setException(exception);
        // Pushed so that a bare raise inside the handler rethrows this error; Handled pops it
        // whether the handler returns or throws.
        frame.rt.handling().push_back(error);
        struct Handled {
            std::vector<RuntimeError>& stack;
            ~Handled() { stack.pop_back(); }
        } handled{frame.rt.handling()};
        return run(*handling, frame);
    }
}

Flow TryFinallyStmt::exec(Frame& frame) const {
    Flow flow = Flow::Normal;
    try {
        flow = run(*body, frame);
    } catch (const RuntimeError&) {
        run(*cleanup, frame);
        throw;
    }
    const Flow after = run(*cleanup, frame);
    // A non-Normal flow from the cleanup wins, e.g. an Exit in the finally part overrides a Break
    // from the body.
    return after != Flow::Normal ? after : flow;
}

Flow RaiseStmt::exec(Frame& frame) const {
    // A bare raise rethrows the innermost error currently being handled.
    if (!exception) {
        if (frame.rt.handling().empty())
            throw RuntimeError("Raise without an exception outside an exception handler", at);
        throw frame.rt.handling().back();
    }
    const Value raised = exception->eval(frame);
    const ScriptObject* object = raised.object();
    if (!object)
        throw RuntimeError("Exception object expected", at);
    const auto* typed = dynamic_cast<const ExceptionObject*>(object);
    // The message comes from an ExceptionObject, and any other object uses its class name.
    RuntimeError error(typed ? typed->message() : object->scriptClass().name(), at);
    error.setException(raised);
    throw error;
}

Flow ExitStmt::exec(Frame& frame) const {
    // Exit with a value stores it, converted to the result type, in the result slot before
    // leaving.
    if (value)
        frame.slots[resultSlot] = convert(value->eval(frame), resultType);
    return Flow::Exit;
}

} // namespace kelrin::script

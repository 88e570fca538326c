/*
 * Carries calls from the syntax tree into routines and object members: arguments are evaluated,
 * converted to their parameter types and packed into a HostCall, the host routine runs, the
 * runtime's afterHost step follows, and var parameters are written back into the script's
 * variables. Errors raised along the way are given the source position of the node that caused
 * them before they travel on. Property reads, property writes and method calls share this path
 * through callHost, while MemberExpr finds a member by name in the target's class and caches the
 * last class and member it found on the node itself.
 */
#include "scripting/engine/Ast.h"
#include "scripting/engine/Members.h"
#include "scripting/engine/ScriptEngine.h"
#include "scripting/engine/Slots.h"

namespace kelrin::script {

namespace {

Value evalAt(const Expr& expr, Frame& frame) {
    try {
        return expr.eval(frame);
    } catch (RuntimeError& error) {
        // The same error object is rethrown, so handlers further out still see its original type.
        error.placeAt(expr.at);
        throw;
    }
}

Value convertAt(Value value, Type type, Position at) {
    try {
        return convert(std::move(value), type);
    } catch (RuntimeError& error) {
        error.placeAt(at);
        throw;
    }
}

// required is how many parameters have no default; for example, with three parameters of which one
// is required, one to three arguments pass this check. A var parameter needs an argument that can
// be assigned to, because its value is written back after the call.
void checkCount(const std::vector<Param>& params, std::size_t required, const Exprs& args) {
    if (args.size() < required)
        throw RuntimeError("Not enough actual parameters");
    if (args.size() > params.size())
        throw RuntimeError("Too many actual parameters");
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (params[i].byRef && !args[i]->assignable())
            throw RuntimeError("Variable required");
    }
}

// Evaluates the arguments as the parameters want them, runs the host routine, and hands
// the values of var parameters back to the script's variables. Whatever the host throws
// becomes an error at the call.
template <class Invoke>
Value callHost(Frame& frame, const std::vector<Param>& params, const Exprs& args, Position at,
               Invoke&& invoke) {
    Slots values(args.size());
    for (std::size_t i = 0; i < args.size(); ++i) {
        Value value = evalAt(*args[i], frame);
        // Arguments past the declared parameters are passed on as evaluated, without conversion.
        values[i] = i < params.size() ? convertAt(std::move(value), params[i].type, args[i]->at)
                                      : std::move(value);
    }
    // The host sees and may change the converted values in place; those changes are what the
    // write-back below copies into var arguments.
    HostCall call(frame.rt.engine(), std::span<Value>(values.data(), args.size()), at);
    Value result;
    try {
        result = invoke(call);
    } catch (RuntimeError& error) {
        error.placeAt(at);
        throw;
    } catch (const std::exception& error) {
        // Any other standard exception becomes a script error at the call, carrying its message.
        throw RuntimeError(error.what(), at);
    }
    // Reached only when the host returned normally, since every exception above is rethrown.
    frame.rt.afterHost(at);
    for (std::size_t i = 0; i < args.size() && i < params.size(); ++i) {
        if (params[i].byRef)
            args[i]->assign(frame, std::move(values[i]));
    }
    return result;
}

} // namespace

// Nil and a value of another kind give different messages, and an object that still exists but was
// freed is refused as well, so callers only ever get a usable object.
ScriptObject& liveObject(const Value& value) {
    ScriptObject* object = value.object();
    if (!object) {
        if (value.isNil())
            throw RuntimeError("Object reference is nil");
        throw RuntimeError("Object expected but " + std::string(kindName(value.kind())) + " found");
    }
    if (object->freed())
        throw RuntimeError("Object of class " + object->scriptClass().name() +
                           " used after it was freed");
    return *object;
}

Value readProperty(Frame& frame, const Member& member, ScriptObject& object, const Exprs& args,
                   Position at) {
    checkCount(member.params, member.required, args);
    return callHost(frame, member.params, args, at,
                    [&](HostCall& call) { return member.get(call, object); });
}

void writeProperty(Frame& frame, const Member& member, ScriptObject& object, const Exprs& args,
                   const Value& value, Position at) {
    if (!member.set)
        throw RuntimeError("Property " + member.name + " is read-only");
    // A write has to supply every index the property declares, so required counts here are the
    // full parameter list rather than member.required.
    checkCount(member.params, member.params.size(), args);
    // The value is converted to the property's type once, before the index arguments are
    // evaluated.
    const Value converted = convert(value, member.type);
    callHost(frame, member.params, args, at, [&](HostCall& call) {
        member.set(call, object, converted);
        return Value();
    });
}

Value invokeMethod(Frame& frame, const Member& member, ScriptObject& object, const Exprs& args,
                   Position at) {
    checkCount(member.params, member.required, args);
    return callHost(frame, member.params, args, at,
                    [&](HostCall& call) { return member.call(call, object); });
}

Value defaultProperty(Frame& frame, ScriptObject& object, const Exprs& indices, const Value* value,
                      Position at) {
    // With value null this reads the class's default indexed property, otherwise it writes value
    // into it and returns an empty value.
    const Member* member = object.scriptClass().defaultProperty();
    if (!member)
        throw RuntimeError(object.scriptClass().name() + " cannot be indexed");
    if (!value)
        return readProperty(frame, *member, object, indices, at);
    writeProperty(frame, *member, object, indices, *value, at);
    return Value();
}

Value CallExpr::eval(Frame& frame) const {
    const std::vector<Param>& params = routine->params;
    Slots values(args.size());
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A var parameter gets the address of the caller's variable, unconverted, so the routine's
        // writes land there directly; every other argument is evaluated and converted to its
        // parameter type.
        if (params[i].byRef)
            values[i] = Value::fromReference(args[i]->variable(frame));
        else
            values[i] = convertAt(evalAt(*args[i], frame), params[i].type, args[i]->at);
    }
    return frame.rt.call(*routine, std::span<Value>(values.data(), args.size()), at);
}

Value HostCallExpr::eval(Frame& frame) const {
    return callHost(frame, function->params, args, at,
                    [this](HostCall& call) { return function->call(call); });
}

Value ClassMethodExpr::eval(Frame& frame) const {
    return callHost(frame, function->params, args, at,
                    [this](HostCall& call) { return function->call(call); });
}

const Member& MemberExpr::member(Frame&, ScriptObject& target) const {
    const ClassInfo& type = target.scriptClass();
    // The cache holds one class per node; a node that sees objects of two classes in turn looks
    // the name up again on each change of class, and the last lookup replaces the cache.
    if (&type == cachedClass)
        return *cachedMember;
    const Member* found = type.find(name);
    if (!found)
        throw RuntimeError(type.name() + " has no member '" + name + "'");
    cachedClass = &type;
    cachedMember = found;
    return *found;
}

Value MemberExpr::eval(Frame& frame) const {
    const Value target = evalAt(*object, frame);
    try {
        ScriptObject& self = liveObject(target);
        // Without arguments, a name the class lacks can still be a named component of the object,
        // such as a control on a form; a cache hit on the class skips that test.
        if (!hasArgs && &self.scriptClass() != cachedClass && !self.scriptClass().find(name)) {
            if (ScriptObject* part = self.component(name))
                return Value::fromObject(part);
        }
        const Member& found = member(frame, self);
        if (found.kind == Member::Kind::Method)
            return invokeMethod(frame, found, self, args, at);
        // A property that declares parameters takes the arguments as its own indices; a property
        // with no arguments is simply read.
        if (!found.params.empty() || !hasArgs)
            return readProperty(frame, found, self, args, at);
        // An index after a property that takes none indexes what it holds.
        const Value held = readProperty(frame, found, self, {}, at);
        // For a string the single index counts from 1; for example, with 'abc' held and index 2,
        // text[1] gives 'b', and index 0 or 4 is out of range.
        if (held.kind() == ValueKind::String) {
            if (args.size() != 1)
                throw RuntimeError("A string takes one index");
            const Value index = evalAt(*args[0], frame);
            const std::string& text = held.string();
            if (!index.isWhole() || index.whole() < 1 ||
                index.whole() > static_cast<std::int64_t>(text.size()))
                throw RuntimeError("String index out of range");
            return Value::fromString(
                std::string(1, text[static_cast<std::size_t>(index.whole() - 1)]));
        }
        // Anything other than a string must be an object, whose default indexed property then
        // takes the arguments.
        return defaultProperty(frame, liveObject(held), args, nullptr, at);
    } catch (RuntimeError& error) {
        error.placeAt(at);
        throw;
    }
}

// Follows the same choices as eval, except that no component is looked up and a method cannot be a
// target.
void MemberExpr::assign(Frame& frame, Value value) const {
    const Value target = evalAt(*object, frame);
    try {
        ScriptObject& self = liveObject(target);
        const Member& found = member(frame, self);
        if (found.kind == Member::Kind::Method)
            throw RuntimeError("Cannot assign to method " + found.name);
        if (!found.params.empty() || !hasArgs) {
            writeProperty(frame, found, self, args, value, at);
            return;
        }
        const Value held = readProperty(frame, found, self, {}, at);
        // The index goes to the default property of the object the property holds; a held string
        // reaches liveObject and is refused as not an object.
        defaultProperty(frame, liveObject(held), args, &value, at);
    } catch (RuntimeError& error) {
        error.placeAt(at);
        throw;
    }
}

} // namespace kelrin::script

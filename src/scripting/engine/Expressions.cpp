/*
 * Evaluates and assigns the nodes of the script syntax tree, sending operators to the shared
 * operator functions and object members to the member helpers. A RuntimeError leaving a node gets
 * that node's position before it is rethrown, so the error points at the failing subexpression.
 */
#include "scripting/engine/ArrayObject.h"
#include "scripting/engine/Ast.h"
#include "scripting/engine/Members.h"
#include "scripting/engine/Operators.h"

namespace kelrin::script {

namespace {

// Evaluates one subexpression and marks any RuntimeError from it with that subexpression's
// position.
Value evalAt(const Expr& expr, Frame& frame) {
    try {
        return expr.eval(frame);
    } catch (RuntimeError& error) {
        error.placeAt(expr.at);
        throw;
    }
}

// A single element matches by equality, a range low..high inclusively; high is evaluated only for
// a range, and a value whose kind cannot be compared with the element raises an error instead of
// returning false.
bool inElement(const SetElement& element, const Value& value, Frame& frame) {
    const Value low = evalAt(*element.low, frame);
    if (!element.high)
        return compareValues(Op::Equal, value, low);
    const Value high = evalAt(*element.high, frame);
    return compareValues(Op::GreaterEqual, value, low) && compareValues(Op::LessEqual, value, high);
}

// Turns a 1-based script index into a 0-based byte offset: for "abc", index 3 gives 2, while 0 or
// 4 fails with "out of range 1..3"; an empty string rejects every index.
std::size_t charIndex(const Value& index, const std::string& text) {
    if (!index.isWhole())
        throw RuntimeError("Integer expected but " + std::string(kindName(index.kind())) +
                           " found");
    const std::int64_t at = index.whole();
    if (at < 1 || at > static_cast<std::int64_t>(text.size()))
        throw RuntimeError("String index " + std::to_string(at) + " out of range 1.." +
                           std::to_string(text.size()));
    return static_cast<std::size_t>(at - 1);
}

} // namespace

const ClassInfo& ArrayObject::scriptClass() const {
    // Every array shares this one class, named "array of const" and without a parent.
    static const ClassInfo kClass("array of const", nullptr);
    return kClass;
}

void Expr::assign(Frame&, Value) const {
    throw RuntimeError("Left side cannot be assigned to");
}

void LocalExpr::assign(Frame& frame, Value value) const {
    // Converts the value to the local's declared type before storing it in its frame slot.
    frame.slots[slot] = convert(std::move(value), type);
}

void RefExpr::assign(Frame& frame, Value value) const {
    *frame.slots[slot].reference() = convert(std::move(value), type);
}

void GlobalExpr::assign(Frame& frame, Value value) const {
    frame.rt.globals()[slot] = convert(std::move(value), type);
}

Value UnaryExpr::eval(Frame& frame) const {
    // The operand is evaluated outside the try, so only errors from the operator itself get this
    // node's position.
    const Value value = operand->eval(frame);
    try {
        return kind == Kind::Negate ? negate(value) : logicalNot(value);
    } catch (RuntimeError& error) {
        error.placeAt(at);
        throw;
    }
}

Value BinaryExpr::eval(Frame& frame) const {
    const Value a = left->eval(frame);
    const Value b = right->eval(frame);
    // Two Integer operands take a direct path for addition, subtraction and the comparisons; every
    // other operator and kind falls through to applyBinary.
    if (a.kind() == ValueKind::Integer && b.kind() == ValueKind::Integer) {
        const std::int64_t x = a.integer();
        const std::int64_t y = b.integer();
        switch (op) {
        case Op::Add:
            return Value::fromInt(wrap32(x + y));
        case Op::Sub:
            return Value::fromInt(wrap32(x - y));
        case Op::Less:
            return Value::fromBool(x < y);
        case Op::LessEqual:
            return Value::fromBool(x <= y);
        case Op::Greater:
            return Value::fromBool(x > y);
        case Op::GreaterEqual:
            return Value::fromBool(x >= y);
        case Op::Equal:
            return Value::fromBool(x == y);
        case Op::NotEqual:
            return Value::fromBool(x != y);
        default:
            break;
        }
    }
    try {
        return applyBinary(op, a, b);
    } catch (RuntimeError& error) {
        error.placeAt(at);
        throw;
    }
}

Value LogicExpr::eval(Frame& frame) const {
    const Value a = left->eval(frame);
    try {
        if (a.kind() == ValueKind::Boolean) {
            // Short-circuits: false for "and" or true for "or" settles the result, and the right
            // side is never evaluated.
            if (a.boolean() != isAnd)
                return a;
            const Value b = right->eval(frame);
            if (b.kind() != ValueKind::Boolean)
                throw RuntimeError("Boolean expected but " + std::string(kindName(b.kind())) +
                                   " found");
            return b;
        }
        return applyBinary(isAnd ? Op::And : Op::Or, a, right->eval(frame));
    } catch (RuntimeError& error) {
        error.placeAt(at);
        throw;
    }
}

Value InExpr::eval(Frame& frame) const {
    const Value tested = evalAt(*value, frame);
    try {
        // Elements are tested in order and the first match ends the loop, so later elements are
        // never evaluated.
        for (const SetElement& element : elements) {
            if (inElement(element, tested, frame))
                return Value::fromBool(true);
        }
    } catch (RuntimeError& error) {
        error.placeAt(at);
        throw;
    }
    return Value::fromBool(false);
}

Value ArrayExpr::eval(Frame& frame) const {
    std::vector<Value> items;
    items.reserve(elements.size());
    for (const ExprPtr& element : elements)
        items.push_back(element->eval(frame));
    return Value::fromObject(new ArrayObject(std::move(items)));
}

Value CastExpr::eval(Frame& frame) const {
    Value value = evalAt(*operand, frame);
    // nil passes any cast; otherwise the object must be alive and of the target class or a
    // descendant, and the value is returned unchanged.
    if (value.isNil())
        return value;
    try {
        ScriptObject& object = liveObject(value);
        if (!object.scriptClass().inherits(*type))
            throw RuntimeError("Invalid class typecast: " + object.scriptClass().name() +
                               " is not " + type->name());
    } catch (RuntimeError& error) {
        error.placeAt(at);
        throw;
    }
    return value;
}

Value FormCreateExpr::eval(Frame& frame) const {
    // The owner is evaluated only for its side effects and errors; its value is discarded.
    if (owner)
        evalAt(*owner, frame);
    try {
        return make();
    } catch (RuntimeError& error) {
        error.placeAt(at);
        throw;
    }
}

Value IsExpr::eval(Frame& frame) const {
    const Value value = evalAt(*operand, frame);
    const ScriptObject* object = value.object();
    // A value with no object, such as nil, tests false.
    return Value::fromBool(object && object->scriptClass().inherits(*type));
}

Value IndexExpr::eval(Frame& frame) const {
    const Value target = evalAt(*base, frame);
    try {
        // A string index reads one character as a one-character string; any other target goes to
        // its class's default property.
        if (target.kind() == ValueKind::String) {
            if (indices.size() != 1)
                throw RuntimeError("A string takes one index");
            const std::string& text = target.string();
            return Value::fromString(
                std::string(1, text[charIndex(evalAt(*indices[0], frame), text)]));
        }
        return defaultProperty(frame, liveObject(target), indices, nullptr, at);
    } catch (RuntimeError& error) {
        error.placeAt(at);
        throw;
    }
}

void IndexExpr::assign(Frame& frame, Value value) const {
    Value target = evalAt(*base, frame);
    try {
        if (target.kind() == ValueKind::String) {
            if (indices.size() != 1)
                throw RuntimeError("A string takes one index");
            if (value.kind() != ValueKind::String || value.string().size() != 1)
                throw RuntimeError("A single character expected");
            // The character is replaced in a copy of the string, and the whole string is then
            // written back through the base, which must itself be assignable.
            const std::size_t at = charIndex(evalAt(*indices[0], frame), target.string());
            target.mutableString()[at] = value.string()[0];
            base->assign(frame, std::move(target));
            return;
        }
        defaultProperty(frame, liveObject(target), indices, &value, at);
    } catch (RuntimeError& error) {
        error.placeAt(at);
        throw;
    }
}

} // namespace kelrin::script

/*
 * Implements the binary and unary operators on script values. applyBinary routes each operator to
 * a helper by the kind of operation, and comparisons go through compareValues. Whole-number
 * results are Integer, passed through wrap32, when both operands are Integer and Int64 otherwise,
 * and wrap instead of overflowing; a real operand turns arithmetic into double arithmetic.
 */
#include "scripting/engine/Operators.h"

#include <limits>

namespace kelrin::script {

namespace {

[[noreturn]] void mismatch(const Value& left, const Value& right) {
    throw RuntimeError("Incompatible types: '" + std::string(kindName(left.kind())) + "' and '" +
                       std::string(kindName(right.kind())) + "'");
}

std::int64_t wrapAdd(std::int64_t a, std::int64_t b) {
    // Adding as unsigned makes overflow wrap modulo 2^64 instead of being undefined, so the
    // maximum Int64 plus 1 gives the minimum.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

std::int64_t wrapSub(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}

std::int64_t wrapMul(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}

Value whole(std::int64_t value, bool narrow) {
    return narrow ? Value::fromInt(wrap32(value)) : Value::fromInt64(value);
}

bool bothNarrow(const Value& left, const Value& right) {
    return left.kind() == ValueKind::Integer && right.kind() == ValueKind::Integer;
}

// A sum or difference involving a date-time stays one, except the distance of two.
Value realResult(Op op, const Value& left, const Value& right, double value) {
    const bool leftDate = left.kind() == ValueKind::DateTime;
    const bool rightDate = right.kind() == ValueKind::DateTime;
    // Number plus date, date plus number and date minus number stay dates; date minus date, number
    // minus date and date plus date give a plain Double, so 45000.5 - 45000.0 is 0.5.
    const bool dated =
        (op == Op::Add && leftDate != rightDate) || (op == Op::Sub && leftDate && !rightDate);
    return dated ? Value::fromDateTime(value) : Value::fromDouble(value);
}

Value arithmetic(Op op, const Value& left, const Value& right) {
    if (!left.isNumber() || !right.isNumber())
        mismatch(left, right);
    // Divide always takes the real path, so 7 / 2 is 3.5 even for whole operands; only Add, Sub
    // and Mul reach the switch, so its default is Mul.
    if (left.isWhole() && right.isWhole() && op != Op::Divide) {
        const std::int64_t a = left.whole();
        const std::int64_t b = right.whole();
        const bool narrow = bothNarrow(left, right);
        switch (op) {
        case Op::Add:
            return whole(wrapAdd(a, b), narrow);
        case Op::Sub:
            return whole(wrapSub(a, b), narrow);
        default:
            return whole(wrapMul(a, b), narrow);
        }
    }
    const double a = left.real();
    const double b = right.real();
    switch (op) {
    case Op::Add:
        return realResult(op, left, right, a + b);
    case Op::Sub:
        return realResult(op, left, right, a - b);
    case Op::Mul:
        return Value::fromDouble(a * b);
    default:
        // Only division checks for zero, so 1 / 0 and 1.0 / 0 both raise an error rather than
        // giving infinity.
        if (b == 0)
            throw RuntimeError("Division by zero");
        return Value::fromDouble(a / b);
    }
}

Value division(Op op, const Value& left, const Value& right) {
    if (!left.isWhole() || !right.isWhole())
        mismatch(left, right);
    const std::int64_t a = left.whole();
    const std::int64_t b = right.whole();
    if (b == 0)
        throw RuntimeError("Division by zero");
    const bool narrow = bothNarrow(left, right);
    // div by -1 is negation done with wrapping, since the minimum Int64 divided by -1 would
    // overflow; mod by -1 is always 0.
    if (b == -1)
        return whole(op == Op::IntDiv ? wrapSub(0, a) : 0, narrow);
    // C++ division truncates toward zero: -7 div 2 is -3 and -7 mod 2 is -1.
    return whole(op == Op::IntDiv ? a / b : a % b, narrow);
}

Value bitwise(Op op, const Value& left, const Value& right) {
    // Two Booleans combine logically, xor being inequality; a Boolean mixed with a number is a
    // mismatch.
    if (left.kind() == ValueKind::Boolean && right.kind() == ValueKind::Boolean) {
        const bool a = left.boolean();
        const bool b = right.boolean();
        return Value::fromBool(op == Op::And ? a && b : op == Op::Or ? a || b : a != b);
    }
    if (!left.isWhole() || !right.isWhole())
        mismatch(left, right);
    const std::int64_t a = left.whole();
    const std::int64_t b = right.whole();
    const std::int64_t result = op == Op::And ? (a & b) : op == Op::Or ? (a | b) : (a ^ b);
    return whole(result, bothNarrow(left, right));
}

Value shift(Op op, const Value& left, const Value& right) {
    if (!left.isWhole() || !right.isWhole())
        mismatch(left, right);
    // The left operand's kind sets the width: an Integer shifts as 32 unsigned bits with the count
    // taken mod 32, so -1 shr 28 is 15 and 1 shl 40 is 256.
    if (left.kind() == ValueKind::Integer) {
        const auto a = static_cast<std::uint32_t>(left.integer());
        const auto by = static_cast<unsigned>(right.whole() & 31);
        return Value::fromInt(static_cast<std::int32_t>(op == Op::Shl ? a << by : a >> by));
    }
    // Otherwise the shift is over 64 unsigned bits with the count taken mod 64, so shr fills with
    // zeros.
    const auto a = static_cast<std::uint64_t>(left.whole());
    const auto by = static_cast<unsigned>(right.whole() & 63);
    return Value::fromInt64(static_cast<std::int64_t>(op == Op::Shl ? a << by : a >> by));
}

template <class T>
bool ordered(Op op, const T& a, const T& b) {
    // All six comparisons are built from == and <; the default case is GreaterEqual.
    switch (op) {
    case Op::Equal:
        return a == b;
    case Op::NotEqual:
        return !(a == b);
    case Op::Less:
        return a < b;
    case Op::LessEqual:
        return !(b < a);
    case Op::Greater:
        return b < a;
    default:
        return !(a < b);
    }
}

bool identity(Op op, const Value& left, const Value& right) {
    if (op != Op::Equal && op != Op::NotEqual)
        mismatch(left, right);
    bool same = false;
    // Values of different kinds are never the same, so nil = an object is false; objects and
    // routines compare by identity.
    if (left.kind() == right.kind()) {
        same = left.kind() == ValueKind::Nil ||
               (left.kind() == ValueKind::Object && left.object() == right.object()) ||
               (left.kind() == ValueKind::Routine && left.routine() == right.routine());
    }
    return op == Op::Equal ? same : !same;
}

bool referenceKind(const Value& value) {
    return value.kind() == ValueKind::Nil || value.kind() == ValueKind::Object ||
           value.kind() == ValueKind::Routine;
}

} // namespace

bool compareValues(Op op, const Value& left, const Value& right) {
    if (left.isNumber() && right.isNumber()) {
        // Two whole numbers compare exactly as 64-bit integers; otherwise both sides compare as
        // doubles.
        if (left.isWhole() && right.isWhole())
            return ordered(op, left.whole(), right.whole());
        return ordered(op, left.real(), right.real());
    }
    // Strings compare case-sensitively, byte by byte.
    if (left.kind() == ValueKind::String && right.kind() == ValueKind::String)
        return ordered(op, left.string(), right.string());
    if (left.kind() == ValueKind::Boolean && right.kind() == ValueKind::Boolean)
        return ordered(op, left.boolean(), right.boolean());
    // nil, objects and routines allow only = and <>.
    if (referenceKind(left) && referenceKind(right))
        return identity(op, left, right);
    mismatch(left, right);
}

Value applyBinary(Op op, const Value& left, const Value& right) {
    switch (op) {
    case Op::Add:
        if (left.kind() == ValueKind::String && right.kind() == ValueKind::String) {
            // An empty right side returns the left value as it is, without building a new string.
            if (right.string().empty())
                return left;
            return Value::fromString(left.string() + right.string());
        }
        // A string with a non-string operand reaches arithmetic and is a mismatch.
        return arithmetic(op, left, right);
    case Op::Sub:
    case Op::Mul:
    case Op::Divide:
        return arithmetic(op, left, right);
    case Op::IntDiv:
    case Op::Mod:
        return division(op, left, right);
    case Op::And:
    case Op::Or:
    case Op::Xor:
        return bitwise(op, left, right);
    case Op::Shl:
    case Op::Shr:
        return shift(op, left, right);
    default:
        return Value::fromBool(compareValues(op, left, right));
    }
}

Value negate(const Value& operand) {
    switch (operand.kind()) {
    case ValueKind::Integer:
        // The negation is done in 64 bits and then passed through wrap32 to come back as an
        // Integer.
        return Value::fromInt(wrap32(-static_cast<std::int64_t>(operand.integer())));
    case ValueKind::Int64:
        // Wraps, so the minimum Int64 negates to itself.
        return Value::fromInt64(wrapSub(0, operand.whole()));
    case ValueKind::Double:
        return Value::fromDouble(-operand.real());
    case ValueKind::DateTime:
        return Value::fromDateTime(-operand.real());
    default:
        throw RuntimeError("Number expected but " + std::string(kindName(operand.kind())) +
                           " found");
    }
}

Value logicalNot(const Value& operand) {
    switch (operand.kind()) {
    case ValueKind::Boolean:
        return Value::fromBool(!operand.boolean());
    case ValueKind::Integer:
        // Integers take the bitwise complement: not 0 is -1 and not 5 is -6.
        return Value::fromInt(~operand.integer());
    case ValueKind::Int64:
        return Value::fromInt64(~operand.whole());
    default:
        throw RuntimeError("Boolean expected but " + std::string(kindName(operand.kind())) +
                           " found");
    }
}

} // namespace kelrin::script

#pragma once

#include "scripting/engine/Ast.h"

namespace kelrin::script {

// The operators on values. Integers wrap at 32 bits and Int64 at 64, as the machine does,
// never undefined; a pair of values an operator does not take is a runtime error.
Value applyBinary(Op op, const Value& left, const Value& right);
Value negate(const Value& operand);
Value logicalNot(const Value& operand);
// The ordering of two values compared with =, <> or an ordering operator; false for Equal
// means unequal.
bool compareValues(Op op, const Value& left, const Value& right);

// Two's complement wrap of a 64-bit result into an Integer.
inline std::int32_t wrap32(std::int64_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

} // namespace kelrin::script

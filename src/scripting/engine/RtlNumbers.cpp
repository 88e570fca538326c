/*
 * Registers the numeric routines of the System and Math units with a Library. Each routine is a
 * lambda that reads its arguments from a HostCall and returns a Value. Round and Trunc convert
 * doubles to 64-bit wholes through toWhole. Random and Randomize share one generator, so reseeding
 * changes later draws.
 */
#include "scripting/engine/Operators.h"
#include "scripting/engine/RuntimeLibrary.h"
#include "scripting/engine/ScriptEngine.h"

#include <cmath>
#include <limits>
#include <memory>
#include <random>

namespace kelrin::script {

namespace {

constexpr Param kDouble{Type::Double};
constexpr Param kInteger{Type::Integer};
constexpr Param kInt64{Type::Int64};
constexpr Param kVariant{Type::Variant};

// Rejects NaN, infinities and values outside the signed 64-bit range (at or above 2^63, or below
// -2^63) before the cast, which truncates toward zero.
std::int64_t toWhole(double value, const char* routine) {
    if (!std::isfinite(value) || value >= 9.2233720368547758e18 || value < -9.2233720368547758e18)
        throw RuntimeError(std::string(routine) + ": value out of range");
    return static_cast<std::int64_t>(value);
}

// The larger (or smaller) of two numbers, whole when both are.
Value pick(HostCall& call, bool larger) {
    const Value& a = call.arg(0);
    const Value& b = call.arg(1);
    if (!a.isNumber() || !b.isNumber())
        throw RuntimeError("Number expected");
    // On a tie the first argument wins. The chosen Value comes back unchanged, so Max(3, 2.5)
    // gives the Integer 3 and Max(1, 2.5) the Double 2.5.
    const bool first =
        larger ? compareValues(Op::GreaterEqual, a, b) : compareValues(Op::LessEqual, a, b);
    return first ? a : b;
}

} // namespace

void registerNumberRoutines(Library& library) {
    library.function("System", "Abs", {kVariant}, Type::Variant, [](HostCall& call) {
        const Value& value = call.arg(0);
        if (!value.isNumber())
            throw RuntimeError("Number expected but " + std::string(kindName(value.kind())) +
                               " found");
        // A negative-zero double is not below zero and comes back unchanged.
        const bool below = value.isWhole() ? value.whole() < 0 : value.real() < 0;
        return below ? negate(value) : value;
    });
    library.function("System", "Round", {kDouble}, Type::Int64, [](HostCall& call) {
        // In the default rounding mode nearbyint rounds halves to even, so 2.5 gives 2 and 3.5
        // gives 4.
        return Value::fromInt64(toWhole(std::nearbyint(call.real(0)), "Round"));
    });
    library.function("System", "Trunc", {kDouble}, Type::Int64, [](HostCall& call) {
        return Value::fromInt64(toWhole(std::trunc(call.real(0)), "Trunc"));
    });
    library.function("System", "Int", {kDouble}, Type::Double,
                     [](HostCall& call) { return Value::fromDouble(std::trunc(call.real(0))); });
    library.function("System", "Frac", {kDouble}, Type::Double, [](HostCall& call) {
        // Keeps the sign of the input: -2.75 gives -0.75.
        return Value::fromDouble(call.real(0) - std::trunc(call.real(0)));
    });
    library.function("System", "Sqrt", {kDouble}, Type::Double, [](HostCall& call) {
        if (call.real(0) < 0)
            throw RuntimeError("Invalid floating point operation");
        return Value::fromDouble(std::sqrt(call.real(0)));
    });
    library.function("System", "Sqr", {kVariant}, Type::Variant,
                     [](HostCall& call) { return applyBinary(Op::Mul, call.arg(0), call.arg(0)); });
    library.function("Math", "Power", {kDouble, kDouble}, Type::Double, [](HostCall& call) {
        return Value::fromDouble(std::pow(call.real(0), call.real(1)));
    });
    library.function("System", "Odd", {kInt64}, Type::Boolean,
                     [](HostCall& call) { return Value::fromBool(call.whole(0) % 2 != 0); });
    library.function("Math", "Max", {kVariant, kVariant}, Type::Variant,
                     [](HostCall& call) { return pick(call, true); });
    library.function("Math", "Min", {kVariant, kVariant}, Type::Variant,
                     [](HostCall& call) { return pick(call, false); });

    // Default-seeded, so each registration yields the same sequence until Randomize runs. The
    // shared_ptr lets both lambdas hold the same generator.
    auto generator = std::make_shared<std::mt19937>();
    library
        .function("System", "Random", {kInteger}, Type::Variant,
                  [generator](HostCall& call) {
                      // With no argument, which required = 0 allows, Random returns a double in
                      // [0, 1).
                      if (call.count() == 0)
                          return Value::fromDouble(
                              std::uniform_real_distribution<double>(0, 1)(*generator));
                      // A bound of zero or less gives 0. Otherwise the result lies in 0..n-1.
                      if (call.integer(0) <= 0)
                          return Value::fromInt(0);
                      return Value::fromInt(std::uniform_int_distribution<std::int32_t>(
                          0, call.integer(0) - 1)(*generator));
                  })
        .required = 0;
    library.function("System", "Randomize", {}, Type::Variant, [generator](HostCall& call) {
        generator->seed(static_cast<std::mt19937::result_type>(call.engine().host().tickMs()));
        return Value();
    });
}

} // namespace kelrin::script

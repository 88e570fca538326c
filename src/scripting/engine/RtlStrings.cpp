/*
 * Registers the string, character and conversion routines of the System and SysUtils units in four
 * groups, which registerStringRoutines calls in turn. Routines with a by-reference parameter build
 * a new value and write it back with call.set. Positions follow 1-based Pascal conventions and are
 * clamped or rejected per routine. StrToInt, StrToIntDef and StrToInt64 share wholeNumber for
 * parsing.
 */
#include "base/AsciiCase.h"
#include "scripting/engine/ArrayObject.h"
#include "scripting/engine/Operators.h"
#include "scripting/engine/RuntimeLibrary.h"
#include "scripting/engine/ScriptEngine.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>
#include <optional>

namespace kelrin::script {

namespace {

constexpr Param kString{Type::String};
constexpr Param kInteger{Type::Integer};
constexpr Param kInt64{Type::Int64};
constexpr Param kDouble{Type::Double};
constexpr Param kVariant{Type::Variant};

Value text(std::string value) {
    return Value::fromString(std::move(value));
}

// Length, Pos and the comparison routines all return their results as 32-bit Integer values
// through this cast.
Value integer(std::int64_t value) {
    return Value::fromInt(static_cast<std::int32_t>(value));
}

// The part of text from a 1-based index on, at most count bytes; an index before the start
// shortens the part as the start had been there, one past the end gives nothing.
std::string copyOf(const std::string& text, std::int64_t index, std::int64_t count) {
    // A start before 1 eats into the count: copyOf("Hello", 0, 3) becomes index 1 with count 2,
    // giving "He".
    if (index < 1) {
        count += index - 1;
        index = 1;
    }
    if (count <= 0 || index > static_cast<std::int64_t>(text.size()))
        return {};
    // substr clips a count past the end, so copyOf("Hello", 4, 10) gives "lo".
    return text.substr(static_cast<std::size_t>(index - 1), static_cast<std::size_t>(count));
}

std::string trimmed(std::string_view text, bool left, bool right) {
    std::size_t start = 0;
    std::size_t end = text.size();
    // Every byte up to space counts as blank, including tabs, line breaks and NUL. Bytes are read
    // unsigned, so those at 128 and above are kept.
    while (left && start < end && static_cast<unsigned char>(text[start]) <= ' ')
        ++start;
    while (right && end > start && static_cast<unsigned char>(text[end - 1]) <= ' ')
        --end;
    return std::string(text.substr(start, end - start));
}

// A decimal or "$" hexadecimal whole number after leading blanks, nothing else.
std::optional<std::int64_t> wholeNumber(std::string_view text) {
    std::size_t at = 0;
    // Only spaces and tabs are skipped, and only in front. Trailing blanks make the parse fail.
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        negative = text[at++] == '-';
    int base = 10;
    // Hex is marked by "$" or "0x" after any sign, so "-$FF" gives -255.
    if (at < text.size() && text[at] == '$') {
        base = 16;
        ++at;
    } else if (text.substr(at, 2) == "0x" || text.substr(at, 2) == "0X") {
        base = 16;
        at += 2;
    }
    std::uint64_t magnitude = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + at, end, magnitude, base);
    // The digits must reach the end of the text, and at least one must be present, so a lone sign,
    // "$" or "0x" fails.
    if (error != std::errc() || stop != end || at == text.size())
        return std::nullopt;
    // A negative magnitude may reach 2^63, one more than a positive one, so -9223372036854775808
    // parses.
    if (magnitude >
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + (negative ? 1 : 0))
        return std::nullopt;
    // Negation is done in unsigned arithmetic, so a magnitude of 2^63 becomes the 64-bit minimum
    // without signed overflow.
    return negative ? static_cast<std::int64_t>(0 - magnitude)
                    : static_cast<std::int64_t>(magnitude);
}

std::int32_t toInteger(const std::string& text) {
    const std::optional<std::int64_t> value = wholeNumber(text);
    // Text that parses as 64-bit but falls outside the 32-bit range gets the same error as
    // unparsable text.
    if (!value || *value < std::numeric_limits<std::int32_t>::min() ||
        *value > std::numeric_limits<std::int32_t>::max())
        throw RuntimeError("'" + text + "' is not a valid integer value");
    return static_cast<std::int32_t>(*value);
}

int compareText(std::string_view a, std::string_view b, bool ignoreCase) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        // With ignoreCase both bytes are folded to upper case, and the comparison is done on
        // unsigned bytes.
        const auto x = static_cast<unsigned char>(ignoreCase ? toUpperAscii(a[i]) : a[i]);
        const auto y = static_cast<unsigned char>(ignoreCase ? toUpperAscii(b[i]) : b[i]);
        // Returns the byte difference, not just its sign: CompareText("abc", "ABD") gives 'C' -
        // 'D', which is -1.
        if (x != y)
            return x - y;
    }
    // When one string is a prefix of the other, the shorter sorts first: "ab" against "abc" gives
    // -1.
    return static_cast<int>(a.size()) - static_cast<int>(b.size());
}

// Shared by Inc and Dec. The step is the optional second argument times sign, or sign alone, and
// the result is written back through the by-reference first argument.
Value step(HostCall& call, int sign) {
    const Value& value = call.arg(0);
    const std::int64_t by = call.count() > 1 ? call.whole(1) * sign : sign;
    // An Integer sum passes through wrap32. An Int64 sum is done in unsigned arithmetic, so
    // overflow wraps modulo 2^64 instead of being undefined.
    if (value.kind() == ValueKind::Integer)
        call.set(0, Value::fromInt(wrap32(static_cast<std::int64_t>(value.integer()) + by)));
    else if (value.kind() == ValueKind::Int64)
        call.set(0,
                 Value::fromInt64(static_cast<std::int64_t>(
                     static_cast<std::uint64_t>(value.whole()) + static_cast<std::uint64_t>(by))));
    else
        throw RuntimeError("Ordinal variable expected but " + std::string(kindName(value.kind())) +
                           " found");
    return Value();
}

void registerCase(Library& library) {
    // The Ansi and Str variants get the same body as the plain names.
    for (const char* name : {"UpperCase", "AnsiUpperCase", "StrUpper"}) {
        library.function("SysUtils", name, {kString}, Type::String,
                         [](HostCall& call) { return text(toUpperAscii(call.str(0))); });
    }
    for (const char* name : {"LowerCase", "AnsiLowerCase", "StrLower"}) {
        library.function("SysUtils", name, {kString}, Type::String,
                         [](HostCall& call) { return text(toLowerAscii(call.str(0))); });
    }
    // UpCase converts the whole string, not just one character.
    library.function("System", "UpCase", {kString}, Type::String,
                     [](HostCall& call) { return text(toUpperAscii(call.str(0))); });
    library.function(
        "SysUtils", "CompareText", {kString, kString}, Type::Integer,
        [](HostCall& call) { return integer(compareText(call.str(0), call.str(1), true)); });
    library.function(
        "SysUtils", "CompareStr", {kString, kString}, Type::Integer,
        [](HostCall& call) { return integer(compareText(call.str(0), call.str(1), false)); });
    library.function("SysUtils", "SameText", {kString, kString}, Type::Boolean, [](HostCall& call) {
        return Value::fromBool(equalsIgnoreCase(call.str(0), call.str(1)));
    });
}

void registerEditing(Library& library) {
    // A string counts bytes and an array object, found by dynamic_cast, counts items. Any other
    // value throws.
    library.function("System", "Length", {kVariant}, Type::Integer, [](HostCall& call) {
        const Value& value = call.arg(0);
        if (value.kind() == ValueKind::String)
            return integer(static_cast<std::int64_t>(value.string().size()));
        if (const auto* array = dynamic_cast<const ArrayObject*>(value.object()))
            return integer(static_cast<std::int64_t>(array->items().size()));
        throw RuntimeError("String expected but " + std::string(kindName(value.kind())) + " found");
    });
    library
        .function("System", "Copy", {kString, kInt64, kInt64}, Type::String,
                  [](HostCall& call) {
                      // Without a count, Copy uses the 32-bit maximum as the length and so takes
                      // the rest of the string.
                      const std::int64_t count = call.count() > 2
                                                     ? call.whole(2)
                                                     : std::numeric_limits<std::int32_t>::max();
                      return text(copyOf(call.str(0), call.whole(1), count));
                  })
        .required = 2;
    library.function("System", "Pos", {kString, kString}, Type::Integer, [](HostCall& call) {
        // An empty needle gives 0. Otherwise find would report a match at 0, which would become
        // position 1.
        if (call.str(0).empty())
            return integer(0);
        const std::size_t at = call.str(1).find(call.str(0));
        // Turns the 0-based find result into a 1-based position, with 0 meaning not found.
        return integer(at == std::string::npos ? 0 : static_cast<std::int64_t>(at) + 1);
    });
    library.function("System", "Delete", {byRef(Type::String), kInt64, kInt64}, Type::Variant,
                     [](HostCall& call) {
                         const std::string& source = call.str(0);
                         const auto size = static_cast<std::int64_t>(source.size());
                         std::int64_t index = call.whole(1);
                         const std::int64_t count = call.whole(2);
                         // An index outside 1..length or a count of zero or less leaves the
                         // variable untouched.
                         if (index < 1 || index > size || count <= 0)
                             return Value();
                         // The count is clipped at the end: Delete on "Hello" at 2 with count 10
                         // removes 4 bytes, leaving "H".
                         const std::int64_t removed = std::min(count, size - index + 1);
                         std::string changed = source;
                         changed.erase(static_cast<std::size_t>(index - 1),
                                       static_cast<std::size_t>(removed));
                         call.set(0, text(std::move(changed)));
                         return Value();
                     });
    library.function("System", "Insert", {kString, byRef(Type::String), kInt64}, Type::Variant,
                     [](HostCall& call) {
                         std::string changed = call.str(1);
                         // Out-of-range positions are clamped, so an index of 0 or less prepends
                         // and one past the length or beyond appends.
                         const std::int64_t index = std::clamp<std::int64_t>(
                             call.whole(2), 1, static_cast<std::int64_t>(changed.size()) + 1);
                         changed.insert(static_cast<std::size_t>(index - 1), call.str(0));
                         call.set(1, text(std::move(changed)));
                         return Value();
                     });
    library.function("System", "SetLength", {byRef(Type::String), kInt64}, Type::Variant,
                     [](HostCall& call) {
                         std::string changed = call.str(0);
                         // The new length is clamped to 0..2^30, and any growth is filled with NUL
                         // bytes.
                         changed.resize(static_cast<std::size_t>(std::max<std::int64_t>(
                                            0, std::min<std::int64_t>(call.whole(1), 1 << 30))),
                                        '\0');
                         call.set(0, text(std::move(changed)));
                         return Value();
                     });
    library.function("System", "StringOfChar", {kString, kInt64}, Type::String, [](HostCall& call) {
        // The fill character arrives as a string and must be exactly one byte long.
        if (call.str(0).size() != 1)
            throw RuntimeError("A single character expected");
        const std::int64_t count = std::clamp<std::int64_t>(call.whole(1), 0, 1 << 30);
        return text(std::string(static_cast<std::size_t>(count), call.str(0)[0]));
    });
    library.function("SysUtils", "Trim", {kString}, Type::String,
                     [](HostCall& call) { return text(trimmed(call.str(0), true, true)); });
    library.function("SysUtils", "TrimLeft", {kString}, Type::String,
                     [](HostCall& call) { return text(trimmed(call.str(0), true, false)); });
    library.function("SysUtils", "TrimRight", {kString}, Type::String,
                     [](HostCall& call) { return text(trimmed(call.str(0), false, true)); });
    library.function("SysUtils", "QuotedStr", {kString}, Type::String, [](HostCall& call) {
        std::string quoted = "'";
        // Each single quote is doubled, so it's becomes 'it''s'.
        for (char c : call.str(0))
            quoted += c == '\'' ? std::string("''") : std::string(1, c);
        return text(quoted + "'");
    });
}

void registerCharacters(Library& library) {
    library.function("System", "Chr", {kInteger}, Type::String, [](HostCall& call) {
        const std::int32_t code = call.integer(0);
        if (code < 0 || code > 255)
            throw RuntimeError("Character code " + std::to_string(code) + " out of range 0..255");
        return text(std::string(1, static_cast<char>(code)));
    });
    library.function("System", "Ord", {kVariant}, Type::Integer, [](HostCall& call) {
        const Value& value = call.arg(0);
        // A one-byte string gives its unsigned byte value and a Boolean gives 0 or 1. A whole
        // number gives itself, with Integer kept as is and Int64 rebuilt. Longer strings and reals
        // throw.
        if (value.kind() == ValueKind::String && value.string().size() == 1)
            return integer(static_cast<unsigned char>(value.string()[0]));
        if (value.kind() == ValueKind::Boolean)
            return integer(value.boolean() ? 1 : 0);
        if (value.isWhole())
            return value.kind() == ValueKind::Integer ? value : Value::fromInt64(value.whole());
        throw RuntimeError("Ordinal expected but " + std::string(kindName(value.kind())) +
                           " found");
    });
    // required = 1 makes the step optional, so Inc(i) adds one.
    library
        .function("System", "Inc", {byRef(Type::Variant), kInt64}, Type::Variant,
                  [](HostCall& call) { return step(call, 1); })
        .required = 1;
    library
        .function("System", "Dec", {byRef(Type::Variant), kInt64}, Type::Variant,
                  [](HostCall& call) { return step(call, -1); })
        .required = 1;
}

void registerConversions(Library& library) {
    library.function("SysUtils", "IntToStr", {kInt64}, Type::String,
                     [](HostCall& call) { return text(std::to_string(call.whole(0))); });
    library.function("SysUtils", "StrToInt", {kString}, Type::Integer,
                     [](HostCall& call) { return integer(toInteger(call.str(0))); });
    library.function("SysUtils", "StrToIntDef", {kString, kInteger}, Type::Integer,
                     [](HostCall& call) {
                         try {
                             // Any RuntimeError from toInteger, including one for an out-of-range
                             // value, falls back to the default in the second argument.
                             return integer(toInteger(call.str(0)));
                         } catch (const RuntimeError&) {
                             return integer(call.integer(1));
                         }
                     });
    // Unlike StrToInt, this keeps the full 64-bit range of wholeNumber.
    library.function("SysUtils", "StrToInt64", {kString}, Type::Int64, [](HostCall& call) {
        const std::optional<std::int64_t> value = wholeNumber(call.str(0));
        if (!value)
            throw RuntimeError("'" + call.str(0) + "' is not a valid integer value");
        return Value::fromInt64(*value);
    });
    library.function(
        "SysUtils", "IntToHex", {kVariant, kInteger}, Type::String, [](HostCall& call) {
            if (!call.arg(0).isWhole())
                throw RuntimeError("Integer expected but " +
                                   std::string(kindName(call.arg(0).kind())) + " found");
            std::uint64_t value = static_cast<std::uint64_t>(call.whole(0));
            // A 32-bit Integer is masked, so a negative value shows 8 hex digits, not 16.
            if (call.arg(0).kind() == ValueKind::Integer)
                value &= 0xFFFFFFFFu;
            std::array<char, 24> digits{};
            // The second argument is a minimum digit count, clamped to 0..16 and zero-padded:
            // IntToHex(255, 4) gives 00FF.
            std::snprintf(digits.data(), digits.size(), "%0*llX",
                          std::clamp(call.integer(1), 0, 16),
                          static_cast<unsigned long long>(value));
            return text(digits.data());
        });
    library.function("SysUtils", "FloatToStr", {kDouble}, Type::String, [](HostCall& call) {
        return text(displayText(Value::fromDouble(call.real(0))));
    });
    library.function("SysUtils", "StrToFloat", {kString}, Type::Double, [](HostCall& call) {
        // Surrounding blanks are trimmed first. from_chars then needs '.' as the decimal point
        // whatever the locale, rejects a leading '+', and must consume every remaining byte.
        const std::string source = trimmed(call.str(0), true, true);
        double value = 0;
        const auto [stop, error] =
            std::from_chars(source.data(), source.data() + source.size(), value);
        if (source.empty() || error != std::errc() || stop != source.data() + source.size())
            throw RuntimeError("'" + call.str(0) + "' is not a valid floating point value");
        return Value::fromDouble(value);
    });
}

} // namespace

void registerStringRoutines(Library& library) {
    registerCase(library);
    registerEditing(library);
    registerCharacters(library);
    registerConversions(library);
}

} // namespace kelrin::script

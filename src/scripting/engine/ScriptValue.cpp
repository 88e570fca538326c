/*
 * Implements the script value type. The factories set a kind tag and fill the matching member of
 * the payload union. Strings share a counted StringRep, and objects use ScriptObject's own count,
 * so copying a Value only bumps a counter. The header's copy constructor and destructor call
 * retain and release only for the String and Object kinds. mutableString gives a value its own
 * copy of the text before anyone writes to it, and displayText turns each kind into the text a
 * script prints.
 */
#include "scripting/engine/ScriptValue.h"

#include "scripting/engine/DateTimeValue.h"
#include "scripting/engine/ScriptLibrary.h"

#include <array>
#include <cstdio>

namespace kelrin::script {

// Shared text of a String value; refs counts the Values pointing at it and starts at 1 for the
// value that creates it.
struct Value::StringRep {
    std::uint32_t refs = 1;
    std::string text;
};

namespace {

// Returned by string() for non-strings and for empty strings, so a reference can be handed out
// without allocating.
const std::string kEmpty;

} // namespace

std::string_view typeName(Type type) {
    static constexpr std::array<std::string_view, 9> kNames = {"Variant", "Boolean", "Integer",
                                                               "Int64",   "Double",  "TDateTime",
                                                               "String",  "Object",  "Procedure"};
    // Indexed by the enum's numeric value, so the order of kNames must match Type's declaration
    // order.
    return kNames[static_cast<std::size_t>(type)];
}

std::string_view kindName(ValueKind kind) {
    static constexpr std::array<std::string_view, 10> kNames = {
        "nil",       "Boolean",   "Integer",   "Int64",  "Double",
        "TDateTime", "Procedure", "Reference", "String", "Object"};
    // Same indexing as typeName; the order must follow ValueKind, e.g. ValueKind::String (8) gives
    // "String".
    return kNames[static_cast<std::size_t>(kind)];
}

Value Value::fromBool(bool value) {
    Value v;
    v.m_kind = ValueKind::Boolean;
    v.m_u.boolean = value;
    return v;
}

Value Value::fromInt(std::int32_t value) {
    Value v;
    v.m_kind = ValueKind::Integer;
    v.m_u.int32 = value;
    return v;
}

Value Value::fromInt64(std::int64_t value) {
    Value v;
    v.m_kind = ValueKind::Int64;
    v.m_u.int64 = value;
    return v;
}

Value Value::fromDouble(double value) {
    Value v;
    v.m_kind = ValueKind::Double;
    v.m_u.real = value;
    return v;
}

Value Value::fromDateTime(double days) {
    Value v;
    v.m_kind = ValueKind::DateTime;
    v.m_u.real = days;
    return v;
}

Value Value::fromString(std::string text) {
    Value v;
    v.m_kind = ValueKind::String;
    // Empty text is stored as a null rep; string(), mutableString() and release() all accept null.
    v.m_u.string = text.empty() ? nullptr : new StringRep{1, std::move(text)};
    return v;
}

Value Value::fromObject(ScriptObject* object) {
    Value v;
    // A null object gives Nil rather than an Object kind, so release() never meets a null object
    // pointer.
    if (!object)
        return v;
    // The new value owns one count; its destructor releases it.
    object->retain();
    v.m_kind = ValueKind::Object;
    v.m_u.object = object;
    return v;
}

Value Value::fromRoutine(const Routine* routine) {
    Value v;
    v.m_kind = ValueKind::Routine;
    v.m_u.routine = routine;
    return v;
}

// Not counted: Reference sorts below String, so copies neither retain nor release, and the
// variable must outlive the value.
Value Value::fromReference(Value* variable) {
    Value v;
    v.m_kind = ValueKind::Reference;
    v.m_u.reference = variable;
    return v;
}

// Converts any numeric kind, e.g. Integer 7 gives 7.0. Non-numeric kinds give 0.
double Value::real() const {
    switch (m_kind) {
    case ValueKind::Integer:
        return m_u.int32;
    case ValueKind::Int64:
        return static_cast<double>(m_u.int64);
    case ValueKind::Double:
    case ValueKind::DateTime:
        return m_u.real;
    default:
        return 0;
    }
}

const std::string& Value::string() const {
    return m_kind == ValueKind::String && m_u.string ? m_u.string->text : kEmpty;
}

// A non-string first becomes an empty string; the old payload goes to the temporary and is
// released when it is destroyed. If two values share "ab" (refs 2), this one drops to refs 1 and
// gets its own "ab" copy.
std::string& Value::mutableString() {
    if (m_kind != ValueKind::String) {
        Value empty = fromString(std::string());
        swap(empty);
    }
    if (!m_u.string) {
        m_u.string = new StringRep;
    } else if (m_u.string->refs > 1) {
        --m_u.string->refs;
        m_u.string = new StringRep{1, m_u.string->text};
    }
    return m_u.string->text;
}

void Value::retain() const {
    if (m_kind == ValueKind::String) {
        if (m_u.string)
            ++m_u.string->refs;
    } else if (m_kind == ValueKind::Object) {
        m_u.object->retain();
    }
}

// Called only for kinds at or above String, so the else branch always handles an Object, which
// fromObject keeps non-null.
void Value::release() {
    if (m_kind == ValueKind::String) {
        if (m_u.string && --m_u.string->refs == 0)
            delete m_u.string;
    } else {
        m_u.object->release();
    }
}

std::string displayText(const Value& value) {
    switch (value.kind()) {
    case ValueKind::Nil:
        return "nil";
    case ValueKind::Boolean:
        return value.boolean() ? "True" : "False";
    case ValueKind::Integer:
    case ValueKind::Int64:
        return std::to_string(value.whole());
    case ValueKind::Double: {
        std::array<char, 40> text{};
        // 15 significant digits, with trailing zeros dropped, e.g. 0.1 prints "0.1" and 1e20
        // prints "1e+20".
        std::snprintf(text.data(), text.size(), "%.15g", value.real());
        return text.data();
    }
    case ValueKind::DateTime:
        return dateTimeText(value.real());
    case ValueKind::String:
        return value.string();
    case ValueKind::Object:
        return std::string(value.object()->scriptClass().name());
    case ValueKind::Routine:
    case ValueKind::Reference:
        return std::string(kindName(value.kind()));
    }
    // Reached only by a kind value outside the enum.
    return {};
}

} // namespace kelrin::script

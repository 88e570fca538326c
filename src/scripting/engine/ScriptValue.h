#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace kelrin::script {

class ClassInfo;
struct Routine;

// The kinds a value can have. The counted kinds come last, so a value knows with one
// comparison whether it holds a reference to release.
enum class ValueKind : std::uint8_t {
    Nil,
    Boolean,
    Integer,
    Int64,
    Double,
    DateTime,
    Routine,   // a procedure of the script, as an event handler holds it
    Reference, // a var parameter's variable; lives only in a call's slots
    String,
    Object,
};

// What a declaration names: a variable of a declared type converts what is assigned to it.
enum class Type : std::uint8_t {
    Variant,
    Boolean,
    Integer,
    Int64,
    Double,
    DateTime,
    String,
    Object,
    Routine,
};

std::string_view typeName(Type type);
std::string_view kindName(ValueKind kind);

// Everything a script holds by reference: host objects, controls, lists, open arrays.
// Counted by the values that hold it; freeing it (Free) keeps the object for the values that
// still point at it, which then refuse to use it.
class ScriptObject {
public:
    ScriptObject() = default;
    ScriptObject(const ScriptObject&) = delete;
    ScriptObject& operator=(const ScriptObject&) = delete;
    virtual ~ScriptObject() = default;

    virtual const ClassInfo& scriptClass() const = 0;
    // An object this one holds by name (a form's controls), which scripts reach as
    // object.Name when its class has no member of that name; nullptr when there is none.
    virtual ScriptObject* component(std::string_view) { return nullptr; }
    // Free: the object lets go of what it holds outside the engine.
    virtual void free() { m_freed = true; }
    bool freed() const { return m_freed; }

    void retain() { ++m_refs; }
    void release() {
        if (--m_refs == 0)
            delete this;
    }

protected:
    bool m_freed = false;

private:
    std::uint32_t m_refs = 0;
};

// A counted reference to a script object, for host code that keeps one.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object)
        : m_object(object) {
        if (m_object)
            m_object->retain();
    }
    Ref(const Ref& other)
        : Ref(other.m_object) {}
    Ref(Ref&& other) noexcept
        : m_object(std::exchange(other.m_object, nullptr)) {}
    Ref& operator=(Ref other) {
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~Ref() {
        if (m_object)
            m_object->release();
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    T* m_object = nullptr;
};

template <class T, class... Args>
Ref<T> makeRef(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...));
}

// A script value: 16 bytes, strings and objects counted, so copying one never copies text.
// An empty string holds no storage.
class Value {
public:
    Value() noexcept { m_u.int64 = 0; }
    Value(const Value& other) noexcept
        : m_kind(other.m_kind)
        , m_u(other.m_u) {
        if (m_kind >= ValueKind::String)
            retain();
    }
    Value(Value&& other) noexcept
        : m_kind(std::exchange(other.m_kind, ValueKind::Nil))
        , m_u(other.m_u) {}
    Value& operator=(const Value& other) noexcept {
        Value copy(other);
        swap(copy);
        return *this;
    }
    Value& operator=(Value&& other) noexcept {
        Value moved(std::move(other));
        swap(moved);
        return *this;
    }
    ~Value() {
        if (m_kind >= ValueKind::String)
            release();
    }

    static Value fromBool(bool value);
    static Value fromInt(std::int32_t value);
    static Value fromInt64(std::int64_t value);
    static Value fromDouble(double value);
    static Value fromDateTime(double days);
    static Value fromString(std::string text);
    static Value fromObject(ScriptObject* object);
    template <class T>
    static Value fromObject(const Ref<T>& object) {
        return fromObject(object.get());
    }
    static Value fromRoutine(const Routine* routine);
    static Value fromReference(Value* variable);

    ValueKind kind() const { return m_kind; }
    bool isNil() const { return m_kind == ValueKind::Nil; }
    bool isNumber() const { return m_kind >= ValueKind::Integer && m_kind <= ValueKind::DateTime; }
    bool isWhole() const { return m_kind == ValueKind::Integer || m_kind == ValueKind::Int64; }

    // The payload of the kind the caller checked.
    bool boolean() const { return m_u.boolean; }
    std::int32_t integer() const { return m_u.int32; }
    std::int64_t whole() const { return m_kind == ValueKind::Integer ? m_u.int32 : m_u.int64; }
    double real() const;
    const std::string& string() const;
    ScriptObject* object() const { return m_kind == ValueKind::Object ? m_u.object : nullptr; }
    const Routine* routine() const { return m_u.routine; }
    Value* reference() const { return m_u.reference; }

    // Makes this an Integer in place, as a loop counter changes every turn.
    void setInt(std::int32_t value) {
        if (m_kind >= ValueKind::String)
            release();
        m_kind = ValueKind::Integer;
        m_u.int32 = value;
    }

    // The text of a string value, changed in place; shared text is copied first.
    std::string& mutableString();

    void swap(Value& other) noexcept {
        std::swap(m_kind, other.m_kind);
        std::swap(m_u, other.m_u);
    }

private:
    struct StringRep;
    union Payload {
        bool boolean;
        std::int32_t int32;
        std::int64_t int64;
        double real;
        StringRep* string;
        ScriptObject* object;
        const Routine* routine;
        Value* reference;
    };

    void retain() const;
    void release();

    ValueKind m_kind = ValueKind::Nil;
    Payload m_u;
};

// How values print: IntToStr's digits, True/False, a date-time as DateTimeToStr shows it.
std::string displayText(const Value& value);

} // namespace kelrin::script

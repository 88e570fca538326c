#pragma once

#include "base/HashIgnoreCase.h"
#include "scripting/engine/ScriptError.h"
#include "scripting/engine/ScriptValue.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kelrin::script {

class Engine;

// A parameter as registered: its type, and whether the script passes a variable that the
// routine changes.
struct Param {
    Type type = Type::Variant;
    bool byRef = false;
};

inline Param byRef(Type type) {
    return {type, true};
}

// One call of a host routine: the arguments, converted to the registered types (a var
// parameter's new value is set with set()), and the engine with its host's context.
class HostCall {
public:
    HostCall(Engine& engine, std::span<Value> args, Position at)
        : m_engine(engine)
        , m_args(args)
        , m_at(at) {}

    Engine& engine() const { return m_engine; }
    template <class Context>
    Context& context() const;
    Position at() const { return m_at; }

    std::size_t count() const { return m_args.size(); }
    const Value& arg(std::size_t index) const { return m_args[index]; }
    const std::string& str(std::size_t index) const { return m_args[index].string(); }
    std::int32_t integer(std::size_t index) const {
        return static_cast<std::int32_t>(m_args[index].whole());
    }
    std::int64_t whole(std::size_t index) const { return m_args[index].whole(); }
    double real(std::size_t index) const { return m_args[index].real(); }
    bool boolean(std::size_t index) const { return m_args[index].boolean(); }
    ScriptObject* object(std::size_t index) const { return m_args[index].object(); }
    // The object argument as the host class it must be; nullptr for nil. Another class is a
    // runtime error.
    template <class T>
    T* objectAs(std::size_t index) const;
    void set(std::size_t index, Value value) { m_args[index] = std::move(value); }

private:
    Engine& m_engine;
    std::span<Value> m_args;
    Position m_at;
};

using HostRoutine = std::function<Value(HostCall&)>;

// A routine the host offers to scripts by name.
struct HostFunction {
    std::string name;
    std::vector<Param> params;
    std::size_t required = 0;
    Type result = Type::Variant;
    bool variadic = false; // any number of arguments of any type after the registered ones
    HostRoutine call;
};

// A member of a host class: a property (indexed when it has parameters; an event is a
// property of type Routine) or a method.
struct Member {
    enum class Kind { Property, Method };
    using Getter = std::function<Value(HostCall&, ScriptObject&)>;
    using Setter = std::function<void(HostCall&, ScriptObject&, const Value&)>;
    using Method = std::function<Value(HostCall&, ScriptObject&)>;

    std::string name;
    Kind kind = Kind::Property;
    std::vector<Param> params;
    std::size_t required = 0;
    Type type = Type::Variant;
    Getter get;
    Setter set;
    Method call;
    // An event's: how many parameters its procedures may take, the sender first.
    std::size_t handlerParams = 1;
};

// A class the host registers: its members, its class-level routines (constructors), and a
// parent whose members it inherits.
class ClassInfo {
public:
    ClassInfo(std::string name, const ClassInfo* parent)
        : m_name(std::move(name))
        , m_parent(parent) {}

    const std::string& name() const { return m_name; }
    const ClassInfo* parent() const { return m_parent; }
    bool inherits(const ClassInfo& other) const;

    Member& property(std::string name, Type type, Member::Getter get, Member::Setter set = {});
    Member& indexedProperty(std::string name, std::vector<Param> index, Type type,
                            Member::Getter get, Member::Setter set = {});
    Member& method(std::string name, std::vector<Param> params, Type result, Member::Method call);
    HostFunction& classMethod(std::string name, std::vector<Param> params, Type result,
                              HostRoutine call);
    // The indexed property that obj[i] reads.
    void setDefaultProperty(std::string_view name) { m_default = std::string(name); }

    const Member* find(std::string_view name) const;
    const HostFunction* findClassMethod(std::string_view name) const;
    const Member* defaultProperty() const;

private:
    std::string m_name;
    const ClassInfo* m_parent;
    std::string m_default;
    std::unordered_map<std::string, Member, HashIgnoreCase, EqualIgnoreCase> m_members;
    std::unordered_map<std::string, HostFunction, HashIgnoreCase, EqualIgnoreCase> m_classMethods;
};

// Everything the host offers scripts, by name and script unit: routines, constants and
// classes. Built once and shared by every engine; a routine learns which engine and host
// called it from its HostCall. A name is registered once.
class Library {
public:
    struct Entry {
        enum class Kind { Function, Constant, Class, TypeName };
        Kind kind = Kind::Function;
        std::string unit;
        const HostFunction* function = nullptr;
        Value constant;
        const ClassInfo* type = nullptr;
        Type valueType = Type::Variant; // a type name's
    };

    Library() = default;
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    HostFunction& function(std::string_view unit, std::string name, std::vector<Param> params,
                           Type result, HostRoutine call);
    void constant(std::string_view unit, std::string name, Value value);
    ClassInfo& addClass(std::string_view unit, std::string name, const ClassInfo* parent);
    // A name scripts declare variables and parameters with (TCloseEvent, TShortCut).
    void typeName(std::string_view unit, std::string name, Type type);
    void addUnit(std::string_view unit);

    const Entry* find(std::string_view name) const;
    const ClassInfo* findClass(std::string_view name) const;
    // A class registered earlier, to add members while the library is built.
    ClassInfo& editClass(std::string_view name);
    bool hasUnit(std::string_view name) const;

private:
    Entry& add(std::string_view unit, const std::string& name, Entry::Kind kind);

    std::unordered_map<std::string, Entry, HashIgnoreCase, EqualIgnoreCase> m_entries;
    std::vector<std::unique_ptr<HostFunction>> m_functions;
    std::vector<std::unique_ptr<ClassInfo>> m_classes;
    std::unordered_map<std::string, bool, HashIgnoreCase, EqualIgnoreCase> m_units;
};

} // namespace kelrin::script

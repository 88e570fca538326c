/*
 * Stores what a host registers for scripts, and every lookup ignores case. A ClassInfo keeps its
 * own members and class methods, and each lookup walks from the class up through its parents, so
 * the nearest declaration of a name wins. Library keeps one table of names across all kinds and
 * refuses a name registered twice. The functions and classes its entries point at are owned by
 * vectors of unique_ptr, so those pointers stay valid as more are added.
 */
#include "scripting/engine/ScriptLibrary.h"

#include "base/AsciiCase.h"

#include <stdexcept>

namespace kelrin::script {

bool ClassInfo::inherits(const ClassInfo& other) const {
    // A class counts as inheriting itself; the walk ends at a class with no parent.
    for (const ClassInfo* type = this; type; type = type->m_parent) {
        if (type == &other)
            return true;
    }
    return false;
}

Member& ClassInfo::property(std::string name, Type type, Member::Getter get, Member::Setter set) {
    return indexedProperty(std::move(name), {}, type, std::move(get), std::move(set));
}

Member& ClassInfo::indexedProperty(std::string name, std::vector<Param> index, Type type,
                                   Member::Getter get, Member::Setter set) {
    Member member;
    member.name = name;
    member.kind = Member::Kind::Property;
    member.required = index.size();
    member.params = std::move(index);
    member.type = type;
    member.get = std::move(get);
    member.set = std::move(set);
    // Registering a name this class already has replaces that member instead of failing, unlike
    // Library names. The returned reference stays valid as more members are added, since
    // unordered_map keeps its elements in place when it rehashes.
    return m_members.insert_or_assign(std::move(name), std::move(member)).first->second;
}

Member& ClassInfo::method(std::string name, std::vector<Param> params, Type result,
                          Member::Method call) {
    Member member;
    member.name = name;
    member.kind = Member::Kind::Method;
    member.required = params.size();
    member.params = std::move(params);
    member.type = result;
    member.call = std::move(call);
    return m_members.insert_or_assign(std::move(name), std::move(member)).first->second;
}

HostFunction& ClassInfo::classMethod(std::string name, std::vector<Param> params, Type result,
                                     HostRoutine call) {
    // required is set after the braced initialization because params is moved into the struct
    // there. Every registered parameter is required, and the method is not variadic.
    HostFunction function{name, std::move(params), 0, result, false, std::move(call)};
    function.required = function.params.size();
    return m_classMethods.insert_or_assign(std::move(name), std::move(function)).first->second;
}

const Member* ClassInfo::find(std::string_view name) const {
    for (const ClassInfo* type = this; type; type = type->m_parent) {
        if (auto found = type->m_members.find(name); found != type->m_members.end())
            return &found->second;
    }
    return nullptr;
}

const HostFunction* ClassInfo::findClassMethod(std::string_view name) const {
    for (const ClassInfo* type = this; type; type = type->m_parent) {
        if (auto found = type->m_classMethods.find(name); found != type->m_classMethods.end())
            return &found->second;
    }
    return nullptr;
}

const Member* ClassInfo::defaultProperty() const {
    for (const ClassInfo* type = this; type; type = type->m_parent) {
        if (!type->m_default.empty())
            return find(type->m_default);
    }
    return nullptr;
}

Library::Entry& Library::add(std::string_view unit, const std::string& name, Entry::Kind kind) {
    // The unit is recorded before the duplicate check, so it stays known even when this throws.
    addUnit(unit);
    Entry entry;
    entry.kind = kind;
    entry.unit = std::string(unit);
    // Names collide across kinds and across case, so a constant cannot share a function's name.
    auto [at, added] = m_entries.try_emplace(name, std::move(entry));
    if (!added)
        throw std::logic_error("Script name registered twice: " + name);
    return at->second;
}

HostFunction& Library::function(std::string_view unit, std::string name, std::vector<Param> params,
                                Type result, HostRoutine call) {
    // add runs before name is moved and before anything is owned, so a duplicate throws with
    // nothing kept.
    Entry& entry = add(unit, name, Entry::Kind::Function);
    auto function = std::make_unique<HostFunction>();
    function->name = std::move(name);
    function->required = params.size();
    function->params = std::move(params);
    function->result = result;
    function->call = std::move(call);
    entry.function = function.get();
    m_functions.push_back(std::move(function));
    return *m_functions.back();
}

void Library::constant(std::string_view unit, std::string name, Value value) {
    add(unit, name, Entry::Kind::Constant).constant = std::move(value);
}

ClassInfo& Library::addClass(std::string_view unit, std::string name, const ClassInfo* parent) {
    Entry& entry = add(unit, name, Entry::Kind::Class);
    m_classes.push_back(std::make_unique<ClassInfo>(std::move(name), parent));
    entry.type = m_classes.back().get();
    return *m_classes.back();
}

void Library::typeName(std::string_view unit, std::string name, Type type) {
    add(unit, name, Entry::Kind::TypeName).valueType = type;
}

void Library::addUnit(std::string_view unit) {
    m_units.try_emplace(std::string(unit), true);
}

const Library::Entry* Library::find(std::string_view name) const {
    auto found = m_entries.find(name);
    return found == m_entries.end() ? nullptr : &found->second;
}

const ClassInfo* Library::findClass(std::string_view name) const {
    const Entry* entry = find(name);
    return entry && entry->kind == Entry::Kind::Class ? entry->type : nullptr;
}

ClassInfo& Library::editClass(std::string_view name) {
    // Scans every class by name, ignoring case; a name that is not a registered class throws.
    for (const auto& type : m_classes) {
        if (equalsIgnoreCase(type->name(), name))
            return *type;
    }
    throw std::logic_error("Script class not registered: " + std::string(name));
}

bool Library::hasUnit(std::string_view name) const {
    return m_units.contains(name);
}

} // namespace kelrin::script

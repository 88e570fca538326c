/*
 * Turns a parsed form text into live script objects. The constructor collects the distinct object
 * names. make runs a Making, which creates the form and each object through its class's Create,
 * records it by name, applies its properties along dotted paths, and holds back object references
 * and ItemIndex until every object exists. Problems go to the host's error display with the file
 * and line; the offending object or property is left out without stopping the rest. made later
 * runs the form's OnCreate procedure.
 */
#include "scripting/LoadedForm.h"

#include "base/AsciiCase.h"
#include "scripting/ScriptControl.h"
#include "scripting/ScriptHost.h"
#include "scripting/TScriptMod.h"
#include "scripting/Toolkit.h"
#include "scripting/engine/StringsObject.h"

#include <algorithm>

namespace kelrin {

namespace {

using script::Member;
using script::ScriptObject;
using script::Type;
using script::Value;

// A value for a property, or why the form text's value does not fit it.
struct Converted {
    // An empty problem means the value is ready to set.
    Value value;
    std::string problem;
};

// Builds the problem text: an Integer 5 where a string is wanted gives "A string expected, not 5".
// Sets, lists, binary data and items all read as "a list".
Converted wrong(const FormValue& value, std::string_view expected) {
    std::string written;
    switch (value.kind) {
    case FormValue::Kind::Integer:
        written = std::to_string(value.integer);
        break;
    case FormValue::Kind::String:
        written = "'" + value.text + "'";
        break;
    case FormValue::Kind::Name:
        written = value.text;
        break;
    case FormValue::Kind::Real:
        written = "a real number";
        break;
    default:
        written = "a list";
        break;
    }
    return {Value(), std::string(expected) + " expected, not " + written};
}

// "Font.Color" gives Font and Color, a name without dots gives one part, and "a..b" gives an empty
// middle part.
std::vector<std::string> split(const std::string& dotted) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t dot; (dot = dotted.find('.', start)) != std::string::npos; start = dot + 1)
        parts.push_back(dotted.substr(start, dot - start));
    parts.push_back(dotted.substr(start));
    return parts;
}

// Only a writable property without index parameters can take a form text value.
const Member* settable(const ScriptObject& object, std::string_view name) {
    const Member* member = object.scriptClass().find(name);
    if (!member || member->kind != Member::Kind::Property || !member->set ||
        !member->params.empty())
        return nullptr;
    return member;
}

} // namespace

// One making of the form: the engine, the unit's procedures, the objects made so far and the
// properties that wait for all of them.
class LoadedForm::Making {
public:
    // m_call is built over m_noArgs, which is declared before it and so exists first; m_call
    // serves every getter and setter call of the making.
    Making(LoadedForm& form, script::Engine& engine, const FindProcedure& procedure)
        : m_form(form)
        , m_engine(engine)
        , m_procedure(procedure)
        , m_call(engine, m_noArgs, {}) {}

    // The form becomes the owner passed to each child's Create. Deferred properties run only after
    // every child is made, so a reference may name an object written later in the text.
    Value makeForm(const FormObject& object) {
        const Value made = newControl(m_call, GadgetKind::Form, nullptr);
        auto* form = static_cast<ScriptControl*>(made.object());
        form->SetName(object.name);
        record(object, made);
        m_owner = made;
        applyAll(object, *form, true);
        makeChildren(object, form);
        for (const Deferred& deferred : m_deferred)
            set(*deferred.target, *deferred.member, *deferred.property, deferred.owner);
        return made;
    }

private:
    void makeChildren(const FormObject& object, ScriptControl* parent) {
        for (const FormObject& child : object.children)
            makeObject(child, parent);
    }

    // Through its class's Create, as a script makes one.
    void makeObject(const FormObject& object, ScriptControl* parent) {
        // A class without a class method Create is reported, and the object is left out together
        // with everything inside it.
        const script::ClassInfo* type = m_engine.library().findClass(object.className);
        const script::HostFunction* create = type ? type->findClassMethod("Create") : nullptr;
        if (!create) {
            m_form.error(object.line,
                         "Unknown class " + object.className + ": " + object.name + " left out");
            return;
        }
        Value made;
        try {
            std::vector<Value> args;
            // A Create that takes parameters gets the form as its only argument.
            if (!create->params.empty())
                args.push_back(m_owner);
            script::HostCall call(m_engine, args, {});
            made = create->call(call);
        } catch (const script::RuntimeError& error) {
            m_form.error(object.line, object.name + ": " + error.message());
            return;
        }
        // An object that Create gave back empty is skipped with its children, without a message.
        if (!made.object())
            return;
        auto* control = dynamic_cast<ScriptControl*>(made.object());
        // Only controls take a name and a parent; the children of a non-control component go to
        // the nearest control above it.
        if (control) {
            control->SetName(object.name);
            if (parent)
                control->SetParent(parent);
        }
        record(object, made);
        applyAll(object, *made.object(), false);
        makeChildren(object, control ? control : parent);
    }

    void record(const FormObject& object, const Value& made) {
        // Unnamed objects are not recorded. A duplicate name, compared ignoring case, is reported
        // and the first object keeps it, though the second is still made and set up.
        if (object.name.empty())
            return;
        for (const Made& earlier : m_form.m_made) {
            if (equalsIgnoreCase(earlier.name, object.name)) {
                m_form.error(object.line, "Duplicate name " + object.name);
                return;
            }
        }
        m_form.m_made.push_back({object.name, made});
    }

    void applyAll(const FormObject& object, ScriptObject& target, bool form) {
        for (const FormProperty& property : object.properties) {
            // Only the form's own OnCreate is kept for made instead of being set, and it must name
            // a procedure taking the sender or nothing.
            if (form && equalsIgnoreCase(property.name, "OnCreate")) {
                const Converted handler = convert(Type::Routine, property.value);
                if (handler.problem.empty())
                    m_form.m_onCreate = handler.value;
                else
                    m_form.error(property.line, object.name + ".OnCreate: " + handler.problem);
                continue;
            }
            apply(target, property, object.name);
        }
    }

    // "Font.Color" sets Color of what Font gives; "Items.Strings" fills a list. A part the
    // class does not have passes the property over.
    void apply(ScriptObject& target, const FormProperty& property, const std::string& owner) {
        const std::vector<std::string> parts = split(property.name);
        Value holder = Value::fromObject(&target);
        // Each part but the last must be a readable property without parameters that gives an
        // object. Any other case, or a getter that fails, drops the property without a message.
        for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
            const Member* member = holder.object()->scriptClass().find(parts[i]);
            if (!member || member->kind != Member::Kind::Property || !member->get ||
                !member->params.empty())
                return;
            try {
                holder = member->get(m_call, *holder.object());
            } catch (const script::RuntimeError&) {
                return;
            }
            if (!holder.object())
                return;
        }
        ScriptObject& object = *holder.object();
        // Items.Strings and the like fill the list at once instead of setting a property.
        if (auto* strings = dynamic_cast<script::StringsObject*>(&object);
            strings && equalsIgnoreCase(parts.back(), "Strings"))
            return fill(*strings, property, owner);
        const Member* member = settable(object, parts.back());
        if (!member)
            return;
        // Object references wait for all objects to exist, and ItemIndex waits until every list
        // has been filled. The Ref keeps the target alive, and the property pointer points into
        // m_text, which the LoadedForm keeps.
        if (member->type == Type::Object || equalsIgnoreCase(member->name, "ItemIndex")) {
            m_deferred.push_back({script::Ref<ScriptObject>(&object), member, &property, owner});
            return;
        }
        set(object, *member, property, owner);
    }

    void set(ScriptObject& object, const Member& member, const FormProperty& property,
             const std::string& owner) {
        // Messages read "Owner.Property: problem": a string written for an Integer property Width
        // of Button1 gives "Button1.Width: A number expected, not 'x'".
        const Converted converted = convert(member.type, property.value, member.handlerParams);
        const std::string place = owner + "." + property.name + ": ";
        if (!converted.problem.empty())
            return m_form.error(property.line, place + converted.problem);
        try {
            member.set(m_call, object, converted.value);
        } catch (const script::RuntimeError& error) {
            m_form.error(property.line, place + error.message());
        }
    }

    void fill(script::StringsObject& strings, const FormProperty& property,
              const std::string& owner) {
        // The whole list must be strings. One non-string item reports the error and leaves the
        // lines unchanged; otherwise assign replaces them all.
        if (property.value.kind != FormValue::Kind::List)
            return m_form.error(property.line,
                                owner + "." + property.name + ": a list of strings expected");
        std::vector<std::string> lines;
        for (const FormValue& item : property.value.items) {
            if (item.kind != FormValue::Kind::String)
                return m_form.error(property.line, owner + "." + property.name + ": " +
                                                       wrong(item, "A string").problem);
            lines.push_back(item.text);
        }
        strings.assign(lines);
    }

    Converted convert(Type type, const FormValue& value, std::size_t handlerParams = 1) const {
        switch (type) {
        case Type::Routine:
            return procedure(value, handlerParams);
        case Type::Object:
            return object(value);
        case Type::Boolean:
            // Booleans accept only the names True and False, in any case.
            if (value.kind == FormValue::Kind::Name &&
                (equalsIgnoreCase(value.text, "True") || equalsIgnoreCase(value.text, "False")))
                return {Value::fromBool(equalsIgnoreCase(value.text, "True")), {}};
            return wrong(value, "True or False");
        case Type::Integer:
        case Type::Int64:
            return whole(value, type);
        case Type::Double:
        // Double and DateTime also accept a whole number, converted to double.
        case Type::DateTime:
            if (value.kind == FormValue::Kind::Real)
                return {Value::fromDouble(value.real), {}};
            if (value.kind == FormValue::Kind::Integer)
                return {Value::fromDouble(static_cast<double>(value.integer)), {}};
            return wrong(value, "A number");
        case Type::String:
            if (value.kind == FormValue::Kind::String)
                return {Value::fromString(value.text), {}};
            return wrong(value, "A string");
        // A Variant takes a string, a real, or True/False as they are, and anything else as a
        // 32-bit whole number.
        case Type::Variant:
            break;
        }
        if (value.kind == FormValue::Kind::String)
            return {Value::fromString(value.text), {}};
        if (value.kind == FormValue::Kind::Real)
            return {Value::fromDouble(value.real), {}};
        if (value.kind == FormValue::Kind::Name &&
            (equalsIgnoreCase(value.text, "True") || equalsIgnoreCase(value.text, "False")))
            return {Value::fromBool(equalsIgnoreCase(value.text, "True")), {}};
        return whole(value, Type::Integer);
    }

    // A number, a constant of the library (clRed, alClient), or a set of constants, whose
    // values are bits.
    Converted whole(const FormValue& value, Type type) const {
        std::int64_t number = 0;
        if (value.kind == FormValue::Kind::Integer) {
            number = value.integer;
        } else if (value.kind == FormValue::Kind::Name) {
            const std::optional<std::int64_t> constant = constantOf(value.text);
            if (!constant)
                return wrong(value, "A number");
            number = *constant;
        } else if (value.kind == FormValue::Kind::Set) {
            // Set items are OR'ed as 64-bit values, so constants 1 and 4 give 5. One item that is
            // not a number fails the whole set.
            for (const FormValue& item : value.items) {
                const Converted bit = whole(item, Type::Int64);
                if (!bit.problem.empty())
                    return bit;
                number |= bit.value.whole();
            }
        } else {
            return wrong(value, "A number");
        }
        // Int64 keeps all 64 bits; for Integer, $80000005, read as 2147483653, ends as
        // -2147483643.
        if (type == Type::Int64)
            return {Value::fromInt64(number), {}};
        // Colours such as $80000005 are written unsigned: 32 bits are kept, as Pascal's are.
        return {Value::fromInt(static_cast<std::int32_t>(static_cast<std::uint32_t>(number))), {}};
    }

    std::optional<std::int64_t> constantOf(const std::string& name) const {
        // Only library constants whose value is whole count as numbers; anything else makes the
        // caller report "A number expected".
        const script::Library::Entry* entry = m_engine.library().find(name);
        if (!entry || entry->kind != script::Library::Entry::Kind::Constant ||
            !entry->constant.isWhole())
            return std::nullopt;
        return entry->constant.whole();
    }

    // An event: a procedure of the unit taking what the event gives (the sender first) or
    // less.
    Converted procedure(const FormValue& value, std::size_t handlerParams) const {
        if (value.kind != FormValue::Kind::Name)
            return wrong(value, "A procedure");
        const script::Routine* routine = m_procedure(value.text);
        if (!routine)
            return {Value(), "The unit has no procedure " + value.text};
        // A procedure may take fewer parameters than the event gives, but not more. With one
        // given, a two-parameter procedure yields "X takes 2 parameters; the event gives it the
        // sender or nothing".
        const std::size_t count = m_engine.paramCount(*routine);
        if (count > handlerParams)
            return {Value(),
                    value.text + " takes " + std::to_string(count) +
                        " parameters; the event gives it " +
                        (handlerParams == 1 ? std::string("the sender or nothing")
                                            : std::to_string(handlerParams) + " or fewer")};
        return {Value::fromRoutine(routine), {}};
    }

    Converted object(const FormValue& value) const {
        if (value.kind != FormValue::Kind::Name)
            return wrong(value, "An object of the form");
        // Names match ignoring case, among the objects recorded so far; deferred properties run
        // last, so by then the list holds every object.
        for (const Made& made : m_form.m_made) {
            if (equalsIgnoreCase(made.name, value.text))
                return {made.value, {}};
        }
        return {Value(), "The form has no object " + value.text};
    }

    LoadedForm& m_form;
    script::Engine& m_engine;
    const FindProcedure& m_procedure;
    std::vector<Value> m_noArgs;
    script::HostCall m_call;
    Value m_owner;
    std::vector<Deferred> m_deferred;
};

LoadedForm::LoadedForm(TScriptMod& module, std::string file, FormText text)
    : m_module(module)
    , m_file(std::move(file))
    , m_text(std::move(text)) {
    // This dereferences the form, so the text must hold one.
    collectNames(*m_text.form);
}

void LoadedForm::collectNames(const FormObject& object) {
    // Names are gathered depth first in text order, skipping unnamed objects and any later name
    // equal, ignoring case, to an earlier one.
    const bool named = !object.name.empty() &&
                       std::none_of(m_names.begin(), m_names.end(), [&](const std::string& name) {
                           return equalsIgnoreCase(name, object.name);
                       });
    if (named)
        m_names.push_back(object.name);
    for (const FormObject& child : object.children)
        collectNames(child);
}

std::vector<Value> LoadedForm::make(script::Engine& engine, const FindProcedure& procedure) {
    // Results of an earlier make are cleared, so make can run again with a fresh Making.
    m_made.clear();
    m_onCreate = {};
    m_form = Making(*this, engine, procedure).makeForm(*m_text.form);
    if (m_text.leftOut > 0)
        error(0, "More than " + std::to_string(m_text.objects) +
                     " objects: " + std::to_string(m_text.leftOut) + " left out");
    std::vector<Value> values;
    // One value per collected name, in the same order. A name whose object was not made, such as
    // one of an unknown class, gets an empty value.
    for (const std::string& name : m_names) {
        Value value;
        for (const Made& made : m_made) {
            if (equalsIgnoreCase(made.name, name))
                value = made.value;
        }
        values.push_back(std::move(value));
    }
    return values;
}

// OnCreate runs as the unit starts, before its initialization and Main.
void LoadedForm::made(script::Engine& engine) {
    // Nothing runs unless the form text gave OnCreate a procedure.
    if (m_onCreate.kind() != script::ValueKind::Routine)
        return;
    const script::Routine& routine = *m_onCreate.routine();
    std::vector<Value> args;
    // A one-parameter procedure gets the form as sender; one with no parameters gets no arguments.
    if (engine.paramCount(routine) == 1)
        args.push_back(m_form);
    const script::CallResult result = engine.call(routine, std::move(args));
    // A cancelled call is not an error to show, and without a host failures are dropped.
    if (!result.ok() && result.outcome != script::CallResult::Outcome::Cancelled)
        if (ScriptHost* host = m_module.Host())
            host->ShowError(result.error.text());
}

void LoadedForm::error(int line, const std::string& message) const {
    if (ScriptHost* host = m_module.Host())
        host->ShowError(m_file + (line > 0 ? "(" + std::to_string(line) + ")" : "") + ": " +
                        message);
}

} // namespace kelrin

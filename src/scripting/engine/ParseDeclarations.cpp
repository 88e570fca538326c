/*
 * Parses the declaration parts of a unit: const, var and type sections, form classes, routine
 * headings and bodies, and the statement parts that run as routines. Each declaration lands in one
 * of three stores. A global becomes a new slot appended to the runtime's globals and globalTypes.
 * A local becomes a slot of the current Routine through addLocal. A name goes into the unit's or
 * the scope's symbol table through declare. m_scope is set only while a routine body or statement
 * part is parsed, and it decides whether a var or const belongs to a routine or to the globals.
 */
#include "base/AsciiCase.h"
#include "scripting/engine/Parser.h"

#include <array>

namespace kelrin::script {

namespace {

// Maps a type name a script may write to the engine type that stores it. Several names share one
// type, so Byte and Cardinal are both held as a 32-bit Integer.
struct BuiltinType {
    std::string_view name;
    Type type;
};

// parseType searches this table in order, matching case-insensitively, after the unit's own type
// names; the array size must equal the entry count, 31.
constexpr std::array<BuiltinType, 31> kBuiltinTypes = {{
    {"Integer", Type::Integer},      {"LongInt", Type::Integer},      {"SmallInt", Type::Integer},
    {"ShortInt", Type::Integer},     {"Byte", Type::Integer},         {"Word", Type::Integer},
    {"Cardinal", Type::Integer},     {"LongWord", Type::Integer},     {"DWord", Type::Integer},
    {"Int64", Type::Int64},          {"String", Type::String},        {"AnsiString", Type::String},
    {"WideString", Type::String},    {"UnicodeString", Type::String}, {"ShortString", Type::String},
    {"Char", Type::String},          {"AnsiChar", Type::String},      {"WideChar", Type::String},
    {"PChar", Type::String},         {"Boolean", Type::Boolean},      {"LongBool", Type::Boolean},
    {"Real", Type::Double},          {"Double", Type::Double},        {"Extended", Type::Double},
    {"Single", Type::Double},        {"Currency", Type::Double},      {"TDateTime", Type::DateTime},
    {"TDate", Type::DateTime},       {"TTime", Type::DateTime},       {"Variant", Type::Variant},
    {"TNotifyEvent", Type::Routine},
}};

// Calling-convention and binding words that may follow a routine heading. They are read and
// dropped, except that forward makes the heading a declaration only. Matching ignores case.
bool isDirective(std::string_view word) {
    for (std::string_view directive :
         {"forward", "overload", "stdcall", "register", "cdecl", "pascal", "safecall", "virtual",
          "override", "dynamic", "reintroduce"}) {
        if (equalsIgnoreCase(word, directive))
            return true;
    }
    return false;
}

} // namespace

// Each entry is a name, an optional ': type', '=' and an expression that must fold to a ConstExpr,
// so '2 * 3' is taken but a variable or a call is not. Without a type the name becomes a
// compile-time constant symbol, in the scope's locals or the unit's symbols. With a type it
// becomes a variable.
void Parser::parseConstSection() {
    accept(Tok::Const);
    while (is(Tok::Identifier)) {
        const Position at = tok().at;
        const std::string name = identifier();
        std::optional<TypeRef> typed;
        if (accept(Tok::Colon))
            typed = parseType();
        expect(Tok::Equal, "=");
        const Position valueAt = tok().at;
        ExprPtr value = parseExpression();
        auto* constant = dynamic_cast<ConstExpr*>(value.get());
        if (!constant)
            fail("Constant expression expected", valueAt);
        expect(Tok::Semicolon, ";");
        if (typed) {
            // A typed constant is a variable that starts with the value.
            Value start;
            try {
                // The constant is converted to the declared type at parse time, so a value that
                // does not convert is reported as a compile error at the value's position.
                start = convert(constant->value, typed->type);
            } catch (const RuntimeError& error) {
                fail(error.message(), valueAt);
            }
            // Inside a routine the variable gets a new local slot, and its start value overwrites
            // the default that addLocal put there. At unit level it gets the next global slot, as
            // declareGlobal does.
            if (m_scope) {
                m_scope->routine->initial[addLocal(name, typed->type, at)] = std::move(start);
            } else {
                const auto slot = static_cast<std::uint32_t>(m_context.rt.globals().size());
                m_context.rt.globals().push_back(std::move(start));
                m_context.rt.globalTypes().push_back(typed->type);
                declare(m_unit->symbols, name, Symbol::global(typed->type, slot), at);
            }
            continue;
        }
        declare(m_scope ? m_scope->locals : m_unit->symbols, name,
                Symbol::ofConstant(constant->value), at);
    }
}

// Reads groups such as 'a, b: T;'. Every name in a group shares the type and the start value,
// which is the type's default unless '= constant' follows. An initializer is allowed only when the
// group has one name, so 'a, b: Integer = 0' fails with the constant-expected error.
void Parser::parseVarSection() {
    accept(Tok::Var);
    while (is(Tok::Identifier)) {
        std::vector<std::pair<std::string, Position>> names;
        do {
            const Position at = tok().at;
            names.emplace_back(identifier(), at);
        } while (accept(Tok::Comma));
        expect(Tok::Colon, ":");
        const TypeRef type = parseType();
        Value start = defaultOf(type.type);
        if (accept(Tok::Equal)) {
            const Position valueAt = tok().at;
            ExprPtr value = parseExpression();
            auto* constant = dynamic_cast<ConstExpr*>(value.get());
            if (!constant || names.size() != 1)
                fail("Constant expression expected", valueAt);
            try {
                start = convert(constant->value, type.type);
            } catch (const RuntimeError& error) {
                fail(error.message(), valueAt);
            }
        }
        expect(Tok::Semicolon, ";");
        // Each name gets its own slot, and the start value is copied into each.
        for (const auto& [name, at] : names) {
            if (m_scope)
                m_scope->routine->initial[addLocal(name, type.type, at)] = start;
            else
                declareGlobal(name, type.type, start, at);
        }
    }
}

// The slot number is the length of globals before the push. Because globals and globalTypes always
// grow together, index N of each describes the same variable.
void Parser::declareGlobal(const std::string& name, Type type, Value start, Position at) {
    const auto slot = static_cast<std::uint32_t>(m_context.rt.globals().size());
    m_context.rt.globals().push_back(std::move(start));
    m_context.rt.globalTypes().push_back(type);
    declare(m_unit->symbols, name, Symbol::global(type, slot), at);
}

// Reads 'Name = type;' entries. An alias is stored in m_types and used by later parseType calls.
// The words class and record arrive as identifiers, not keywords, so they are recognised by their
// text.
void Parser::parseTypeSection() {
    accept(Tok::Type);
    while (is(Tok::Identifier)) {
        const std::string name = identifier();
        expect(Tok::Equal, "=");
        // A class is parsed only at unit level. Inside a routine it falls through to the next test
        // and is rejected, as any record is.
        if (is(Tok::Identifier) && equalsIgnoreCase(tok().text, "class") && !m_scope) {
            parseClass(name);
            continue;
        }
        if (is(Tok::Identifier) &&
            (equalsIgnoreCase(tok().text, "class") || equalsIgnoreCase(tok().text, "record")))
            fail("Declaring a " + toLowerAscii(tok().text) + " is not supported", tok().at);
        m_types[name] = parseType();
        expect(Tok::Semicolon, ";");
    }
}

// "class(TForm) fields and method headings end;": the class of a form of the unit's form
// text. Its Self is a hidden variable the form fills.
void Parser::parseClass(const std::string& name) {
    // The base must be a class the host library knows. The redeclaration check covers both type
    // aliases and form classes.
    const Position at = tok().at;
    accept(Tok::Identifier);
    if (!accept(Tok::LParen))
        fail("A declared class names the class of its form: class(TForm)", at);
    const Position baseAt = tok().at;
    const std::string baseName = identifier();
    expect(Tok::RParen, ")");
    FormClass type;
    type.name = name;
    type.at = at;
    type.base = m_context.library.findClass(baseName);
    if (!type.base)
        fail("Unknown class '" + baseName + "'", baseAt);
    if (m_types.contains(name) || m_formClasses.contains(name))
        fail("Identifier redeclared: '" + name + "'", at);
    // Self gets a hidden global slot holding an empty Value typed Object. The class name maps in
    // m_types to an Object of the base class, so a variable declared with the form class's type is
    // handled as that base.
    type.selfSlot = static_cast<std::uint32_t>(m_context.rt.globals().size());
    m_context.rt.globals().emplace_back();
    m_context.rt.globalTypes().push_back(Type::Object);
    m_types[name] = {Type::Object, type.base};
    // Members are filled into the entry stored in m_formClasses, not into the moved-from local.
    parseFields(m_formClasses.emplace(name, std::move(type)).first->second);
    expect(Tok::Semicolon, ";");
}

// Reads the class body up to end. A field is not stored per form: each field name becomes a global
// slot of its own, holding the type's default, and is marked as a member so parseName finds it as
// a unit symbol rather than in the base class. Method headings are also marked as members and
// parsed as forward routines.
void Parser::parseFields(FormClass& type) {
    while (!accept(Tok::EndKw)) {
        if (is(Tok::Procedure) || is(Tok::Function)) {
            const bool isFunction = is(Tok::Function);
            accept(tok().kind);
            // The member name comes from the current token before parseRoutine consumes it, so the
            // heading's first token must be the name.
            type.members[tok().text] = true;
            parseRoutine(isFunction, true);
            continue;
        }
        const Position at = tok().at;
        const std::string word = identifier();
        // Visibility words are skipped and change nothing.
        if (equalsIgnoreCase(word, "private") || equalsIgnoreCase(word, "protected") ||
            equalsIgnoreCase(word, "public") || equalsIgnoreCase(word, "published"))
            continue;
        if (equalsIgnoreCase(word, "constructor") || equalsIgnoreCase(word, "destructor") ||
            equalsIgnoreCase(word, "property") || equalsIgnoreCase(word, "class"))
            fail("A declared class has fields and procedures only, not a " + toLowerAscii(word),
                 at);
        std::vector<std::pair<std::string, Position>> names{{word, at}};
        while (accept(Tok::Comma)) {
            const Position nameAt = tok().at;
            names.emplace_back(identifier(), nameAt);
        }
        expect(Tok::Colon, ":");
        const TypeRef fieldType = parseType();
        expect(Tok::Semicolon, ";");
        for (const auto& [name, nameAt] : names) {
            declareGlobal(name, fieldType.type, defaultOf(fieldType.type), nameAt);
            type.members[name] = true;
        }
    }
}

// A class the unit declares hides one of the library of that name.
const ClassInfo* Parser::classNamed(std::string_view name) const {
    if (auto declared = m_formClasses.find(name); declared != m_formClasses.end())
        return declared->second.base;
    return m_context.library.findClass(name);
}

// Names resolve in this order: the unit's declared types, then the built-in names, then library
// classes and type names. Anything else is a compile error. 'string[N]' reads and ignores the
// bound, so string[20] is a plain String.
TypeRef Parser::parseType() {
    if (is(Tok::Array))
        fail("Arrays are not supported", tok().at);
    const Position at = tok().at;
    const std::string name = identifier();
    if (equalsIgnoreCase(name, "string") && accept(Tok::LBracket)) {
        expect(Tok::Integer, "number");
        expect(Tok::RBracket, "]");
    }
    if (auto alias = m_types.find(name); alias != m_types.end())
        return alias->second;
    for (const BuiltinType& builtin : kBuiltinTypes) {
        if (equalsIgnoreCase(name, builtin.name))
            return {builtin.type};
    }
    if (const Library::Entry* entry = m_context.library.find(name)) {
        if (entry->kind == Library::Entry::Kind::Class)
            return {Type::Object, entry->type};
        if (entry->kind == Library::Entry::Kind::TypeName)
            return {entry->valueType};
    }
    fail("Unknown type '" + name + "'", at);
}

// Groups are separated by ';' and names within a group by ','. var makes a group by-reference, and
// so does out when another identifier follows it, so 'out: Integer' is a parameter named out.
// const is accepted and passes by value. A group without ': type' gets a default TypeRef, and
// default values are rejected.
std::vector<std::pair<std::string, Param>> Parser::parseParams() {
    std::vector<std::pair<std::string, Param>> params;
    expect(Tok::LParen, "(");
    if (accept(Tok::RParen))
        return params;
    do {
        bool reference = accept(Tok::Var);
        if (!reference && !accept(Tok::Const) && is(Tok::Identifier) &&
            equalsIgnoreCase(tok().text, "out") && peek().kind == Tok::Identifier) {
            accept(Tok::Identifier);
            reference = true;
        }
        std::vector<std::string> names;
        do {
            names.push_back(identifier());
        } while (accept(Tok::Comma));
        const TypeRef type = accept(Tok::Colon) ? parseType() : TypeRef{};
        if (is(Tok::Equal))
            fail("Default parameter values are not supported", tok().at);
        for (std::string& name : names)
            params.emplace_back(std::move(name), Param{type.type, reference});
    } while (accept(Tok::Semicolon));
    expect(Tok::RParen, ")");
    return params;
}

// A routine's heading, then (unless it is only declared here) its declarations and body.
// A routine declared in the interface or as forward keeps its slots when its body comes.
void Parser::parseRoutine(bool isFunction, bool headerOnly) {
    // m_scope is set only while a body is parsed, so any heading met then is nested.
    if (m_scope)
        fail("Nested routines are not supported", tok().at);
    Position at = tok().at;
    std::string name = identifier();
    const FormClass* self = nullptr;
    // 'TForm1.Click' names a method body. The class must be a form class of this unit, and the
    // name must be one of its members. A routine of that name must already be in the unit's
    // symbols from the heading in the class. A qualified name inside a class body (headerOnly) is
    // rejected.
    if (is(Tok::Dot)) {
        auto type = m_formClasses.find(name);
        if (type == m_formClasses.end() || headerOnly)
            fail("Class '" + name + "' is not declared in this unit", at);
        accept(Tok::Dot);
        at = tok().at;
        name = identifier();
        if (!type->second.members.contains(name) || !m_unit->symbols.contains(name) ||
            m_unit->symbols.at(name).kind != Symbol::Kind::Routine)
            fail("Method '" + name + "' is not declared in " + type->first, at);
        // Kept for the body's scope so that parseName can resolve Self and the base class's
        // members.
        self = &type->second;
    }
    const bool hasParams = is(Tok::LParen);
    std::vector<std::pair<std::string, Param>> params;
    if (hasParams)
        params = parseParams();
    TypeRef result;
    if (isFunction) {
        expect(Tok::Colon, ":");
        result = parseType();
    }
    expect(Tok::Semicolon, ";");
    // A heading inside a class body is always a forward declaration.
    bool forward = headerOnly;
    while (is(Tok::Identifier) && isDirective(tok().text)) {
        forward = forward || equalsIgnoreCase(tok().text, "forward");
        accept(Tok::Identifier);
        expect(Tok::Semicolon, ";");
    }

    Routine* routine = nullptr;
    // An existing name must be a routine with no body yet, and this heading must itself have a
    // body. So two forward headings, or a second body, count as a redeclaration. Only the
    // parameter count is compared, and only when the heading repeats its list. The earlier
    // declaration's parameters, result and slots are kept, and the new ones are dropped.
    if (auto found = m_unit->symbols.find(name); found != m_unit->symbols.end()) {
        const Symbol& symbol = found->second;
        if (symbol.kind != Symbol::Kind::Routine || symbol.routine->defined || forward)
            fail("Identifier redeclared: '" + name + "'", at);
        routine = symbol.routine;
        if (hasParams && params.size() != routine->params.size())
            fail("Declaration of '" + name + "' differs from its earlier declaration", at);
    } else {
        // Slots run parameters first, then the result, then locals from addLocal. For 'function
        // F(a, b: Integer): String', a and b take 0 and 1, the result takes 2, and the first local
        // takes 3. Parameter slots start as empty Values.
        auto made = std::make_unique<Routine>();
        routine = made.get();
        routine->name = name;
        routine->isFunction = isFunction;
        routine->result = result.type;
        routine->at = at;
        for (const auto& [paramName, param] : params) {
            routine->params.push_back(param);
            routine->paramNames.push_back(paramName);
            routine->slotTypes.push_back(param.type);
            routine->initial.emplace_back();
        }
        if (isFunction) {
            routine->resultSlot = static_cast<int>(routine->slotTypes.size());
            routine->slotTypes.push_back(result.type);
            routine->initial.push_back(defaultOf(result.type));
        }
        // The context's list owns the routine. Symbols and scopes hold raw pointers to it.
        m_context.routines.push_back(std::move(made));
        declare(m_unit->symbols, name, Symbol::ofRoutine(routine), at);
    }
    if (forward)
        return;

    Scope scope;
    scope.routine = routine;
    scope.self = self;
    // Parameters are declared as locals of the body's scope, under the names from the first
    // declaration and with its by-reference flags.
    for (std::uint32_t slot = 0; slot < routine->params.size(); ++slot) {
        const Param& param = routine->params[slot];
        declare(scope.locals, routine->paramNames[slot],
                Symbol::local(param.type, slot, param.byRef), at);
    }
    // m_scope points to this stack Scope only until the body ends.
    m_scope = &scope;
    parseLocalDeclarations();
    routine->body = parseBlock();
    expect(Tok::Semicolon, ";");
    // defined is set only after the body parses, so any later heading of this name is a
    // redeclaration.
    routine->defined = true;
    m_scope = nullptr;
}

// Local var, const and type sections may come in any order and may repeat, until some other token
// appears.
void Parser::parseLocalDeclarations() {
    for (;;) {
        if (is(Tok::Var))
            parseVarSection();
        else if (is(Tok::Const))
            parseConstSection();
        else if (is(Tok::Type))
            parseTypeSection();
        else if (is(Tok::Procedure) || is(Tok::Function))
            fail("Nested routines are not supported", tok().at);
        else
            return;
    }
}

// Appends a slot to the current routine with the type's default start value and declares the name
// in the scope. A caller such as a typed constant may replace that start value through the
// returned index. m_scope must be set.
std::uint32_t Parser::addLocal(const std::string& name, Type type, Position at) {
    Routine& routine = *m_scope->routine;
    const auto slot = static_cast<std::uint32_t>(routine.slotTypes.size());
    routine.slotTypes.push_back(type);
    routine.initial.push_back(defaultOf(type));
    declare(m_scope->locals, name, Symbol::local(type, slot), at);
    return slot;
}

// The statements of initialization, finalization or a program's block, run as a routine
// of their own.
std::unique_ptr<Routine> Parser::parseStatementPart(std::string name, Tok first) {
    // The routine has no parameters, result or local symbols, and it is added neither to the
    // context's list nor to any symbol table; the caller owns it. The finalization or end that
    // stops it is left unread for the caller.
    auto routine = std::make_unique<Routine>();
    routine->name = std::move(name);
    routine->at = tok().at;
    accept(first);
    Scope scope;
    scope.routine = routine.get();
    m_scope = &scope;
    if (first == Tok::Initialization)
        routine->body = parseStatementsUntil({Tok::Finalization, Tok::EndKw});
    else
        routine->body = parseStatementsUntil({Tok::EndKw});
    routine->defined = true;
    m_scope = nullptr;
    return routine;
}

} // namespace kelrin::script

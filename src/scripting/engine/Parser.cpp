/*
 * Drives the parsing of one unit or program. The constructor lexes the whole source up front into
 * tokens and directives. parseUnit then reads the header and loops over sections, handing each to
 * the declaration and statement parsers. At 'end.', resolveDeferred settles names used before
 * their declaration and checks forward declarations and form classes. Token access goes through
 * tok, peek, accept and expect, which never move past the last token; directives are taken as the
 * cursor passes them, so a form directive declares the form's objects before the code after it is
 * parsed.
 */
#include "scripting/engine/Parser.h"

#include "base/AsciiCase.h"

namespace kelrin::script {

Parser::Parser(ParseContext& context, std::string_view source, std::uint16_t unitIndex)
    : m_context(context)
    , m_unitIndex(unitIndex) {
    Lexer lexer(source, unitIndex);
    m_tokens = lexer.tokens();
    m_directives = lexer.directives();
}

const Token& Parser::peek(std::size_t ahead) const {
    // Clamped to the last token, so looking past the end returns the final token instead of
    // reading out of bounds.
    return m_tokens[std::min(m_pos + ahead, m_tokens.size() - 1)];
}

bool Parser::accept(Tok kind) {
    if (!is(kind))
        return false;
    // The cursor never moves past the last token, so tok stays valid even after the final token
    // has been accepted.
    if (m_pos + 1 < m_tokens.size())
        ++m_pos;
    return true;
}

const Token& Parser::expect(Tok kind, std::string_view what) {
    if (!is(kind))
        expected(what);
    // The reference is taken before advancing, so it names the consumed token; a mismatch has
    // already thrown in expected.
    const Token& token = tok();
    accept(kind);
    return token;
}

std::string Parser::identifier() {
    return expect(Tok::Identifier, "identifier").text;
}

void Parser::fail(const std::string& message, Position at) const {
    throw CompileError(message, at);
}

void Parser::expected(std::string_view what) const {
    // The message names what was wanted and the current token's text, and is reported at that
    // token's position.
    fail("'" + std::string(what) + "' expected but '" + tokenText(tok()) + "' found", tok().at);
}

// unit Name; then sections in any order: interface, implementation, uses, const, var, type,
// routines, initialization and finalization (or a begin block), and "end.". A program has
// its statement block in place of initialization.
std::unique_ptr<Unit> Parser::parseUnit() {
    m_unit = std::make_unique<Unit>();
    m_unit->index = m_unitIndex;
    parseHeader();
    for (;;) {
        // Directives are taken before each section, so a form directive's names exist before the
        // declarations and routines that follow it.
        takeDirectives();
        switch (tok().kind) {
        case Tok::Interface:
            accept(Tok::Interface);
            // m_interface is passed as headerOnly to parseRoutine, so routines met in the
            // interface section are parsed as headers only.
            m_interface = true;
            break;
        case Tok::Implementation:
            accept(Tok::Implementation);
            m_interface = false;
            break;
        case Tok::Uses:
            parseUses();
            break;
        case Tok::Const:
            parseConstSection();
            break;
        case Tok::Var:
            parseVarSection();
            break;
        case Tok::Type:
            parseTypeSection();
            break;
        case Tok::Procedure:
        case Tok::Function: {
            const bool isFunction = is(Tok::Function);
            // The routine keyword is consumed here; whether it was function was read just before.
            accept(tok().kind);
            parseRoutine(isFunction, m_interface);
            break;
        }
        case Tok::Initialization:
            m_unit->initialization = parseStatementPart("initialization", Tok::Initialization);
            break;
        case Tok::Begin:
            // A second begin block, or a begin after an initialization section, is reported as
            // 'end' expected.
            if (m_unit->program || m_unit->initialization)
                expected("end");
            m_unit->program = parseStatementPart("program", Tok::Begin);
            break;
        case Tok::Finalization:
            m_unit->finalization = parseStatementPart("finalization", Tok::Finalization);
            break;
        // 'end.' finishes the unit. Deferred names are resolved only here, when every routine of
        // the unit has been declared.
        case Tok::EndKw:
            accept(Tok::EndKw);
            expect(Tok::Dot, ".");
            resolveDeferred();
            return std::move(m_unit);
        default:
            expected("end");
        }
    }
}

void Parser::parseHeader() {
    if (!is(Tok::Unit) && !is(Tok::Program))
        expected("unit");
    // unit and program headers are read alike; a program is marked only when its begin block is
    // parsed.
    accept(tok().kind);
    m_unit->name = identifier();
    expect(Tok::Semicolon, ";");
}

void Parser::parseUses() {
    accept(Tok::Uses);
    do {
        const Position at = tok().at;
        const std::string name = identifier();
        // Units the library provides are skipped, and only units returned by useUnit are added to
        // uses. continue in a do-while jumps to the condition, so the comma is still consumed.
        if (m_context.library.hasUnit(name))
            continue;
        if (const Unit* used = m_context.useUnit(name, at))
            m_unit->uses.push_back(used);
    } while (accept(Tok::Comma));
    expect(Tok::Semicolon, ";");
}

std::optional<Symbol> Parser::lookup(std::string_view name) const {
    if (m_scope) {
        if (auto found = m_scope->locals.find(name); found != m_scope->locals.end())
            return found->second;
    }
    if (auto found = m_unit->symbols.find(name); found != m_unit->symbols.end())
        return found->second;
    // Locals shadow unit symbols, which shadow used units; used units are searched from last to
    // first, so a later unit in the uses list wins over an earlier one.
    for (auto used = m_unit->uses.rbegin(); used != m_unit->uses.rend(); ++used) {
        if (auto found = (*used)->symbols.find(name); found != (*used)->symbols.end())
            return found->second;
    }
    return std::nullopt;
}

void Parser::declare(SymbolTable& table, const std::string& name, Symbol symbol, Position at) {
    if (!table.emplace(name, std::move(symbol)).second)
        fail("Identifier redeclared: '" + name + "'", at);
}

// Names used before their declaration are routines of this unit declared further down.
void Parser::resolveDeferred() {
    for (DeferredExpr* deferred : m_deferred) {
        auto found = m_unit->symbols.find(deferred->name);
        // Only routines can settle a deferred name; a name that turns out to be a variable or a
        // type is still reported as unknown.
        if (found == m_unit->symbols.end() || found->second.kind != Symbol::Kind::Routine)
            fail("Unknown identifier '" + deferred->name + "'", deferred->at);
        // The stored arguments are moved into the call that callRoutine builds, and the deferred
        // node keeps it as its target.
        deferred->target = callRoutine(*found->second.routine, std::move(deferred->args),
                                       deferred->hadArgs, deferred->statement, deferred->at);
    }
    // Every routine symbol of the unit must have received a body by now.
    for (const auto& [name, symbol] : m_unit->symbols) {
        if (symbol.kind == Symbol::Kind::Routine && !symbol.routine->defined)
            fail("Unsatisfied forward declaration: '" + name + "'", symbol.routine->at);
    }
    for (const auto& [name, type] : m_formClasses) {
        // Each class declared for a form must have been bound to a form text by a form directive.
        if (!type.form)
            fail("Class '" + name + "' has no form: a unit declares a class for the form of " +
                     "its form text ({$R *.dfm})",
                 type.at);
    }
    for (const auto& [create, type] : m_formCreates) {
        // The maker captures the unit pointer and the form index by value, because m_formClasses,
        // which type points into, is destroyed with the parser. The Unit object itself stays where
        // it is when m_unit is moved out.
        create->make = [remake = m_context.remakeForm, unit = m_unit.get(), form = *type->form] {
            return remake(*unit, form);
        };
    }
}

namespace {

// The form text a "{$R file}" directive names: "*.dfm" is the unit's own, any other .dfm
// file a name without a folder; other resources and switches ("{$R+}") name none.
std::optional<std::string> formFile(std::string_view directive, const std::string& unit,
                                    Position at) {
    // The directive is split at its first whitespace; one with none, such as 'R+', names no file.
    const std::size_t space = directive.find_first_of(" \t\r\n");
    if (space == std::string_view::npos)
        return std::nullopt;
    const std::string_view word = directive.substr(0, space);
    if (!equalsIgnoreCase(word, "R") && !equalsIgnoreCase(word, "RESOURCE"))
        return std::nullopt;
    std::string_view rest = directive.substr(space);
    // Trimming removes every byte up to the space character, which includes tabs and line breaks.
    while (!rest.empty() && static_cast<unsigned char>(rest.front()) <= ' ')
        rest.remove_prefix(1);
    while (!rest.empty() && static_cast<unsigned char>(rest.back()) <= ' ')
        rest.remove_suffix(1);
    std::string file(rest);
    // Surrounding single quotes are removed, so 'Main.dfm' and Main.dfm name the same file.
    if (file.size() >= 2 && file.front() == '\'' && file.back() == '\'')
        file = file.substr(1, file.size() - 2);
    if (file.size() < 4 ||
        !equalsIgnoreCase(std::string_view(file).substr(file.size() - 4), ".dfm"))
        return std::nullopt;
    // '*.dfm' names the unit's own form after the unit, e.g. unit Main gives Main.dfm.
    if (file == "*.dfm" || file == "*.DFM")
        return unit + ".dfm";
    // A name with a folder separator, drive colon, wildcard or leading dot is a compile error, so
    // only a bare file name is accepted.
    if (file.find_first_of("/\\:*?") != std::string::npos || file.starts_with("."))
        throw CompileError("Invalid form file name '" + file + "'", at);
    return file;
}

} // namespace

// Directives met before the current token. A form text's objects become variables of the
// unit here, so the routines after it can name them.
void Parser::takeDirectives() {
    // m_nextDirective advances past each directive as it is taken, so none is handled twice; the
    // loop stops at the first directive lying beyond the cursor.
    while (m_nextDirective < m_directives.size() &&
           m_directives[m_nextDirective].beforeToken <= m_pos) {
        const Directive& directive = m_directives[m_nextDirective++];
        if (const std::optional<std::string> file =
                formFile(directive.text, m_unit->name, directive.at))
            useForm(*file, directive.at);
    }
}

void Parser::useForm(const std::string& file, Position at) {
    UnitFormSlots bound;
    bound.form = m_context.useForm(file, at);
    bound.at = at;
    // Each of the form's object names becomes a new Object global, or reuses the slot of an
    // existing global of that name; any other kind of symbol with that name is a redeclaration.
    for (const std::string& name : bound.form->names()) {
        auto found = m_unit->symbols.find(name);
        if (found == m_unit->symbols.end()) {
            // The slot is the globals' size before the append. Example: with 5 globals the new
            // object gets slot 5, and its type is pushed too so both vectors stay the same length.
            const auto slot = static_cast<std::uint32_t>(m_context.rt.globals().size());
            m_context.rt.globals().emplace_back();
            m_context.rt.globalTypes().push_back(Type::Object);
            declare(m_unit->symbols, name, Symbol::global(Type::Object, slot), at);
            bound.slots.push_back(slot);
        } else if (found->second.kind == Symbol::Kind::Global) {
            bound.slots.push_back(found->second.slot);
        } else {
            fail("Identifier redeclared: '" + name + "'", at);
        }
    }
    // If the form's class was declared as a form class, it is linked to this form. Its index is
    // the forms' size before the push below, and the form takes the class's self slot; a class can
    // be bound to only one form.
    if (auto type = m_formClasses.find(bound.form->formClass()); type != m_formClasses.end()) {
        if (type->second.form)
            fail("Class '" + type->first + "' has a form already", at);
        type->second.form = m_unit->forms.size();
        bound.selfSlot = type->second.selfSlot;
    }
    m_unit->forms.push_back(std::move(bound));
}

} // namespace kelrin::script

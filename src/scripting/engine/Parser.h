#pragma once

#include "scripting/engine/Ast.h"
#include "scripting/engine/Lexer.h"
#include "scripting/engine/Unit.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kelrin::script {

// What the parser needs of the engine: the runtime whose globals it declares, the library it
// resolves host names in, where routines are kept, and the units named in uses clauses.
struct ParseContext {
    Runtime& rt;
    const Library& library;
    std::vector<std::unique_ptr<Routine>>& routines;
    std::function<const Unit*(std::string_view name, Position at)> useUnit;
    // The form text of a "{$R file.dfm}"; a CompileError when there is none.
    std::function<std::unique_ptr<UnitForm>(std::string_view file, Position at)> useForm;
    // Makes a unit's form again (TForm1.Create); the form.
    std::function<Value(Unit& unit, std::size_t form)> remakeForm;
};

// A class a unit declares for the form of its form text: TForm1 = class(TForm), its fields
// (the form's objects, variables of the unit) and methods (procedures of the unit that run
// with Self, the form, whose members they name without it).
struct FormClass {
    std::string name;
    const ClassInfo* base = nullptr;
    std::uint32_t selfSlot = 0;
    Position at;
    std::unordered_map<std::string, bool, HashIgnoreCase, EqualIgnoreCase> members;
    std::optional<std::size_t> form; // in the unit's forms
};

// A declared type: a value type, or a host class.
struct TypeRef {
    Type type = Type::Variant;
    const ClassInfo* classInfo = nullptr;
};

// Parses one unit or program into a syntax tree with every name resolved. A name the unit
// declares further down (an event handler after the procedure that assigns it) is resolved
// when the unit ends; a name nobody knows is a compile error at its position.
class Parser {
public:
    Parser(ParseContext& context, std::string_view source, std::uint16_t unitIndex);

    std::unique_ptr<Unit> parseUnit();

private:
    struct Scope {
        Routine* routine = nullptr;
        SymbolTable locals;
        const FormClass* self = nullptr; // a method's class
    };

    // Tokens.
    const Token& tok() const { return m_tokens[m_pos]; }
    const Token& peek(std::size_t ahead = 1) const;
    bool is(Tok kind) const { return tok().kind == kind; }
    bool accept(Tok kind);
    const Token& expect(Tok kind, std::string_view what);
    std::string identifier();
    [[noreturn]] void fail(const std::string& message, Position at) const;
    [[noreturn]] void expected(std::string_view what) const;

    // Declarations (ParseDeclarations.cpp).
    void parseHeader();
    void parseUses();
    void parseConstSection();
    void parseVarSection();
    void parseTypeSection();
    void parseClass(const std::string& name);
    void parseFields(FormClass& type);
    void declareGlobal(const std::string& name, Type type, Value start, Position at);
    const ClassInfo* classNamed(std::string_view name) const;
    TypeRef parseType();
    void parseRoutine(bool isFunction, bool headerOnly);
    std::vector<std::pair<std::string, Param>> parseParams();
    void parseLocalDeclarations();
    std::unique_ptr<Routine> parseStatementPart(std::string name, Tok first);
    void declare(SymbolTable& table, const std::string& name, Symbol symbol, Position at);
    std::uint32_t addLocal(const std::string& name, Type type, Position at);
    void resolveDeferred();
    void takeDirectives();
    void useForm(const std::string& file, Position at);

    // Statements (ParseStatements.cpp).
    StmtPtr parseStatement();
    std::unique_ptr<BlockStmt> parseBlock();
    std::unique_ptr<BlockStmt> parseStatementsUntil(std::initializer_list<Tok> ends);
    StmtPtr parseSimpleStatement();
    StmtPtr parseAssignment(ExprPtr target, Position at);
    StmtPtr parseIf();
    StmtPtr parseWhile();
    StmtPtr parseRepeat();
    StmtPtr parseFor();
    StmtPtr parseCase();
    StmtPtr parseTry();
    void parseHandlers(TryExceptStmt& node);
    StmtPtr parseRaise();
    StmtPtr parseJump(const Token& word);
    StmtPtr parseLoopBody();

    // Expressions (ParseExpressions.cpp).
    ExprPtr parseExpression();
    ExprPtr parseSimple();
    ExprPtr parseTerm();
    ExprPtr parseFactor();
    ExprPtr parsePrimary(bool statement);
    ExprPtr parseDesignator(bool statement);
    ExprPtr parseSelectors(ExprPtr base);
    ExprPtr parseName(const std::string& name, Position at, bool statement);
    ExprPtr parseSelfMember(const std::string& name, Position at);
    ExprPtr parseFormClass(const FormClass& type, Position at);
    ExprPtr parseStringLiteral(const Token& token);
    std::vector<SetElement> parseSetElements();
    Exprs parseArgs();
    ExprPtr binary(Op op, ExprPtr left, ExprPtr right, Position at);
    ExprPtr fold(ExprPtr node);
    ExprPtr callRoutine(Routine& routine, Exprs args, bool hadArgs, bool statement, Position at);
    ExprPtr callHost(const HostFunction& function, Exprs args, Position at);
    void checkArgs(const std::vector<Param>& params, std::size_t required, bool variadic,
                   const Exprs& args, Position at, bool script);
    std::optional<Symbol> lookup(std::string_view name) const;

    ParseContext& m_context;
    std::uint16_t m_unitIndex;
    std::vector<Token> m_tokens;
    std::vector<Directive> m_directives;
    std::size_t m_nextDirective = 0;
    std::size_t m_pos = 0;
    std::unique_ptr<Unit> m_unit;
    Scope* m_scope = nullptr;
    std::unordered_map<std::string, TypeRef, HashIgnoreCase, EqualIgnoreCase> m_types;
    std::vector<DeferredExpr*> m_deferred;
    std::unordered_map<std::string, FormClass, HashIgnoreCase, EqualIgnoreCase> m_formClasses;
    std::vector<std::pair<FormCreateExpr*, const FormClass*>> m_formCreates;
    int m_loops = 0;
    bool m_interface = false;
};

} // namespace kelrin::script

/*
 * Turns the token stream into statement nodes by recursive descent. parseStatement looks at the
 * current token and hands off to one routine per statement kind; each routine consumes its
 * keywords with expect and accept and returns an owned node stamped with the position where it
 * began. Statement lists go through parseStatementsUntil, which treats semicolons as separators
 * and drops empty statements. The member counter m_loops is raised around loop bodies so break and
 * continue are accepted only inside them. A try/except handler variable is a local of the current
 * scope only while its handler body is parsed.
 */
#include "base/AsciiCase.h"
#include "scripting/engine/Parser.h"

#include <algorithm>

namespace kelrin::script {

namespace {

// Allocates a default-constructed node and stamps it with a source position, so each node built
// here records where its construct began.
template <class Node>
std::unique_ptr<Node> made(Position at) {
    auto node = std::make_unique<Node>();
    node->at = at;
    return node;
}

// Only expressions that are or may become calls can stand alone as statements; a DeferredExpr is a
// name resolved when the unit ends, so it is accepted here as a possible routine call.
bool isCall(const Expr& expr) {
    return dynamic_cast<const CallExpr*>(&expr) || dynamic_cast<const HostCallExpr*>(&expr) ||
           dynamic_cast<const ClassMethodExpr*>(&expr) || dynamic_cast<const MemberExpr*>(&expr) ||
           dynamic_cast<const DeferredExpr*>(&expr);
}

} // namespace

// The block's position is reset to the begin keyword, because parseStatementsUntil stamped it with
// the first token after begin.
std::unique_ptr<BlockStmt> Parser::parseBlock() {
    const Position at = tok().at;
    expect(Tok::Begin, "begin");
    auto block = parseStatementsUntil({Tok::EndKw});
    expect(Tok::EndKw, "end");
    block->at = at;
    return block;
}

// Parses statements until one of the end tokens is current, without consuming that token; the
// caller expects it. A semicolon right before an end token is allowed because the statement after
// it parses as an EmptyStmt and is dropped. Example: 'a; ; b end' gives two statements: after 'a'
// the ';' is expected, the next ';' yields a dropped EmptyStmt and is consumed, then 'b' is
// followed by end.
std::unique_ptr<BlockStmt> Parser::parseStatementsUntil(std::initializer_list<Tok> ends) {
    auto block = made<BlockStmt>(tok().at);
    const auto atEnd = [&] {
        return std::find(ends.begin(), ends.end(), tok().kind) != ends.end();
    };
    for (;;) {
        if (atEnd())
            return block;
        StmtPtr statement = parseStatement();
        if (!dynamic_cast<EmptyStmt*>(statement.get()))
            block->statements.push_back(std::move(statement));
        if (atEnd())
            return block;
        // After a statement, any token other than a semicolon or an end token fails here, so two
        // statements with no separator are rejected.
        expect(Tok::Semicolon, ";");
    }
}

StmtPtr Parser::parseStatement() {
    switch (tok().kind) {
    case Tok::Begin:
        return parseBlock();
    case Tok::If:
        return parseIf();
    case Tok::While:
        return parseWhile();
    case Tok::Repeat:
        return parseRepeat();
    case Tok::For:
        return parseFor();
    case Tok::Case:
        return parseCase();
    case Tok::Try:
        return parseTry();
    case Tok::Raise:
        return parseRaise();
    case Tok::With:
        // fail throws, so this case never falls through into the empty-statement cases below.
        fail("'with' is not supported", tok().at);
    // Tokens that can follow a statement give an empty statement without being consumed, which
    // lets a branch be left blank, as in 'if c then else x'.
    case Tok::Semicolon:
    case Tok::EndKw:
    case Tok::Else:
    case Tok::Until:
    case Tok::Except:
    case Tok::Finally:
        return made<EmptyStmt>(tok().at);
    case Tok::Identifier:
        // exit, break and continue act as jumps only while no symbol of that name is visible, so a
        // variable or routine named Break still parses as an ordinary statement.
        for (std::string_view word : {"exit", "break", "continue"}) {
            if (equalsIgnoreCase(tok().text, word) && !lookup(word))
                return parseJump(tok());
        }
        return parseSimpleStatement();
    default:
        return parseSimpleStatement();
    }
}

StmtPtr Parser::parseSimpleStatement() {
    const Position at = tok().at;
    Routine* routine = m_scope->routine;
    // Inside a function, assigning to the function's own name writes its result slot unless a
    // local of that name shadows it. Peeking for ':=' keeps a recursive call such as 'F(x)' on the
    // ordinary path below.
    if (is(Tok::Identifier) && peek().kind == Tok::Assign && routine->isFunction &&
        equalsIgnoreCase(tok().text, routine->name) && !m_scope->locals.contains(tok().text)) {
        accept(Tok::Identifier);
        auto result = made<LocalExpr>(at);
        result->slot = static_cast<std::uint32_t>(routine->resultSlot);
        result->type = routine->result;
        accept(Tok::Assign);
        return parseAssignment(std::move(result), at);
    }
    // Any other statement starts as a designator, which becomes an assignment target if ':='
    // follows and must otherwise be a call.
    ExprPtr target = parseDesignator(true);
    if (accept(Tok::Assign))
        return parseAssignment(std::move(target), at);
    if (!isCall(*target))
        fail("Statement expected", at);
    auto statement = made<ExprStmt>(at);
    statement->expr = std::move(target);
    return statement;
}

StmtPtr Parser::parseAssignment(ExprPtr target, Position at) {
    if (!target->assignable()) {
        // An unassignable DeferredExpr is a name not yet known, so the message reports it as
        // unknown rather than as an unassignable left side.
        if (const auto* deferred = dynamic_cast<const DeferredExpr*>(target.get()))
            fail("Unknown identifier '" + deferred->name + "'", deferred->at);
        fail("Left side cannot be assigned to", at);
    }
    ExprPtr value = parseExpression();
    auto* local = dynamic_cast<LocalExpr*>(target.get());
    // A LocalExpr that is not also a RefExpr gets the slot-based AssignLocalStmt; every other
    // target keeps its expression in an AssignStmt.
    if (local && !dynamic_cast<RefExpr*>(target.get())) {
        auto statement = made<AssignLocalStmt>(at);
        statement->slot = local->slot;
        statement->type = local->type;
        statement->value = std::move(value);
        return statement;
    }
    auto statement = made<AssignStmt>(at);
    statement->target = std::move(target);
    statement->value = std::move(value);
    return statement;
}

StmtPtr Parser::parseIf() {
    auto node = made<IfStmt>(tok().at);
    accept(Tok::If);
    node->condition = parseExpression();
    expect(Tok::Then, "then");
    node->then = parseStatement();
    // A dangling else binds to the nearest if, because the inner parseIf accepts it first.
    if (accept(Tok::Else))
        node->otherwise = parseStatement();
    return node;
}

// m_loops counts the loop bodies being parsed, so it is nonzero only inside one; nested loops
// raise it further. parseJump uses it to reject break and continue outside any loop.
StmtPtr Parser::parseLoopBody() {
    ++m_loops;
    StmtPtr body = parseStatement();
    --m_loops;
    return body;
}

StmtPtr Parser::parseWhile() {
    auto node = made<WhileStmt>(tok().at);
    accept(Tok::While);
    node->condition = parseExpression();
    expect(Tok::Do, "do");
    node->body = parseLoopBody();
    return node;
}

StmtPtr Parser::parseRepeat() {
    auto node = made<RepeatStmt>(tok().at);
    accept(Tok::Repeat);
    ++m_loops;
    // Unlike while and for, the body of repeat is a statement list ended by until, and it counts
    // as a loop body.
    node->body = parseStatementsUntil({Tok::Until});
    --m_loops;
    expect(Tok::Until, "until");
    node->condition = parseExpression();
    return node;
}

StmtPtr Parser::parseFor() {
    const Position at = tok().at;
    accept(Tok::For);
    const Position variableAt = tok().at;
    // The control variable is parsed as a designator outside statement context and must then be a
    // variable.
    ExprPtr variable = parseDesignator(false);
    if (!variable->isVariable())
        fail("For loop control variable must be a variable", variableAt);
    expect(Tok::Assign, ":=");
    ExprPtr from = parseExpression();
    // The direction is read before the keyword is consumed; the error on a missing keyword names
    // only 'to'.
    const bool down = is(Tok::Downto);
    if (!accept(Tok::To) && !accept(Tok::Downto))
        expected("to");
    ExprPtr to = parseExpression();
    expect(Tok::Do, "do");
    StmtPtr body = parseLoopBody();
    auto* local = dynamic_cast<LocalExpr*>(variable.get());
    // An Integer local that is not a RefExpr gets ForLocalStmt, which holds just its slot. Any
    // other variable, such as a global or a non-integer local, uses the general ForStmt with the
    // expression.
    if (local && !dynamic_cast<RefExpr*>(variable.get()) && local->type == Type::Integer) {
        auto node = made<ForLocalStmt>(at);
        node->slot = local->slot;
        node->from = std::move(from);
        node->to = std::move(to);
        node->down = down;
        node->body = std::move(body);
        return node;
    }
    auto node = made<ForStmt>(at);
    node->variable = std::move(variable);
    node->from = std::move(from);
    node->to = std::move(to);
    node->down = down;
    node->body = std::move(body);
    return node;
}

StmtPtr Parser::parseCase() {
    auto node = made<CaseStmt>(tok().at);
    accept(Tok::Case);
    node->selector = parseExpression();
    expect(Tok::Of, "of");
    // A semicolon after a branch is needed to go on to the next one. The semicolon before else or
    // end is optional, because the loop test stops at either token.
    while (!is(Tok::Else) && !is(Tok::EndKw)) {
        CaseBranch branch;
        // Each label is one value or a low..high range held in a SetElement; commas separate
        // labels of the same branch.
        do {
            SetElement label;
            label.low = parseExpression();
            if (accept(Tok::DotDot))
                label.high = parseExpression();
            branch.labels.push_back(std::move(label));
        } while (accept(Tok::Comma));
        expect(Tok::Colon, ":");
        branch.body = parseStatement();
        node->branches.push_back(std::move(branch));
        if (!accept(Tok::Semicolon))
            break;
    }
    if (accept(Tok::Else))
        node->otherwise = parseStatementsUntil({Tok::EndKw});
    expect(Tok::EndKw, "end");
    return node;
}

StmtPtr Parser::parseTry() {
    const Position at = tok().at;
    accept(Tok::Try);
    // The body runs until except or finally; finally is checked first, and anything else must be
    // except.
    auto body = parseStatementsUntil({Tok::Except, Tok::Finally});
    if (accept(Tok::Finally)) {
        auto node = made<TryFinallyStmt>(at);
        node->body = std::move(body);
        node->cleanup = parseStatementsUntil({Tok::EndKw});
        expect(Tok::EndKw, "end");
        return node;
    }
    expect(Tok::Except, "except");
    auto node = made<TryExceptStmt>(at);
    node->body = std::move(body);
    // A handler list starts with the identifier 'on', which is not a keyword token. Otherwise the
    // whole except part is one statement list stored as otherwise.
    if (is(Tok::Identifier) && equalsIgnoreCase(tok().text, "on"))
        parseHandlers(*node);
    else
        node->otherwise = parseStatementsUntil({Tok::EndKw});
    expect(Tok::EndKw, "end");
    return node;
}

// on [E:] Class do statement; ... [else statements]. E is a local of the handler only.
void Parser::parseHandlers(TryExceptStmt& node) {
    while (is(Tok::Identifier) && equalsIgnoreCase(tok().text, "on")) {
        accept(Tok::Identifier);
        ExceptHandler handler;
        std::string name;
        Position nameAt = tok().at;
        // The first identifier is the class name unless a colon follows; then it was the handler
        // variable and the class name comes next. Example: 'on E: EFoo do' gives name E and
        // typeName EFoo, with nameAt at EFoo.
        std::string typeName = identifier();
        if (accept(Tok::Colon)) {
            name = std::move(typeName);
            nameAt = tok().at;
            typeName = identifier();
        }
        handler.type = m_context.library.findClass(typeName);
        if (!handler.type)
            fail("Unknown exception class '" + typeName + "'", nameAt);
        expect(Tok::Do, "do");
        // A local with the same name is taken out for the handler body and put back afterwards, so
        // E names the handler variable only inside this one handler.
        std::optional<Symbol> shadowed;
        if (!name.empty()) {
            if (auto found = m_scope->locals.find(name); found != m_scope->locals.end()) {
                shadowed = found->second;
                m_scope->locals.erase(found);
            }
            handler.slot = static_cast<int>(addLocal(name, Type::Object, nameAt));
        }
        handler.body = parseStatement();
        if (!name.empty()) {
            m_scope->locals.erase(name);
            if (shadowed)
                m_scope->locals.emplace(name, *shadowed);
        }
        node.handlers.push_back(std::move(handler));
        // Handlers are separated by semicolons, as case branches are, so the one before else or
        // end is optional.
        if (!accept(Tok::Semicolon))
            break;
    }
    if (accept(Tok::Else))
        node.otherwise = parseStatementsUntil({Tok::EndKw});
}

StmtPtr Parser::parseRaise() {
    auto node = made<RaiseStmt>(tok().at);
    accept(Tok::Raise);
    // When a statement-ending token follows, raise has no expression and exception is left empty;
    // the tokens checked are those that parseStatement turns into an empty statement.
    if (!is(Tok::Semicolon) && !is(Tok::EndKw) && !is(Tok::Else) && !is(Tok::Until) &&
        !is(Tok::Except) && !is(Tok::Finally))
        node->exception = parseExpression();
    return node;
}

StmtPtr Parser::parseJump(const Token& word) {
    const Position at = word.at;
    // The word is lowercased so that Exit, EXIT and exit compare alike; the Token is read before
    // accept moves the cursor.
    const std::string text = toLowerAscii(word.text);
    accept(Tok::Identifier);
    if (text == "exit") {
        auto node = made<ExitStmt>(at);
        // exit(value) is allowed only in a function, and the node records the function's result
        // slot and type with the value; plain exit has no value.
        if (accept(Tok::LParen)) {
            const Routine& routine = *m_scope->routine;
            if (!routine.isFunction)
                fail("Exit with a value outside a function", at);
            node->value = parseExpression();
            node->resultSlot = routine.resultSlot;
            node->resultType = routine.result;
            expect(Tok::RParen, ")");
        }
        return node;
    }
    // Only break and continue need an enclosing loop; exit is allowed anywhere.
    if (m_loops == 0)
        fail("'" + word.text + "' outside of a loop", at);
    auto node = made<JumpStmt>(at);
    // parseStatement sends only the three words here, so a word that is neither exit nor break is
    // continue.
    node->flow = text == "break" ? Flow::Break : Flow::Continue;
    return node;
}

} // namespace kelrin::script

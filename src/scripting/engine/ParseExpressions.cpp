/*
 * Parses expressions by recursive descent on four levels: at most one relation, in or is test at
 * the top, then adding operators, then multiplying operators and the as cast, then factors. Each
 * name is resolved as it is read, into a local, global, constant, call, form class or host library
 * entry. A name found nowhere becomes a DeferredExpr listed in m_deferred, and form creations are
 * listed in m_formCreates. Every unary and binary node passes through fold, so an operator whose
 * operands are constants is replaced by a ConstExpr at parse time. checkArgs tests argument counts
 * and by-reference arguments whenever a call node is built.
 */
#include "base/AsciiCase.h"
#include "scripting/engine/Parser.h"

#include <limits>

namespace kelrin::script {

namespace {

// Every node carries the source position of the token that starts it, which error messages use.
template <class Node>
std::unique_ptr<Node> made(Position at) {
    auto node = std::make_unique<Node>();
    node->at = at;
    return node;
}

ExprPtr constant(Value value, Position at) {
    auto node = made<ConstExpr>(at);
    node->value = std::move(value);
    return node;
}

// True only for a literal or an already folded node; fold uses it to decide whether a node can be
// evaluated now.
bool isConst(const ExprPtr& expr) {
    return dynamic_cast<const ConstExpr*>(expr.get()) != nullptr;
}

struct BinaryToken {
    Tok token;
    Op op;
};

// One token-to-operator table per precedence level. find searches linearly and returns null for a
// token not in the table, which ends that level's loop.
constexpr BinaryToken kRelations[] = {
    {Tok::Equal, Op::Equal},     {Tok::NotEqual, Op::NotEqual},
    {Tok::Less, Op::Less},       {Tok::LessEqual, Op::LessEqual},
    {Tok::Greater, Op::Greater}, {Tok::GreaterEqual, Op::GreaterEqual},
};

constexpr BinaryToken kAdding[] = {
    {Tok::Plus, Op::Add}, {Tok::Minus, Op::Sub}, {Tok::Or, Op::Or}, {Tok::Xor, Op::Xor}};

constexpr BinaryToken kMultiplying[] = {
    {Tok::Star, Op::Mul}, {Tok::Slash, Op::Divide}, {Tok::Div, Op::IntDiv}, {Tok::Mod, Op::Mod},
    {Tok::And, Op::And},  {Tok::Shl, Op::Shl},      {Tok::Shr, Op::Shr}};

template <std::size_t N>
const BinaryToken* find(const BinaryToken (&table)[N], Tok kind) {
    for (const BinaryToken& entry : table) {
        if (entry.token == kind)
            return &entry;
    }
    return nullptr;
}

} // namespace

// Only one relation, in or is is taken after the first simple expression, so 'a < b < c' stops
// before the second '<' and leaves that token to the caller. 'x in [1, 3..5]' builds its elements
// with parseSetElements, and is resolves its class through classNamed.
ExprPtr Parser::parseExpression() {
    ExprPtr left = parseSimple();
    const Position at = tok().at;
    if (const BinaryToken* relation = find(kRelations, tok().kind)) {
        accept(tok().kind);
        return binary(relation->op, std::move(left), parseSimple(), at);
    }
    if (accept(Tok::In)) {
        auto node = made<InExpr>(at);
        node->value = std::move(left);
        expect(Tok::LBracket, "[");
        node->elements = parseSetElements();
        expect(Tok::RBracket, "]");
        return node;
    }
    if (accept(Tok::Is)) {
        auto node = made<IsExpr>(at);
        node->operand = std::move(left);
        const Position typeAt = tok().at;
        const std::string name = identifier();
        node->type = classNamed(name);
        if (!node->type)
            fail("Unknown class '" + name + "'", typeAt);
        return node;
    }
    return left;
}

ExprPtr Parser::parseSimple() {
    ExprPtr left = parseTerm();
    // Left-associative: 'a - b - c' is built as (a - b) - c.
    while (const BinaryToken* adding = find(kAdding, tok().kind)) {
        const Position at = tok().at;
        accept(tok().kind);
        left = binary(adding->op, std::move(left), parseTerm(), at);
    }
    return left;
}

// "x as TButton" is a checked cast, at the level of the multiplying operators.
ExprPtr Parser::parseTerm() {
    // as and the multiplying operators share one loop, so in 'a * b as T' the cast applies to a *
    // b. No selectors are read after a cast, so a member of the cast result needs parentheses, as
    // in '(x as TButton).Caption', which parsePrimary passes to parseSelectors.
    ExprPtr left = parseFactor();
    for (;;) {
        const Position at = tok().at;
        if (accept(Tok::As)) {
            auto cast = made<CastExpr>(at);
            const Position typeAt = tok().at;
            const std::string name = identifier();
            cast->type = classNamed(name);
            if (!cast->type)
                fail("Unknown class '" + name + "'", typeAt);
            cast->operand = std::move(left);
            left = std::move(cast);
            continue;
        }
        const BinaryToken* multiplying = find(kMultiplying, tok().kind);
        if (!multiplying)
            return left;
        accept(tok().kind);
        left = binary(multiplying->op, std::move(left), parseFactor(), at);
    }
}

ExprPtr Parser::parseFactor() {
    const Position at = tok().at;
    // not and unary minus bind to one factor, recursively, so '-x * y' is (-x) * y and 'not a = b'
    // is (not a) = b. The node is folded, so '-5' becomes a constant.
    if (is(Tok::Not) || is(Tok::Minus)) {
        const bool negate = is(Tok::Minus);
        accept(tok().kind);
        auto node = made<UnaryExpr>(at);
        node->kind = negate ? UnaryExpr::Kind::Negate : UnaryExpr::Kind::Not;
        node->operand = parseFactor();
        return fold(std::move(node));
    }
    // Unary plus builds no node.
    if (accept(Tok::Plus))
        return parseFactor();
    // '@Name' must name a script routine. It yields the routine as a value without calling it.
    if (accept(Tok::At)) {
        const Position nameAt = tok().at;
        const std::string name = identifier();
        const std::optional<Symbol> symbol = lookup(name);
        if (!symbol || symbol->kind != Symbol::Kind::Routine)
            fail("Procedure expected but '" + name + "' found", nameAt);
        auto node = made<RoutineValueExpr>(at);
        node->routine = symbol->routine;
        return node;
    }
    // "*1" where an operand is expected is the host's zzzAllParam1; after an operand the star
    // multiplies, so x*1 stays arithmetic.
    if (is(Tok::Star) && peek().kind == Tok::Integer && peek().offset == tok().offset + 1 &&
        peek().length == 1 && peek().integer >= 1) {
        const std::string name = "zzzAllParam" + peek().text;
        accept(Tok::Star);
        accept(Tok::Integer);
        // The built name is then resolved like any other name.
        return parseName(name, at, false);
    }
    return parsePrimary(false);
}

ExprPtr Parser::parsePrimary(bool statement) {
    const Token& token = tok();
    const Position at = token.at;
    switch (token.kind) {
    // A literal that fits 32 bits is an Integer and a larger one is an Int64: 2147483647 stays
    // Integer and 2147483648 becomes Int64.
    case Tok::Integer: {
        const std::int64_t value = token.integer;
        accept(Tok::Integer);
        const bool narrow = value >= std::numeric_limits<std::int32_t>::min() &&
                            value <= std::numeric_limits<std::int32_t>::max();
        return constant(narrow ? Value::fromInt(static_cast<std::int32_t>(value))
                               : Value::fromInt64(value),
                        at);
    }
    case Tok::Real: {
        const double value = token.real;
        accept(Tok::Real);
        return constant(Value::fromDouble(value), at);
    }
    case Tok::String: {
        ExprPtr literal = parseStringLiteral(token);
        accept(Tok::String);
        return literal;
    }
    // nil is an empty Value.
    case Tok::Nil:
        accept(Tok::Nil);
        return constant(Value(), at);
    case Tok::LParen: {
        accept(Tok::LParen);
        ExprPtr inner = parseExpression();
        expect(Tok::RParen, ")");
        return parseSelectors(std::move(inner));
    }
    // An array literal; '[]' gives an empty element list.
    case Tok::LBracket: {
        accept(Tok::LBracket);
        auto node = made<ArrayExpr>(at);
        if (!is(Tok::RBracket)) {
            do {
                node->elements.push_back(parseExpression());
            } while (accept(Tok::Comma));
        }
        expect(Tok::RBracket, "]");
        return node;
    }
    // statement is passed through so that a routine named alone as a statement is called.
    case Tok::Identifier:
        return parseDesignator(statement);
    default:
        expected("expression");
    }
}

// A name and what follows it: .Member, .Method(args), [index].
ExprPtr Parser::parseDesignator(bool statement) {
    const Position at = tok().at;
    const std::string name = identifier();
    return parseSelectors(parseName(name, at, statement));
}

// What follows a name or a parenthesized expression: .Member, .Method(args), [index].
ExprPtr Parser::parseSelectors(ExprPtr base) {
    // Loops while a selector follows, so in 'a.b[1].c(2)' each part wraps the one before.
    // '.Name[...]' stores its indices as member arguments, as '.Name(...)' does, rather than
    // indexing the member's value. A bare '[...]' becomes an IndexExpr.
    for (;;) {
        const Position partAt = tok().at;
        if (accept(Tok::Dot)) {
            auto member = made<MemberExpr>(tok().at);
            member->object = std::move(base);
            member->name = identifier();
            if (is(Tok::LParen)) {
                member->args = parseArgs();
                member->hasArgs = true;
            } else if (accept(Tok::LBracket)) {
                do {
                    member->args.push_back(parseExpression());
                } while (accept(Tok::Comma));
                expect(Tok::RBracket, "]");
                member->hasArgs = true;
            }
            base = std::move(member);
        } else if (accept(Tok::LBracket)) {
            auto index = made<IndexExpr>(partAt);
            index->base = std::move(base);
            do {
                index->indices.push_back(parseExpression());
            } while (accept(Tok::Comma));
            expect(Tok::RBracket, "]");
            base = std::move(index);
        } else {
            return base;
        }
    }
}

// What a name stands for, looked up in the routine, the unit, the units it uses and the
// host's library, in that order.
ExprPtr Parser::parseName(const std::string& name, Position at, bool statement) {
    // In a method, Self and the members of the form's class come before the unit's names.
    if (const FormClass* self = m_scope ? m_scope->self : nullptr;
        self && !m_scope->locals.contains(name)) {
        // Runs only in a method, when the name is not a local. Self reads the hidden global slot,
        // and a name the base class has but the unit's class does not declare becomes a member of
        // Self. Fields and methods the unit declares skip this step and are found as unit symbols.
        if (equalsIgnoreCase(name, "Self")) {
            auto node = made<GlobalExpr>(at);
            node->slot = self->selfSlot;
            node->type = Type::Object;
            return node;
        }
        if (!self->members.contains(name) && self->base->find(name))
            return parseSelfMember(name, at);
    }
    const std::optional<Symbol> symbol = lookup(name);
    // true, false and Result are fallbacks, used only when no symbol has that name. Result maps to
    // the function's result slot and exists only inside a function.
    if (!symbol) {
        if (equalsIgnoreCase(name, "true") || equalsIgnoreCase(name, "false"))
            return constant(Value::fromBool(equalsIgnoreCase(name, "true")), at);
        const Routine* routine = m_scope ? m_scope->routine : nullptr;
        if (routine && routine->isFunction && equalsIgnoreCase(name, "Result")) {
            auto result = made<LocalExpr>(at);
            result->slot = static_cast<std::uint32_t>(routine->resultSlot);
            result->type = routine->result;
            return result;
        }
    }
    if (symbol) {
        switch (symbol->kind) {
        case Symbol::Kind::Local: {
            auto node = symbol->byRef ? made<RefExpr>(at) : made<LocalExpr>(at);
            node->slot = symbol->slot;
            node->type = symbol->type;
            return node;
        }
        case Symbol::Kind::Global: {
            auto node = made<GlobalExpr>(at);
            node->slot = symbol->slot;
            node->type = symbol->type;
            return node;
        }
        case Symbol::Kind::Constant:
            return constant(symbol->constant, at);
        case Symbol::Kind::Routine: {
            // A routine is called when it has arguments, is a function, stands as a statement, or
            // is followed by '.' or '['. Otherwise callRoutine gives a procedure value.
            const bool hadArgs = is(Tok::LParen);
            Exprs args = hadArgs ? parseArgs() : Exprs();
            const bool called = statement || is(Tok::Dot) || is(Tok::LBracket);
            return callRoutine(*symbol->routine, std::move(args), hadArgs, called, at);
        }
        }
    }
    // This unit's form classes are checked before the library, so they hide a library entry of the
    // same name.
    if (auto declared = m_formClasses.find(name); declared != m_formClasses.end())
        return parseFormClass(declared->second, at);
    if (const Library::Entry* entry = m_context.library.find(name)) {
        switch (entry->kind) {
        case Library::Entry::Kind::Function:
            return callHost(*entry->function, is(Tok::LParen) ? parseArgs() : Exprs(), at);
        case Library::Entry::Kind::Constant:
            return constant(entry->constant, at);
        case Library::Entry::Kind::TypeName:
            // A type name used as a value is a compile error.
            fail("Type '" + name + "' is not a value", at);
        // A library class name is either a cast, 'TButton(x)', or a class method,
        // 'TButton.Method(args)'. The method's arguments are optional syntax and are checked
        // against its required count.
        case Library::Entry::Kind::Class:
            if (accept(Tok::LParen)) {
                auto cast = made<CastExpr>(at);
                cast->type = entry->type;
                cast->operand = parseExpression();
                expect(Tok::RParen, ")");
                return cast;
            }
            expect(Tok::Dot, ".");
            const Position memberAt = tok().at;
            const std::string member = identifier();
            auto node = made<ClassMethodExpr>(memberAt);
            node->type = entry->type;
            node->function = entry->type->findClassMethod(member);
            if (!node->function)
                fail(entry->type->name() + " has no class method '" + member + "'", memberAt);
            if (is(Tok::LParen))
                node->args = parseArgs();
            checkArgs(node->function->params, node->function->required, false, node->args, memberAt,
                      false);
            return node;
        }
    }
    // A name found nowhere is not an error here. A DeferredExpr keeps its name, its arguments and
    // whether it stands as a call, and is listed in m_deferred.
    auto deferred = made<DeferredExpr>(at);
    deferred->name = name;
    deferred->hadArgs = is(Tok::LParen);
    if (deferred->hadArgs)
        deferred->args = parseArgs();
    deferred->statement = statement || is(Tok::Dot) || is(Tok::LBracket);
    m_deferred.push_back(deferred.get());
    return deferred;
}

// A member of the form a method runs on, named without Self.
ExprPtr Parser::parseSelfMember(const std::string& name, Position at) {
    // Builds Self.name on the form's hidden Self slot. Arguments in round or square brackets
    // become member arguments, as in parseSelectors.
    auto self = made<GlobalExpr>(at);
    self->slot = m_scope->self->selfSlot;
    self->type = Type::Object;
    auto member = made<MemberExpr>(at);
    member->object = std::move(self);
    member->name = name;
    if (is(Tok::LParen)) {
        member->args = parseArgs();
        member->hasArgs = true;
    } else if (accept(Tok::LBracket)) {
        do {
            member->args.push_back(parseExpression());
        } while (accept(Tok::Comma));
        expect(Tok::RBracket, "]");
        member->hasArgs = true;
    }
    return member;
}

// A declared form class: a cast, TForm1(Sender), or TForm1.Create(Owner).
ExprPtr Parser::parseFormClass(const FormClass& type, Position at) {
    // A cast checks against the library base class, not the unit's class. Otherwise Create is the
    // only method allowed, with at most one argument, the owner. The node and its FormClass are
    // listed in m_formCreates.
    if (accept(Tok::LParen)) {
        auto cast = made<CastExpr>(at);
        cast->type = type.base;
        cast->operand = parseExpression();
        expect(Tok::RParen, ")");
        return cast;
    }
    expect(Tok::Dot, ".");
    const Position memberAt = tok().at;
    if (!equalsIgnoreCase(identifier(), "Create"))
        fail(type.name + " has no class method but Create", memberAt);
    auto create = made<FormCreateExpr>(memberAt);
    if (is(Tok::LParen)) {
        Exprs args = parseArgs();
        if (args.size() > 1)
            fail("Too many actual parameters", memberAt);
        if (!args.empty())
            create->owner = std::move(args[0]);
    }
    m_formCreates.emplace_back(create.get(), &type);
    return create;
}

// Quoted text and #codes, with any parameter references inside joined in as values.
ExprPtr Parser::parseStringLiteral(const Token& token) {
    // Pieces are joined left to right with Add. A reference piece must name a library function and
    // is called with no arguments. Adjacent literal pieces fold into one constant through binary,
    // and a literal with no pieces gives an empty string.
    ExprPtr joined;
    for (const StringPiece& piece : token.pieces) {
        ExprPtr part;
        if (!piece.reference) {
            part = constant(Value::fromString(piece.text), token.at);
        } else {
            const Library::Entry* entry = m_context.library.find(piece.text);
            if (!entry || entry->kind != Library::Entry::Kind::Function)
                fail("Unknown identifier '" + piece.text + "'", token.at);
            part = callHost(*entry->function, {}, token.at);
        }
        joined = joined ? binary(Op::Add, std::move(joined), std::move(part), token.at)
                        : std::move(part);
    }
    return joined ? std::move(joined) : constant(Value::fromString(std::string()), token.at);
}

// Each element is a single value or a 'low..high' range; '[]' gives no elements.
std::vector<SetElement> Parser::parseSetElements() {
    std::vector<SetElement> elements;
    if (is(Tok::RBracket))
        return elements;
    do {
        SetElement element;
        element.low = parseExpression();
        if (accept(Tok::DotDot))
            element.high = parseExpression();
        elements.push_back(std::move(element));
    } while (accept(Tok::Comma));
    return elements;
}

// '()' gives an empty list, yet callers that tested for '(' still count the call as having
// arguments.
Exprs Parser::parseArgs() {
    Exprs args;
    expect(Tok::LParen, "(");
    if (accept(Tok::RParen))
        return args;
    do {
        args.push_back(parseExpression());
    } while (accept(Tok::Comma));
    expect(Tok::RParen, ")");
    return args;
}

// and and or become a LogicExpr, kept apart from BinaryExpr; every other operator becomes a
// BinaryExpr. Both kinds are folded.
ExprPtr Parser::binary(Op op, ExprPtr left, ExprPtr right, Position at) {
    if (op == Op::And || op == Op::Or) {
        auto node = made<LogicExpr>(at);
        node->isAnd = op == Op::And;
        node->left = std::move(left);
        node->right = std::move(right);
        return fold(std::move(node));
    }
    auto node = made<BinaryExpr>(at);
    node->op = op;
    node->left = std::move(left);
    node->right = std::move(right);
    return fold(std::move(node));
}

// An operator on constants is worked out now; one that fails is a compile error.
ExprPtr Parser::fold(ExprPtr node) {
    // A node is evaluated only when all its operands are ConstExpr. Operands are folded first, so
    // '1 + 2 * 3' folds bottom up: 2 * 3 becomes 6, then 1 + 6 becomes 7.
    bool constantOperands = false;
    if (auto* unary = dynamic_cast<UnaryExpr*>(node.get()))
        constantOperands = isConst(unary->operand);
    else if (auto* binaryNode = dynamic_cast<BinaryExpr*>(node.get()))
        constantOperands = isConst(binaryNode->left) && isConst(binaryNode->right);
    else if (auto* logic = dynamic_cast<LogicExpr*>(node.get()))
        constantOperands = isConst(logic->left) && isConst(logic->right);
    if (!constantOperands)
        return node;
    // The frame has the runtime but no routine or locals, which constant operands do not read. A
    // RuntimeError from the operator, as for a pair of values it does not take, becomes a compile
    // error at the operator's position.
    Frame frame{m_context.rt, nullptr, nullptr};
    try {
        return constant(node->eval(frame), node->at);
    } catch (const RuntimeError& error) {
        fail(error.message(), node->at);
    }
}

ExprPtr Parser::callRoutine(Routine& routine, Exprs args, bool hadArgs, bool statement,
                            Position at) {
    // A procedure named without arguments inside an expression, and not followed by '.' or '[', is
    // a procedure value. In every other case all of a script routine's parameters are required, so
    // it takes no optional or extra arguments.
    if (!hadArgs && !statement && !routine.isFunction) {
        auto node = made<RoutineValueExpr>(at);
        node->routine = &routine;
        return node;
    }
    checkArgs(routine.params, routine.params.size(), false, args, at, true);
    auto node = made<CallExpr>(at);
    node->routine = &routine;
    node->args = std::move(args);
    return node;
}

ExprPtr Parser::callHost(const HostFunction& function, Exprs args, Position at) {
    checkArgs(function.params, function.required, function.variadic, args, at, false);
    auto node = made<HostCallExpr>(at);
    node->function = &function;
    node->args = std::move(args);
    return node;
}

// Rejects fewer arguments than required and, unless variadic, more than declared. Each argument
// for a by-reference parameter must be a variable: script routines test isVariable and host
// functions test assignable. Extra variadic arguments are not checked.
void Parser::checkArgs(const std::vector<Param>& params, std::size_t required, bool variadic,
                       const Exprs& args, Position at, bool script) {
    if (args.size() < required)
        fail("Not enough actual parameters", at);
    if (args.size() > params.size() && !variadic)
        fail("Too many actual parameters", at);
    for (std::size_t i = 0; i < args.size() && i < params.size(); ++i) {
        if (params[i].byRef && !(script ? args[i]->isVariable() : args[i]->assignable()))
            fail("Variable required", args[i]->at);
    }
}

} // namespace kelrin::script

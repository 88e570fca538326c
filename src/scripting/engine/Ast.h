#pragma once

#include "scripting/engine/Runtime.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kelrin::script {

// The syntax tree the engine walks. Names are resolved while parsing: a variable is a slot,
// a routine a pointer, a host routine its registration; only members of objects are looked
// up while running, cached per node.

struct Node {
    Position at;
    virtual ~Node() = default;
};

struct Expr : Node {
    virtual Value eval(Frame& frame) const = 0;
    // A variable whose address a var parameter of a script routine can take.
    virtual Value* variable(Frame&) const { return nullptr; }
    virtual bool isVariable() const { return false; }
    virtual bool assignable() const { return false; }
    virtual void assign(Frame& frame, Value value) const;
};

using ExprPtr = std::unique_ptr<Expr>;
using Exprs = std::vector<ExprPtr>;

enum class Flow { Normal, Break, Continue, Exit };

struct Stmt : Node {
    virtual Flow exec(Frame& frame) const = 0;
};

using StmtPtr = std::unique_ptr<Stmt>;

// Expressions.

struct ConstExpr : Expr {
    Value value;
    Value eval(Frame&) const override { return value; }
};

struct LocalExpr : Expr {
    std::uint32_t slot = 0;
    Type type = Type::Variant;
    Value eval(Frame& frame) const override { return frame.slots[slot]; }
    Value* variable(Frame& frame) const override { return &frame.slots[slot]; }
    bool isVariable() const override { return true; }
    bool assignable() const override { return true; }
    void assign(Frame& frame, Value value) const override;
};

// A var parameter: the slot refers to the caller's variable.
struct RefExpr : LocalExpr {
    Value eval(Frame& frame) const override { return *frame.slots[slot].reference(); }
    Value* variable(Frame& frame) const override { return frame.slots[slot].reference(); }
    void assign(Frame& frame, Value value) const override;
};

struct GlobalExpr : Expr {
    std::uint32_t slot = 0;
    Type type = Type::Variant;
    Value eval(Frame& frame) const override { return frame.rt.globals()[slot]; }
    Value* variable(Frame& frame) const override { return &frame.rt.globals()[slot]; }
    bool isVariable() const override { return true; }
    bool assignable() const override { return true; }
    void assign(Frame& frame, Value value) const override;
};

enum class Op : std::uint8_t {
    Add,
    Sub,
    Mul,
    Divide,
    IntDiv,
    Mod,
    And,
    Or,
    Xor,
    Shl,
    Shr,
    Equal,
    NotEqual,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
};

struct UnaryExpr : Expr {
    enum class Kind { Negate, Not };
    Kind kind = Kind::Negate;
    ExprPtr operand;
    Value eval(Frame& frame) const override;
};

struct BinaryExpr : Expr {
    Op op = Op::Add;
    ExprPtr left;
    ExprPtr right;
    Value eval(Frame& frame) const override;
};

// "and" and "or" on booleans stop at the left side when it decides; on integers they are
// bitwise.
struct LogicExpr : Expr {
    bool isAnd = true;
    ExprPtr left;
    ExprPtr right;
    Value eval(Frame& frame) const override;
};

struct SetElement {
    ExprPtr low;
    ExprPtr high; // null for a single value
};

struct InExpr : Expr {
    ExprPtr value;
    std::vector<SetElement> elements;
    Value eval(Frame& frame) const override;
};

// [a, b, c] as an argument: an open array, as Format takes.
struct ArrayExpr : Expr {
    Exprs elements;
    Value eval(Frame& frame) const override;
};

struct CallExpr : Expr {
    const Routine* routine = nullptr;
    Exprs args;
    Value eval(Frame& frame) const override;
};

struct HostCallExpr : Expr {
    const HostFunction* function = nullptr;
    Exprs args;
    Value eval(Frame& frame) const override;
};

struct RoutineValueExpr : Expr {
    const Routine* routine = nullptr;
    Value eval(Frame&) const override { return Value::fromRoutine(routine); }
};

// A name used before the unit declared it: a routine found when the unit's parsing ends.
struct DeferredExpr : Expr {
    std::string name;
    Exprs args;
    bool hadArgs = false;
    bool statement = false; // a procedure in a statement is called, elsewhere it is a value
    ExprPtr target;
    Value eval(Frame& frame) const override { return target->eval(frame); }
};

// object.Name, object.Name(args) or object.Name[args]: a property or a method, found in the
// object's class while running.
struct MemberExpr : Expr {
    ExprPtr object;
    std::string name;
    Exprs args;
    bool hasArgs = false;
    mutable const ClassInfo* cachedClass = nullptr;
    mutable const Member* cachedMember = nullptr;
    Value eval(Frame& frame) const override;
    bool assignable() const override { return true; }
    void assign(Frame& frame, Value value) const override;
    const Member& member(Frame& frame, ScriptObject& target) const;
};

struct ClassMethodExpr : Expr {
    const ClassInfo* type = nullptr;
    const HostFunction* function = nullptr;
    Exprs args;
    Value eval(Frame& frame) const override;
};

// A class name used as a cast: TButton(Sender).
struct CastExpr : Expr {
    const ClassInfo* type = nullptr;
    ExprPtr operand;
    Value eval(Frame& frame) const override;
    bool assignable() const override { return false; }
};

// TForm1.Create(Owner) of the class a unit declares for its form: the form made again from
// its form text; the unit's variables and Self name the new one.
struct FormCreateExpr : Expr {
    std::function<Value()> make;
    ExprPtr owner; // evaluated, as Create takes one, and not kept
    Value eval(Frame& frame) const override;
};

struct IsExpr : Expr {
    ExprPtr operand;
    const ClassInfo* type = nullptr;
    Value eval(Frame& frame) const override;
};

// text[i], one character from 1; or an object's default indexed property.
struct IndexExpr : Expr {
    ExprPtr base;
    Exprs indices;
    Value eval(Frame& frame) const override;
    bool assignable() const override { return base->assignable(); }
    void assign(Frame& frame, Value value) const override;
};

// Statements.

struct EmptyStmt : Stmt {
    Flow exec(Frame&) const override { return Flow::Normal; }
};

struct BlockStmt : Stmt {
    std::vector<StmtPtr> statements;
    Flow exec(Frame& frame) const override;
};

struct AssignStmt : Stmt {
    ExprPtr target;
    ExprPtr value;
    Flow exec(Frame& frame) const override;
};

struct AssignLocalStmt : Stmt {
    std::uint32_t slot = 0;
    Type type = Type::Variant;
    ExprPtr value;
    Flow exec(Frame& frame) const override;
};

struct ExprStmt : Stmt {
    ExprPtr expr;
    Flow exec(Frame& frame) const override;
};

struct IfStmt : Stmt {
    ExprPtr condition;
    StmtPtr then;
    StmtPtr otherwise;
    Flow exec(Frame& frame) const override;
};

struct WhileStmt : Stmt {
    ExprPtr condition;
    StmtPtr body;
    Flow exec(Frame& frame) const override;
};

struct RepeatStmt : Stmt {
    StmtPtr body;
    ExprPtr condition;
    Flow exec(Frame& frame) const override;
};

struct ForStmt : Stmt {
    ExprPtr variable;
    ExprPtr from;
    ExprPtr to;
    bool down = false;
    StmtPtr body;
    Flow exec(Frame& frame) const override;
};

// A for loop over a local Integer, the common case, without going through assign.
struct ForLocalStmt : Stmt {
    std::uint32_t slot = 0;
    ExprPtr from;
    ExprPtr to;
    bool down = false;
    StmtPtr body;
    Flow exec(Frame& frame) const override;
};

struct CaseBranch {
    std::vector<SetElement> labels;
    StmtPtr body;
};

struct CaseStmt : Stmt {
    ExprPtr selector;
    std::vector<CaseBranch> branches;
    StmtPtr otherwise;
    Flow exec(Frame& frame) const override;
};

struct ExceptHandler {
    const ClassInfo* type = nullptr; // null: any exception
    int slot = -1;                   // the local that names the exception, if any
    StmtPtr body;
};

struct TryExceptStmt : Stmt {
    StmtPtr body;
    std::vector<ExceptHandler> handlers;
    StmtPtr otherwise; // "else" among handlers, or the whole block without "on"
    Flow exec(Frame& frame) const override;
};

struct TryFinallyStmt : Stmt {
    StmtPtr body;
    StmtPtr cleanup;
    Flow exec(Frame& frame) const override;
};

struct RaiseStmt : Stmt {
    ExprPtr exception; // null: raise the one being handled again
    Flow exec(Frame& frame) const override;
};

struct ExitStmt : Stmt {
    ExprPtr value;
    int resultSlot = -1;
    Type resultType = Type::Variant;
    Flow exec(Frame& frame) const override;
};

struct JumpStmt : Stmt {
    Flow flow = Flow::Break;
    Flow exec(Frame&) const override { return flow; }
};

} // namespace kelrin::script

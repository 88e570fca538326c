#pragma once

// The script engine as a host sees it: everything a host needs is declared here or in the
// headers this one includes (values, errors, the library of host routines and classes).
//
// An engine runs the Pascal-like units of one script module. It never touches files, the
// network or the clock itself: the source of a unit named in "uses", the time and a chance
// for the host's loop to run are asked of its EngineHost; routines, constants and classes
// come from a Library the host builds once. Errors leave the engine as values carrying the
// unit, line and column.

#include "base/DateTime.h"
#include "scripting/engine/ScriptError.h"
#include "scripting/engine/ScriptLibrary.h"
#include "scripting/engine/ScriptValue.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelrin::script {

class Engine;
struct Routine;

// A form a unit names with "{$R *.dfm}", read by the host from the unit's form text. The
// names of its objects become variables of the unit (declared for it when the unit declares
// none of that name), filled when the unit starts, before its initialization.
class UnitForm {
public:
    using FindProcedure = std::function<const Routine*(std::string_view name)>;

    virtual ~UnitForm() = default;
    // The names of the form's objects, the form's own first.
    virtual const std::vector<std::string>& names() const = 0;
    // The class the form text gives the form ("TForm1"), which the unit may declare.
    virtual const std::string& formClass() const = 0;
    // Makes the form: one value per name, nil for an object it could not make. Its event
    // properties name procedures of the unit, found through procedure.
    virtual std::vector<Value> make(Engine& engine, const FindProcedure& procedure) = 0;
    // The form make made last (Self of its class's methods).
    virtual Value form() const = 0;
    // The variables hold the form now: what runs as a form is made runs here.
    virtual void made(Engine&) {}
};

// A form text read for a unit, or why there is none.
struct UnitFormText {
    std::unique_ptr<UnitForm> form;
    std::string error;
};

// What an engine asks of its host.
class EngineHost {
public:
    virtual ~EngineHost() = default;
    // The source of a unit named in a uses clause; nothing when there is no such unit.
    virtual std::optional<std::string> unitSource(std::string_view unit) = 0;
    // Monotonic milliseconds, for yielding on time.
    virtual std::int64_t tickMs() = 0;
    // Lets the host's loop run while a long script runs; called at most every
    // EngineLimits::yieldEveryMs of running.
    virtual void yield() = 0;
    // The wall-clock time Now and Date give.
    virtual DateTime now() = 0;
    // The form text a unit names: file is a file name without a folder.
    virtual UnitFormText unitForm(std::string_view file);
};

struct EngineLimits {
    // Statements, loop turns and calls one call from the host may run before it is stopped.
    std::uint64_t statementBudget = 200'000'000;
    int maxCallDepth = 1000;
    int yieldEveryMs = 50;
};

// How a call from the host ended.
struct CallResult {
    enum class Outcome { Done, Error, Stopped, Cancelled };
    Outcome outcome = Outcome::Done;
    Value value;
    ScriptError error; // for Error and Stopped

    bool ok() const { return outcome == Outcome::Done; }
};

class Engine {
public:
    Engine(const Library& library, EngineHost& host, void* context = nullptr,
           EngineLimits limits = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Parses a unit (or program) and the units it uses; nothing runs yet. The first error
    // stops it. A second unit may be loaded before the engine runs.
    std::optional<ScriptError> load(std::string_view unitName, std::string_view source);
    // Runs the initialization part of every loaded unit in the order they were loaded, then
    // a program's statement block.
    CallResult run();

    // A procedure or function of the unit loaded first, by name without regard to case.
    const Routine* findRoutine(std::string_view name) const;
    bool hasRoutine(std::string_view name) const { return findRoutine(name) != nullptr; }
    std::size_t paramCount(const Routine& routine) const;
    // Calls a routine with arguments converted to its parameter types; a var parameter gets
    // a variable of its own, dropped afterwards. May be called while another call runs (the
    // script itself made the host call back).
    CallResult call(const Routine& routine, std::vector<Value> args = {});
    // As call; what the routine left in its var parameters comes back in args.
    CallResult callWithVars(const Routine& routine, std::vector<Value>& args);
    CallResult call(std::string_view name, std::vector<Value> args = {});

    // Stops the running call at its next statement and refuses every later one.
    void cancel();
    bool cancelled() const;
    bool running() const;

    void* context() const { return m_context; }
    const Library& library() const;
    EngineHost& host() const;

private:
    struct State;
    CallResult guarded(const std::function<Value()>& body);
    ScriptError errorAt(const std::string& message, Position at) const;

    std::unique_ptr<State> m_state;
    void* m_context;
};

template <class Context>
Context& HostCall::context() const {
    return *static_cast<Context*>(m_engine.context());
}

template <class T>
T* HostCall::objectAs(std::size_t index) const {
    ScriptObject* object = m_args[index].object();
    if (!object)
        return nullptr;
    if (object->freed())
        throw RuntimeError("Object of class " + object->scriptClass().name() +
                           " used after it was freed");
    T* typed = dynamic_cast<T*>(object);
    if (!typed)
        throw RuntimeError("Object of class " + object->scriptClass().name() +
                           " cannot be used here");
    return typed;
}

} // namespace kelrin::script

/*
 * Keeps an engine's whole state behind Engine and turns loading, running and calling into results
 * a host can read. Loading parses a unit with a Parser whose context calls back into this state,
 * so each unit named in uses is parsed from the host's source inside the parse of the unit using
 * it, and is stored before that unit. Running makes every stored unit's forms and runs its
 * initialization in that order, then the main program. Every run and call goes through guarded,
 * which refuses a cancelled engine, starts the budget for an outermost call and turns errors and
 * aborts into a CallResult.
 */
#include "scripting/engine/ScriptEngine.h"

#include "base/AsciiCase.h"
#include "scripting/engine/Parser.h"
#include "scripting/engine/Unit.h"

#include <algorithm>

namespace kelrin::script {

struct Engine::State {
    // The runtime is given this->limits, the member copy, not the parameter: Runtime keeps a
    // reference, and the parameter ends with the constructor. limits is declared before rt, so it
    // is set first.
    State(Engine& engine, const Library& library, EngineHost& host, EngineLimits limits)
        : library(library)
        , host(host)
        , limits(limits)
        , rt(engine, host, library, this->limits) {}

    const Unit* loadUnit(std::string_view name, std::string_view source);
    const Unit* useUnit(std::string_view name, Position at);
    std::unique_ptr<UnitForm> useForm(std::string_view file, Position at);
    void makeForm(Engine& engine, const Unit& unit, UnitFormSlots& bound);
    Value remakeForm(Unit& unit, std::size_t form);

    const Library& library;
    EngineHost& host;
    EngineLimits limits;
    Runtime rt;
    std::vector<std::unique_ptr<Routine>> routines;
    std::vector<std::unique_ptr<Unit>> units; // in the order their parsing ended
    std::vector<std::string> unitNames;       // by the index positions carry
    std::vector<std::string> loading;
    const Unit* main = nullptr;
};

const Unit* Engine::State::loadUnit(std::string_view name, std::string_view source) {
    // The index is taken before parsing, so a unit used by this one gets a later index although it
    // is stored in units first: a main unit A that uses B gives A index 0 and B index 1, while
    // units holds B, then A.
    const auto index = static_cast<std::uint16_t>(unitNames.size());
    unitNames.emplace_back(name);
    ParseContext context{rt,
                         library,
                         routines,
                         [this](std::string_view used, Position at) { return useUnit(used, at); },
                         [this](std::string_view file, Position at) { return useForm(file, at); },
                         [this](Unit& unit, std::size_t form) { return remakeForm(unit, form); }};
    Parser parser(context, source, index);
    units.push_back(parser.parseUnit());
    return units.back().get();
}

// A unit named in uses: loaded once, its source asked of the host.
const Unit* Engine::State::useUnit(std::string_view name, Position at) {
    for (const auto& unit : units) {
        if (equalsIgnoreCase(unit->name, name))
            return unit.get();
    }
    const auto matches = [name](const std::string& other) { return equalsIgnoreCase(other, name); };
    // A unit still being parsed is not in units yet, so meeting its name again while it loads
    // means the uses chain has come back to it.
    if (std::any_of(loading.begin(), loading.end(), matches))
        throw CompileError("Circular unit reference to '" + std::string(name) + "'", at);
    const std::optional<std::string> source = host.unitSource(name);
    if (!source)
        throw CompileError("Unit '" + std::string(name) + "' not found", at);
    loading.emplace_back(name);
    const Unit* unit = loadUnit(name, *source);
    loading.pop_back();
    return unit;
}

std::unique_ptr<UnitForm> Engine::State::useForm(std::string_view file, Position at) {
    UnitFormText text = host.unitForm(file);
    if (!text.form)
        throw CompileError(text.error, at);
    return std::move(text.form);
}

// A unit's form is made as the unit starts: its objects fill their variables.
void Engine::State::makeForm(Engine& engine, const Unit& unit, UnitFormSlots& bound) {
    const auto procedure = [&unit](std::string_view name) -> const Routine* {
        auto found = unit.symbols.find(name);
        if (found == unit.symbols.end() || found->second.kind != Symbol::Kind::Routine)
            return nullptr;
        return found->second.routine;
    };
    try {
        std::vector<Value> values = bound.form->make(engine, procedure);
        // The form may give fewer values than there are slots, and the rest get default Values; if
        // it gives more, the extra values are dropped.
        values.resize(bound.slots.size());
        for (std::size_t i = 0; i < bound.slots.size(); ++i) {
            const std::uint32_t slot = bound.slots[i];
            rt.globals()[slot] = convert(std::move(values[i]), rt.globalTypes()[slot]);
        }
        if (bound.selfSlot)
            rt.globals()[*bound.selfSlot] = bound.form->form();
        // Called only once every variable and Self hold the new objects, so what runs here can
        // reach them.
        bound.form->made(engine);
    } catch (RuntimeError& error) {
        error.placeAt(bound.at);
        throw;
    }
}

Value Engine::State::remakeForm(Unit& unit, std::size_t form) {
    makeForm(rt.engine(), unit, unit.forms[form]);
    return unit.forms[form].form->form();
}

UnitFormText EngineHost::unitForm(std::string_view file) {
    return {nullptr, "Form text '" + std::string(file) + "' not found"};
}

Engine::Engine(const Library& library, EngineHost& host, void* context, EngineLimits limits)
    : m_state(std::make_unique<State>(*this, library, host, limits))
    , m_context(context) {}

Engine::~Engine() = default;

const Library& Engine::library() const {
    return m_state->library;
}

EngineHost& Engine::host() const {
    return m_state->host;
}

std::optional<ScriptError> Engine::load(std::string_view unitName, std::string_view source) {
    try {
        const Unit* unit = m_state->loadUnit(unitName, source);
        // Only the first successful load sets main; units loaded later still run their forms and
        // initialization, but findRoutine and the program block never look at them.
        if (!m_state->main)
            m_state->main = unit;
        return std::nullopt;
    } catch (const CompileError& error) {
        return errorAt(error.message(), error.at());
    }
}

CallResult Engine::run() {
    return guarded([this] {
        // Used units come before the units using them, so each unit's forms and initialization run
        // after those of the units it uses.
        for (const auto& unit : m_state->units) {
            for (UnitFormSlots& bound : unit->forms)
                m_state->makeForm(*this, *unit, bound);
            if (unit->initialization)
                m_state->rt.call(*unit->initialization, {}, unit->initialization->at);
        }
        if (m_state->main && m_state->main->program)
            m_state->rt.call(*m_state->main->program, {}, m_state->main->program->at);
        return Value();
    });
}

const Routine* Engine::findRoutine(std::string_view name) const {
    if (!m_state->main)
        return nullptr;
    auto found = m_state->main->symbols.find(name);
    if (found == m_state->main->symbols.end() || found->second.kind != Symbol::Kind::Routine)
        return nullptr;
    return found->second.routine;
}

std::size_t Engine::paramCount(const Routine& routine) const {
    return routine.params.size();
}

CallResult Engine::call(std::string_view name, std::vector<Value> args) {
    const Routine* routine = findRoutine(name);
    // This error has no position, so its text is the message alone.
    if (!routine) {
        CallResult result;
        result.outcome = CallResult::Outcome::Error;
        result.error.message = "Unknown routine '" + std::string(name) + "'";
        return result;
    }
    return call(*routine, std::move(args));
}

CallResult Engine::call(const Routine& routine, std::vector<Value> args) {
    return callWithVars(routine, args);
}

CallResult Engine::callWithVars(const Routine& routine, std::vector<Value>& args) {
    if (args.size() != routine.params.size()) {
        // A wrong argument count is thrown inside guarded so it is reported like any runtime
        // error, at the routine's position, and a cancelled engine reports Cancelled instead.
        return guarded([&]() -> Value {
            throw RuntimeError(routine.name + " takes " + std::to_string(routine.params.size()) +
                                   " parameters, not " + std::to_string(args.size()),
                               routine.at);
        });
    }
    // The var parameters' variables live outside guarded so they can be copied back after it. The
    // vector is sized once, so the references passed into it stay valid.
    std::vector<Value> variables(args.size());
    CallResult result = guarded([&] {
        std::vector<Value> passed(args.size());
        for (std::size_t i = 0; i < args.size(); ++i) {
            Value converted = convert(args[i], routine.params[i].type);
            if (routine.params[i].byRef) {
                variables[i] = std::move(converted);
                // The routine's slot refers to variables[i]. With var X: Integer and args {5}, the
                // routine setting X to 6 leaves 6 in variables[0], and then 6 in args[0].
                passed[i] = Value::fromReference(&variables[i]);
            } else {
                passed[i] = std::move(converted);
            }
        }
        return m_state->rt.call(routine, passed, routine.at);
    });
    // This runs for every outcome, so args gets whatever the variables held when the call ended.
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (routine.params[i].byRef)
            args[i] = std::move(variables[i]);
    }
    return result;
}

void Engine::cancel() {
    m_state->rt.cancel();
}

bool Engine::cancelled() const {
    return m_state->rt.cancelled();
}

bool Engine::running() const {
    return m_state->rt.depth() > 0;
}

CallResult Engine::guarded(const std::function<Value()>& body) {
    CallResult result;
    if (m_state->rt.cancelled()) {
        result.outcome = CallResult::Outcome::Cancelled;
        return result;
    }
    // Only an outermost call starts a fresh budget; a call the host makes from inside a running
    // script shares the budget of the call around it.
    if (m_state->rt.depth() == 0)
        m_state->rt.startBudget();
    try {
        result.value = body();
    } catch (const RuntimeError& error) {
        result.outcome = CallResult::Outcome::Error;
        result.error = errorAt(error.message(), error.at().value_or(Position{}));
    } catch (const ScriptAbort& abort) {
        if (abort.reason == ScriptAbort::Reason::Cancelled) {
            result.outcome = CallResult::Outcome::Cancelled;
        } else {
            result.outcome = CallResult::Outcome::Stopped;
            result.error = errorAt("Script stopped: it ran " +
                                       std::to_string(m_state->limits.statementBudget) +
                                       " statements without finishing",
                                   abort.at);
        }
    }
    return result;
}

ScriptError Engine::errorAt(const std::string& message, Position at) const {
    ScriptError error;
    // A position is kept only when it has a line and names a unit loaded here; otherwise unit
    // stays empty and line stays 0.
    if (at.line > 0 && at.unit < m_state->unitNames.size()) {
        error.unit = m_state->unitNames[at.unit];
        error.line = static_cast<int>(at.line);
        error.column = at.column;
    }
    error.message = message;
    return error;
}

std::string ScriptError::text() const {
    if (line == 0)
        return message;
    return unit + "(" + std::to_string(line) + ":" + std::to_string(column) + "): " + message;
}

std::ostream& operator<<(std::ostream& out, const ScriptError& error) {
    return out << error.text();
}

} // namespace kelrin::script

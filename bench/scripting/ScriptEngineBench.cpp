// The script engine's costs where scripts spend them: loading a module, calling an event
// procedure that does nothing, and a loop of integer additions beside the same loop in C++.
#include "scripting/engine/RuntimeLibrary.h"
#include "scripting/engine/ScriptEngine.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace kelrin;
using namespace kelrin::script;

// unitSource finds no unit for any name. tickMs is a real monotonic millisecond clock, yield does
// nothing, and now() is a fixed date, so results do not depend on the wall clock.
class BenchHost : public EngineHost {
public:
    std::optional<std::string> unitSource(std::string_view) override { return std::nullopt; }
    std::int64_t tickMs() override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    void yield() override {}
    DateTime now() override { return DateTime::fromCivil(2024, 1, 1); }
};

// The library is built on first use and shared by every benchmark. It is never deleted, so the
// reference stays valid until the process exits.
const Library& library() {
    static const Library* made = [] {
        auto* built = new Library;
        registerRuntimeLibrary(*built);
        return built;
    }();
    return *made;
}

// ScriptEvent has an empty body, so calling it measures bare call overhead. Remember counts calls
// and copies the first 20 characters when the text contains '!time' (Pos returns a value above 0).
// Additions sums 1 to N.
constexpr std::string_view kModule = R"(unit bench;
var
  Count: Integer;
  Last: string;

implementation

procedure ScriptEvent(Params: string);
begin
end;

procedure Remember(Params: string);
begin
  Inc(Count);
  if Pos('!time', Params) > 0 then
    Last := Copy(Params, 1, 20);
end;

function Additions(N: Integer): Integer;
var
  I, Sum: Integer;
begin
  Sum := 0;
  for I := 1 to N do
    Sum := Sum + I;
  Result := Sum;
end;

procedure Main;
var
  L: TStringList;
begin
  L := TStringList.Create;
  L.Add('one');
  if L.Count <> 1 then
    raise Exception.Create('broken');
end;

end.
)";

void BM_ScriptLoad(benchmark::State& state) {
    BenchHost host;
    for (auto _ : state) {
        // A fresh engine is built on each iteration, so the time covers constructing the engine as
        // well as loading the module.
        Engine engine(library(), host);
        benchmark::DoNotOptimize(engine.load("bench.ops", kModule));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ScriptLoad);

void BM_ScriptCall(benchmark::State& state) {
    BenchHost host;
    Engine engine(library(), host);
    engine.load("bench.ops", kModule);
    // The routine is looked up once, outside the timed loop. The result is dereferenced without a
    // check, so the module must declare ScriptEvent.
    const Routine& event = *engine.findRoutine("ScriptEvent");
    const Value line = Value::fromString(":bob!u@h PRIVMSG #kelrin :hello there");
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.call(event, {line}));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ScriptCall);

void BM_ScriptCallByName(benchmark::State& state) {
    BenchHost host;
    Engine engine(library(), host);
    engine.load("bench.ops", kModule);
    const Value line = Value::fromString(":bob!u@h PRIVMSG #kelrin :hello there");
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.call("ScriptEvent", {line}));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ScriptCallByName);

void BM_ScriptCallWithWork(benchmark::State& state) {
    BenchHost host;
    Engine engine(library(), host);
    engine.load("bench.ops", kModule);
    const Routine& remember = *engine.findRoutine("Remember");
    // The text contains '!time', so Remember takes the Copy branch on every call.
    const Value line = Value::fromString(":bob!u@h PRIVMSG #kelrin :!time please");
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.call(remember, {line}));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ScriptCallWithWork);

constexpr int kAdditions = 10'000'000;

void BM_ScriptAdditions(benchmark::State& state) {
    BenchHost host;
    Engine engine(library(), host);
    engine.load("bench.ops", kModule);
    const Routine& additions = *engine.findRoutine("Additions");
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.call(additions, {Value::fromInt(kAdditions)}));
    // Items are counted per addition, so the rate compares directly with BM_CppAdditions.
    state.SetItemsProcessed(state.iterations() * kAdditions);
}
BENCHMARK(BM_ScriptAdditions)->Unit(benchmark::kMillisecond);

void BM_CppAdditions(benchmark::State& state) {
    for (auto _ : state) {
        // The sum is unsigned, so it wraps modulo 2^32 without undefined behaviour. The true sum 1
        // to 10,000,000 is 50,000,005,000,000.
        std::uint32_t sum = 0;
        for (int i = 1; i <= kAdditions; ++i) {
            sum += static_cast<std::uint32_t>(i);
            // Marking sum on every step stops the compiler from replacing the loop with a
            // closed-form result.
            benchmark::DoNotOptimize(sum);
        }
    }
    state.SetItemsProcessed(state.iterations() * kAdditions);
}
BENCHMARK(BM_CppAdditions)->Unit(benchmark::kMillisecond);

} // namespace

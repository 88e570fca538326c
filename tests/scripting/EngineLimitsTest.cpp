#include "scripting/engine/RuntimeLibrary.h"
#include "scripting/engine/ScriptEngine.h"

#include <gtest/gtest.h>

namespace kelrin::test {
namespace {

using namespace kelrin::script;

// A host whose clock moves a millisecond each time it is read, and which counts the turns
// it gets and may cancel the engine in one of them.
class TickingHost : public EngineHost {
public:
    std::optional<std::string> unitSource(std::string_view) override { return std::nullopt; }
    std::int64_t tickMs() override { return ++tick; }
    void yield() override {
        ++yields;
        if (cancelAtYield == yields && engine)
            engine->cancel();
    }
    DateTime now() override { return {}; }

    std::int64_t tick = 0;
    int yields = 0;
    int cancelAtYield = 0;
    Engine* engine = nullptr;
};

const Library& library() {
    static const Library* made = [] {
        auto* built = new Library;
        registerRuntimeLibrary(*built);
        return built;
    }();
    return *made;
}

constexpr std::string_view kLoop = R"(unit loop;
implementation
function Count(N: Integer): Integer;
var
  I: Integer;
begin
  Result := 0;
  for I := 1 to N do
    Result := Result + 1;
end;
end.
)";

TEST(EngineLimitsTest, TheHostsLoopRunsOnTimeNotAfterEveryStatement) {
    TickingHost host;
    EngineLimits limits;
    limits.yieldEveryMs = 10;
    Engine engine(library(), host, nullptr, limits);
    ASSERT_EQ(engine.load("loop", kLoop), std::nullopt);
    const CallResult result = engine.call("Count", {Value::fromInt(1'000'000)});
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.value.integer(), 1'000'000);
    // A million loop turns are a million steps, checked every 1024; each check reads the
    // clock, which moves 1 ms a reading, so the host gets a turn at every tenth check.
    EXPECT_EQ(host.yields, 1'000'000 / 1024 / 10);
}

TEST(EngineLimitsTest, ACancelledEngineStopsAndRefusesLaterCalls) {
    TickingHost host;
    EngineLimits limits;
    limits.yieldEveryMs = 1;
    Engine engine(library(), host, nullptr, limits);
    host.engine = &engine;
    host.cancelAtYield = 3;
    ASSERT_EQ(engine.load("loop", kLoop), std::nullopt);
    EXPECT_EQ(engine.call("Count", {Value::fromInt(1'000'000)}).outcome,
              CallResult::Outcome::Cancelled);
    EXPECT_EQ(host.yields, 3);
    EXPECT_EQ(engine.call("Count", {Value::fromInt(1)}).outcome, CallResult::Outcome::Cancelled);
}

TEST(EngineLimitsTest, EachCallFromTheHostHasABudgetOfItsOwn) {
    TickingHost host;
    EngineLimits limits;
    limits.statementBudget = 5000;
    Engine engine(library(), host, nullptr, limits);
    ASSERT_EQ(engine.load("loop", kLoop), std::nullopt);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(engine.call("Count", {Value::fromInt(4000)}).ok());
    const CallResult stopped = engine.call("Count", {Value::fromInt(6000)});
    EXPECT_EQ(stopped.outcome, CallResult::Outcome::Stopped);
    EXPECT_EQ(stopped.error.text(),
              "loop(8:3): Script stopped: it ran 5000 statements without finishing");
}

} // namespace
} // namespace kelrin::test

#include "ScriptCase.h"
#include "scripting/engine/RuntimeLibrary.h"
#include "scripting/engine/ScriptEngine.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>

namespace kelrin::test {
namespace {

using namespace kelrin::script;

const std::filesystem::path kCases = KELRIN_SCRIPT_CASES;

struct CaseContext {
    std::vector<std::string> output;
    std::array<std::string, 10> params;
    std::array<std::string, 10> allParams;
};

// The run-time library and what a case's script needs of a host: WriteLn and the module's
// parameters.
const Library& caseLibrary() {
    static const Library* library = [] {
        auto* made = new Library;
        registerRuntimeLibrary(*made);
        made->function("Test", "WriteLn", {}, Type::Variant,
                       [](HostCall& call) {
                           std::string line;
                           for (std::size_t i = 0; i < call.count(); ++i)
                               line += displayText(call.arg(i));
                           call.context<CaseContext>().output.push_back(line);
                           return Value();
                       })
            .variadic = true;
        for (int n = 1; n <= 9; ++n) {
            made->function("Test", "zzzParam" + std::to_string(n), {}, Type::String,
                           [n](HostCall& call) {
                               return Value::fromString(call.context<CaseContext>().params[n]);
                           });
            made->function("Test", "zzzAllParam" + std::to_string(n), {}, Type::String,
                           [n](HostCall& call) {
                               return Value::fromString(call.context<CaseContext>().allParams[n]);
                           });
        }
        return made;
    }();
    return *library;
}

class CaseHost : public EngineHost {
public:
    std::optional<std::string> unitSource(std::string_view unit) override {
        std::ifstream in(kCases / (std::string(unit) + ".ops"), std::ios::binary);
        if (!in)
            return std::nullopt;
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::int64_t tickMs() override { return ++m_tick; }
    void yield() override {}
    DateTime now() override { return DateTime::fromCivil(2024, 3, 2, 12, 30, 15); }

private:
    std::int64_t m_tick = 0;
};

void fillParams(CaseContext& context, const std::string& text) {
    std::string_view rest = text;
    for (int n = 1; n <= 9; ++n) {
        const std::size_t space = rest.find(' ');
        context.params[n] = std::string(rest.substr(0, space));
        context.allParams[n] = std::string(rest);
        rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    }
}

std::vector<std::string> runCase(const ScriptCase& script) {
    CaseContext context;
    fillParams(context, script.params);
    CaseHost host;
    EngineLimits limits;
    limits.statementBudget = 1'000'000;
    Engine engine(caseLibrary(), host, &context, limits);
    const auto report = [&](const CallResult& result) {
        if (!result.ok() && result.outcome != CallResult::Outcome::Cancelled)
            context.output.push_back(result.error.text());
        return result.ok();
    };
    if (const std::optional<ScriptError> error = engine.load(script.name, script.source)) {
        context.output.push_back(error->text());
        return context.output;
    }
    if (!report(engine.run()))
        return context.output;
    if (engine.hasRoutine("Main"))
        report(engine.call("Main"));
    for (const std::string& text : script.calls)
        report(engine.call("ScriptEvent", {Value::fromString(text)}));
    return context.output;
}

class ScriptCases : public testing::TestWithParam<std::filesystem::path> {};

TEST_P(ScriptCases, ShowWhatTheirCommentsExpect) {
    const ScriptCase script = readScriptCase(GetParam());
    EXPECT_EQ(runCase(script), script.expected);
}

INSTANTIATE_TEST_SUITE_P(Files, ScriptCases, testing::ValuesIn(scriptCaseFiles(kCases)),
                         [](const testing::TestParamInfo<std::filesystem::path>& info) {
                             std::string name = info.param.stem().string();
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             }
                             return name;
                         });

} // namespace
} // namespace kelrin::test

#include "ScriptFixture.h"
#include "scripting/engine/StringsObject.h"

#include <gtest/gtest.h>

namespace kelrin::test {
namespace {

// Shows its parameters four ways: as $1 outside and inside a string, and all of them outside
// and inside a string; and, being able to run commands, would show it if anything ran.
constexpr std::string_view kShow = R"(unit show;
implementation
procedure Main;
begin
  WriteLn($1);
  WriteLn('[$1]');
  WriteLn(*1);
  WriteLn('[*1]');
end;
procedure ScriptEvent(Params: string);
begin
  WriteLn(Params);
end;
end.
)";

struct HostileCase {
    const char* name;
    const char* param; // one word, so $1 and *1 agree
};

const HostileCase kCases[] = {
    {"Quote", "it's"},
    {"DoubledQuote", "a''b"},
    {"ClosingTheCall", "');Dll('evil.so','x','y');//"},
    {"ParameterReference", "$2"},
    {"AllParameterReference", "*2"},
    {"CommandAfterBar", "|/quit"},
    {"Comment", "{"},
    {"LineBreak", "a\r\n/quit"},
};

class HostileParams : public ScriptTest, public testing::WithParamInterface<HostileCase> {};

// A parameter reaches the script as text, whichever way it is read, and nothing of it runs:
// nothing is sent, no error.
TEST_P(HostileParams, ReachTheScriptAsText) {
    writeScript("show.ops", std::string(kShow));
    logIn();
    const std::string param = GetParam().param;
    command("/runscript show ", param);
    Lines expected{"12 clStatus Compiling script show.ops"};
    // WRITELN shows each line of its text on a line of its own.
    for (const std::string& text : {param, "[" + param + "]", param, "[" + param + "]"}) {
        for (const std::string& line : script::splitLines(text))
            expected.push_back("0 clOutputFg " + line);
    }
    EXPECT_EQ(shown(), expected);
    EXPECT_EQ(sent(), Lines{});
}

// A server line handed to a module is its parameter text whole.
TEST_P(HostileParams, ReachAModuleInAServerLine) {
    writeStoredScripts({{"[SHOW]", std::string(kShow)}});
    logIn();
    command("/runscript [SHOW]");
    command("/callback PRIVMSG [SHOW]");
    shown();
    const std::string param =
        std::string(GetParam().param).substr(0, std::string(GetParam().param).find('\r'));
    receive({":bob!u@h PRIVMSG me :" + param});
    EXPECT_EQ(shown(), (Lines{"0 clOutputFg :bob!u@h PRIVMSG me :" + param}));
    EXPECT_EQ(sent(), Lines{});
}

INSTANTIATE_TEST_SUITE_P(Params, HostileParams, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<HostileCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace kelrin::test

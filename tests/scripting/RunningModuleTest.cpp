#include "ScriptFixture.h"

#include <gtest/gtest.h>

namespace kelrin::test {
namespace {

// Runs while the loop gets three turns, then answers server lines through ScriptEvent.
constexpr std::string_view kBusy = R"(unit busy;
implementation
procedure Main;
var
  I: Integer;
begin
  WriteLn('start');
  for I := 1 to 3 do
    Breathe;
  WriteLn('end');
end;
procedure ScriptEvent(Params: string);
begin
  WriteLn('event ', Params);
end;
end.
)";

constexpr std::string_view kEndless = R"(unit spin;
implementation
procedure Main;
begin
  WriteLn('spinning');
  while True do
    Breathe;
end;
end.
)";

class RunningModuleTest : public ScriptTest {};

TEST_F(RunningModuleTest, AnEndlessLoopIsStoppedWithItsPlaceAndTheSessionGoesOn) {
    writeScript("spin.ops", std::string(kEndless));
    logIn();
    command("/runscript spin");
    EXPECT_EQ(shown(), (Lines{"12 clStatus Compiling script spin.ops", "0 clOutputFg spinning",
                              "13 clError spin.ops(6:3): Script stopped: it ran 1000000 "
                              "statements without finishing"}));
    receive({":irc.test 372 me :- still here"});
    EXPECT_EQ(shown(), (Lines{"0 clOutputFg - still here"}));
}

// A server line for the module that arrives while the module runs waits for it to finish
// instead of running inside it.
TEST_F(RunningModuleTest, ALineArrivingWhileTheModuleRunsIsHandedOverAfterwards) {
    writeStoredScripts({{"[BUSY]", std::string(kBusy)}});
    logIn();
    command("/callback PRIVMSG [BUSY]");
    reactor.post([this] { stream->sendLine(":bob!u@h PRIVMSG me :while busy"); });
    command("/runscript [BUSY]");
    EXPECT_EQ(shown(),
              (Lines{"12 clStatus Compiling script [BUSY]", "0 clOutputFg start",
                     "0 clOutputFg end", "0 clOutputFg event :bob!u@h PRIVMSG me :while busy"}));
}

// The server window closes (its frame is freed on a turn of the loop) while its own module
// runs: the module stops at its next step and touches nothing of the session again.
TEST_F(RunningModuleTest, AModuleWhoseServerWindowClosesWhileItRunsStopsSafely) {
    writeScript("spin.ops", std::string(kEndless));
    logIn();
    reactor.post([this] { session.reset(); });
    command("/runscript spin");
    EXPECT_EQ(session, nullptr);
    EXPECT_EQ(consoleLines.all().back(), "0 clOutputFg spinning");
}

} // namespace
} // namespace kelrin::test

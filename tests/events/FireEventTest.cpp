// Events offered through a whole session: the entries that run, in which order, with which
// values, and what a halting entry keeps the session from doing.
#include "EngineFixture.h"

namespace kelrin::test {
namespace {

class FireEventTest : public EngineTest {
protected:
    // Advances the fake reactor by one after delivering the line, so that work the line queued has
    // run before the caller reads what was sent.
    void receiveAndRun(const std::string& line) {
        receive({line});
        reactor.advance(1);
    }
};

// Friends matches every user mask; Ops matches only *!*@ops.example. The "bye" entry names three
// window patterns, and two of them (#c and #*) match #c. Entries starting with '@' or '=' are the
// flagged entries the first test checks.
const std::vector<LevelText> kFriendsAndOps = {
    {"Friends",
     true,
     {"*!*@*"},
     {"ON TEXT:*hello*:#:/echo friends $nick", "ON JOIN:#:/echo again $nick",
      "@ON TEXT:*op*:#:/echo op-only #", "ON TEXT:*bye*:#c;#d;#*:/echo bye $1:-"}},
    {"Ops",
     true,
     {"*!*@ops.example"},
     {"ON TEXT:*hello*:#:/echo ops $nick", "=ON JOIN:#:/echo hi $nick"}},
};

// One named message and the lines its entries should produce.
struct Incoming {
    const char* name;
    std::string line;
    Lines run;
};

TEST_F(FireEventTest, LevelsMasksAndFlagsChooseTheEntriesThatRun) {
    writeEvents(eventsIni(kFriendsAndOps));
    const Incoming cases[] = {
        {"only levels whose masks match", ":bob!u@h PRIVMSG #c :well hello", {"echo friends bob"}},
        {"the higher level first",
         ":carl!c@ops.example PRIVMSG #c :hello all",
         {"echo ops carl", "echo friends carl"}},
        {"once for each window pattern that matches",
         ":bob!u@h PRIVMSG #c :bye now",
         {"echo bye bye", "echo bye bye"}},
        {"@ needs operator status in the window", ":bob!u@h PRIVMSG #c :op talk", {}},
        {"= keeps the lower level's entries from the same users",
         ":carl!c@ops.example JOIN :#c",
         {"echo hi carl"}},
        {"a join the higher level does not match", ":dave!d@h JOIN :#c", {"echo again dave"}},
    };
    // The cases run in order in one session, and each reads sent() right after its own line, so it
    // sees only what that line produced.
    for (const Incoming& incoming : cases) {
        receiveAndRun(incoming.line);
        EXPECT_EQ(sent(), incoming.run) << incoming.name;
    }
    // A mode line gives the own nick operator status in #c. The sent() call that follows drops
    // whatever that line produced, so the '@' entry can then be checked alone.
    receiveAndRun(":carl!c@ops.example MODE #c +o me");
    sent();
    receiveAndRun(":bob!u@h PRIVMSG #c :op talk");
    EXPECT_EQ(sent(), (Lines{"echo op-only #c"}));
}

TEST_F(FireEventTest, AHaltingEntryThatRanHaltsTheEventAndHidesTheMessage) {
    writeEvents(eventsIni(kFriendsAndOps));
    // Reading the window first clears what was shown there earlier, so the check below sees only
    // the two messages.
    shownIn("#c");
    receive({":bob!u@h PRIVMSG #c :bye now", ":bob!u@h PRIVMSG #c :hello"});
    EXPECT_EQ(shownIn("#c"), (Lines{"0 clOutputFg <bob> hello"}));

    // Fired directly, the same values give the same result: the "bye" entry ends in ":-" and
    // halts, while "hello" runs only entries that do not halt.
    EXPECT_EQ(session->FireEvent("ON TEXT", {"bob", "u@h", "#c", "bye"}), EventResult::Halted);
    EXPECT_EQ(session->FireEvent("ON TEXT", {"bob", "u@h", "#c", "hello"}), EventResult::Continue);
    // "$$2" marks a required second word: "one" has none, so the entry does not run, while "one
    // two" runs it and its ":-" halts the event.
    writeEvents(eventsIni({{"L", true, {"*!*@*"}, {"ON TEXT:*:#:/echo $$2:-"}}}));
    EXPECT_EQ(session->FireEvent("ON TEXT", {"bob", "u@h", "#c", "one"}), EventResult::Continue)
        << "an entry that lacked a required parameter did not run, so it did not halt";
    EXPECT_EQ(session->FireEvent("ON TEXT", {"bob", "u@h", "#c", "one two"}), EventResult::Halted);
    // The two received messages and the two direct calls each send the same lines. The one-word
    // call sends nothing, and only the last call adds "echo two".
    EXPECT_EQ(sent(), (Lines{"echo bye bye", "echo bye bye", "echo friends bob", "echo bye bye",
                             "echo bye bye", "echo friends bob", "echo two"}));
}

TEST_F(FireEventTest, AChangedFileCountsFromTheNextEvent) {
    writeEvents(eventsIni({{"L", true, {"*!*@*"}, {"ON TEXT:*:#:/echo first"}}}));
    receive({":bob!u@h PRIVMSG #c :one"});
    // Same size, same second: only the file's stamp tells them apart.
    writeEvents(eventsIni({{"L", true, {"*!*@*"}, {"ON TEXT:*:#:/echo again"}}}));
    receive({":bob!u@h PRIVMSG #c :two"});
    // Switching the only level off stops the third message from running anything.
    type("/disable L");
    reactor.advance(1);
    receive({":bob!u@h PRIVMSG #c :three"});
    EXPECT_EQ(sent(), (Lines{"echo first", "echo again"}));
}

TEST_F(FireEventTest, AMissingFileOrOneSwitchedOffRunsNothing) {
    EXPECT_EQ(session->FireEvent("ON TEXT", {"bob", "u@h", "#c", "hi"}), EventResult::Continue);
    // The second argument writes the file's global switch as off, and in the next step the level
    // itself is off instead; in both cases no entry runs.
    writeEvents(eventsIni({{"L", true, {"*!*@*"}, {"ON TEXT:*:#:/echo on:-"}}}, false));
    EXPECT_EQ(session->FireEvent("ON TEXT", {"bob", "u@h", "#c", "hi"}), EventResult::Continue);
    writeEvents(eventsIni({{"L", false, {"*!*@*"}, {"ON TEXT:*:#:/echo on:-"}}}));
    EXPECT_EQ(session->FireEvent("ON TEXT", {"bob", "u@h", "#c", "hi"}), EventResult::Continue);
    EXPECT_EQ(sent(), Lines{});
}

TEST_F(FireEventTest, EntriesRunAsWrittenInTheEventsWindow) {
    writeEvents(eventsIni({{"L",
                            true,
                            {"*!*@*"},
                            {"ON TEXT:*hello*:#:/msg # Hi $nick", "on text:*:#:/beep",
                             "ON TEXT:*:#:says $nick from $address", "ON JOIN:/echo no window list",
                             "; ON TEXT:*:#:/echo comment"}}}));
    receive({":bob!u@h PRIVMSG #c :well hello", ":bob!u@h JOIN :#c"});
    // Only the two upper-case TEXT entries that have a window list reach the server. An entry
    // without a leading slash is sent to the window as a message, with $nick and $address filled
    // in.
    EXPECT_EQ(sentAfterQueue(), (Lines{"PRIVMSG #c :Hi bob", "PRIVMSG #c :says bob from u@h"}));
}

TEST_F(FireEventTest, ALevelNamedByAnyPartOfItsNameIsSwitched) {
    writeEvents(eventsIni({{"Friends", true, {"*!*@*"}, {"ON TEXT:*:#:/echo friends"}},
                           {"MyOps", true, {"*!*@*"}, {"ON TEXT:*:#:/echo ops"}}}));
    // "ops" is found inside "MyOps", so only Friends still runs.
    type("/disable ops");
    receive({":bob!u@h PRIVMSG #c :hi"});
    EXPECT_EQ(sent(), (Lines{"echo friends"}));
}

} // namespace
} // namespace kelrin::test

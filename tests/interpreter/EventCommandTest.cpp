/*
 * Checks ExecuteEvent, which runs one line for an event in a chosen place. The event's text
 * supplies the positional parameters and its identifiers supply named values. run() builds the
 * event record with window #a, the given place and text, true in the fifth field, and nick and
 * address values, and returns what ExecuteEvent reports.
 */
#include "InterpreterFixture.h"

namespace kelrin::test {
namespace {

class EventCommandTest : public InterpreterTest {
protected:
    bool run(const std::string& line, const std::string& text,
             EventPlace place = EventPlace::Window,
             EventIdentifiers identifiers = {{"nick", "bob"}, {"address", "u@h"}}) {
        return interpreter().ExecuteEvent({line, "#a", place, text, true, std::move(identifiers)});
    }
};

TEST_F(EventCommandTest, RunsInTheEventsWindowWithItsValues) {
    // *1 takes the text from its first word on, and "$2 $1" reverses the two words; a line without
    // a slash is said in #a.
    EXPECT_TRUE(run("/msg # Hi $nick $address *1", "well hello"));
    EXPECT_TRUE(run("$nick said: $2 $1", "well hello"));
    EXPECT_EQ(sentAfterQueue(),
              (Lines{"PRIVMSG #a :Hi bob u@h well hello", "PRIVMSG #a :bob said: hello well"}));
    EXPECT_EQ(shownIn("#a"), (Lines{"0 clMyText <me> Hi bob u@h well hello",
                                    "0 clMyText <me> bob said: hello well"}));
}

TEST_F(EventCommandTest, OwnIdentifiersComeBeforeTheTableAndTheVariables) {
    session->FindWindow("#a")->SetTopic("window topic");
    variables.Define("victim", "variable");
    // The event's own victim beats the variable, and lookup ignores case, so $TOPIC gives the
    // event's "new" rather than the window's topic.
    EXPECT_TRUE(run("/echo $victim $TOPIC $lasttopic", "", EventPlace::Window,
                    {{"victim", "carl"}, {"topic", "new"}, {"lasttopic", "old"}}));
    EXPECT_EQ(sent(), (Lines{"echo carl new old"}));
}

TEST_F(EventCommandTest, AMissingRequiredParameterOrACancelledPromptRunsNothing) {
    // $$3 needs a third word and the text has only two. The cancelled prompt is still asked once,
    // and either way the call returns false.
    EXPECT_FALSE(run("/kick # $$3", "one two"));
    EXPECT_FALSE(run("/kick # $1 $?=\"Reason\"", "bob"));
    EXPECT_EQ(dialogs.questions, (Lines{"Input: Reason"}));
    EXPECT_EQ(sentAfterQueue(), Lines{});
}

TEST_F(EventCommandTest, RunsInTheServerOrTheActiveWindowWithTheEventsContext) {
    session->ChildWindow("carl", "c@h", true);
    main.active = session->FindWindow("carl");
    // With carl's query active, # and $audience name the event's window #a while the text is said
    // to carl. In the server place the said text meets the error. The PRIVMSG comes last because
    // it goes through the queue.
    EXPECT_TRUE(run("/echo # $audience | hi $nick", "", EventPlace::Active));
    EXPECT_TRUE(run("//echo # | there", "", EventPlace::Server));
    EXPECT_EQ(sentAfterQueue(), (Lines{"echo #a #a", "echo #a", "PRIVMSG carl :hi bob"}));
    EXPECT_EQ(shown(), (Lines{"13 clError Cannot talk in a status window!"}));
}

TEST_F(EventCommandTest, PositionalParametersCanBeLeftAsWritten) {
    EXPECT_TRUE(interpreter().ExecuteEvent(
        {"/echo $1 $ipname", "", EventPlace::Server, "host 1.2.3.4", false, {{"ipname", "host"}}}));
    EXPECT_EQ(sent(), (Lines{"echo host"}));
}

TEST_F(EventCommandTest, AFileThatCannotBeReadEndsTheRunWithAnError) {
    EXPECT_FALSE(run("/echo $read missing.txt", ""));
    EXPECT_EQ(shown(),
              (Lines{"13 clError Cannot read missing.txt: no such file", "0 clOutputFg -"}));
    EXPECT_EQ(sent(), Lines{});
}

} // namespace
} // namespace kelrin::test

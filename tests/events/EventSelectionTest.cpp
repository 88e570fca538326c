/*
 * Drives EventSelection directly over an EventsFile on a temporary file, with no session. fire
 * builds one selection from the file's current model and drains next() into "level: entry"
 * strings, so the result keeps the order in which candidates come out. operatorStatus is a fixture
 * member that tests replace to answer whether the user is an operator in a window. The cases cover
 * level order, the global switch, masks, kinds, exclusive and operator flags, rereading the file,
 * and damaged or missing files.
 */
#include "events/EventSelection.h"

#include "EventsTestFile.h"
#include "events/EventsFile.h"

#include <gtest/gtest.h>

#include <fstream>

namespace kelrin {
namespace {

using namespace std::chrono_literals;
using Runs = std::vector<std::string>;

class EventSelectionTest : public testing::Test {
protected:
    // The candidates of one event as "level: entry".
    Runs fire(std::string_view event, std::string_view window = "#c",
              std::string_view address = "u@h", std::string_view nick = "bob") {
        // The model is taken fresh on every call, so a rewritten file affects the next fire. The
        // four values are the event, the window, the address and the nick.
        EventSelection selection(events.model(), {event, window, address, nick}, operatorStatus);
        Runs runs;
        // candidate->level is the level's number in the file, so "2: …" comes from Level2.
        while (std::optional<EventCandidate> candidate = selection.next())
            runs.push_back(std::to_string(candidate->level) + ": " + candidate->entry->text);
        return runs;
    }

    test::EventsTestFile file;
    EventsFile events{file.path};
    OperatorStatus operatorStatus;
};

TEST_F(EventSelectionTest, HighestLevelFirstAndOnlyEnabledOnes) {
    file.write("[Levels]\nCount=3\nLevel1=Friends\nLevel2=Ops\nLevel3=Off\n"
               "FriendsEnabled=1\nOpsEnabled=1\n"
               "[Friends]\nUserCount=1\nUser1=*!*@*\nEventCount=2\n"
               "Event1=ON TEXT:*:#:/echo friends\nEvent2=ON JOIN:#:/echo joined\n"
               "[Ops]\nUserCount=1\nUser1=*!*@*\nEventCount=1\nEvent1=ON TEXT:*:#:/echo ops\n"
               "[Off]\nUserCount=1\nUser1=*!*@*\nEventCount=1\nEvent1=ON TEXT:*:#:/echo off\n");
    // Ops (Level2) comes before Friends (Level1). Off has no OffEnabled line and never runs, so a
    // level without a switch counts as off.
    EXPECT_EQ(fire("ON TEXT"), (Runs{"2: ON TEXT:*:#:/echo ops", "1: ON TEXT:*:#:/echo friends"}));
    EXPECT_EQ(fire("ON JOIN"), (Runs{"1: ON JOIN:#:/echo joined"}));
    EXPECT_EQ(fire("ON PART"), Runs{});
}

TEST_F(EventSelectionTest, TheGlobalSwitchIsOnUnlessWrittenOff) {
    const std::string levels = "Count=1\nLevel1=L\nLEnabled=1\n"
                               "[L]\nUserCount=1\nUser1=*!*@*\nEventCount=1\nEvent1=ON ANY:/x\n";
    file.write("[Levels]\n" + levels);
    EXPECT_EQ(fire("ON ANY"), (Runs{"1: ON ANY:/x"}));
    file.write("[Levels]\nEnabled=0\n" + levels);
    EXPECT_EQ(fire("ON ANY"), Runs{});
}

TEST_F(EventSelectionTest, ALevelAppliesWhenAMaskMatchesEitherFormOfTheSender) {
    file.write("[Levels]\nCount=3\nLevel1=Bob\nLevel2=Host\nLevel3=AnyUser\n"
               "BobEnabled=1\nHostEnabled=1\nAnyUserEnabled=1\n"
               "[Bob]\nUserCount=2\nUser1=alice!*@*\nUser2=BOB!*@*\nEventCount=1\n"
               "Event1=ON TEXT:*:#:/bob\n"
               "[Host]\nUserCount=1\nUser1=*!*@other\nEventCount=1\nEvent1=ON TEXT:*:#:/host\n"
               "[AnyUser]\nUserCount=1\nUser1=*!\\*@*\nEventCount=1\nEvent1=ON TEXT:*:#:/any\n");
    // Bob applies through BOB!*@* although the nick is bob, so masks match regardless of case.
    // Host does not apply because its mask names another host.
    EXPECT_EQ(fire("ON TEXT"), (Runs{"3: ON TEXT:*:#:/any", "1: ON TEXT:*:#:/bob"}));
    EXPECT_EQ(fire("ON TEXT", "#c", "x@other", "carl"),
              (Runs{"3: ON TEXT:*:#:/any", "2: ON TEXT:*:#:/host"}));
    // A missing nick and address count as "*" and "*@*".
    EXPECT_EQ(fire("ON TEXT", "#c", "", ""), (Runs{"3: ON TEXT:*:#:/any"}));
}

TEST_F(EventSelectionTest, KindsMatchTheEventNameExactlyAfterFlags) {
    file.write("[Levels]\nCount=1\nLevel1=L\nLEnabled=1\n"
               "[L]\nUserCount=1\nUser1=*!*@*\nEventCount=7\n"
               "Event1=on text:*:#:/beep\nEvent2=;ON TEXT:*:#:/comment\n"
               "Event3=XON TEXT:*:#:/prefixed\nEvent4=ON TEXT:hi*:#:/notice $nick welcome:-\n"
               "Event5=ON TEXTS:*:#:/longer\nEvent6=ON TEXT:*:#:/plain\n"
               "Event7=ON FSERVCLOSE:/unknown\n");
    // Only Event4 and Event6 come out. Lowercase "on text", the ";" comment, "XON TEXT" and "ON
    // TEXTS" are all skipped, so a kind must equal the event name.
    EventSelection selection(events.model(), {"ON TEXT", "#c", "u@h", "bob"});
    std::optional<EventCandidate> first = selection.next();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->entry->text, "ON TEXT:hi*:#:/notice $nick welcome:-");
    EXPECT_TRUE(first->entry->halt);
    EXPECT_EQ(first->entry->fields, "hi*:#:/notice $nick welcome");
    EXPECT_EQ(first->levelData->name, "L");
    std::optional<EventCandidate> second = selection.next();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->entry->text, "ON TEXT:*:#:/plain");
    EXPECT_FALSE(second->entry->halt);
    EXPECT_FALSE(selection.next());
    EXPECT_EQ(fire("ON FSERVCLOSE"), Runs{}) << "not an event the engine knows";
}

TEST_F(EventSelectionTest, AnExclusiveEntryKeepsItsUsersFromLowerLevels) {
    const std::string levels = "[Levels]\nCount=2\nLevel1=One\nLevel2=Two\n"
                               "OneEnabled=1\nTwoEnabled=1\n";
    file.write(levels +
               "[One]\nUserCount=1\nUser1=*!*@*\nEventCount=1\n"
               "Event1=ON JOIN:#:/echo again\n"
               "[Two]\nUserCount=1\nUser1=*!*@*\nEventCount=1\nEvent1==ON JOIN:#:/echo hi\n");
    EventSelection selection(events.model(), {"ON JOIN", "#c", "u@h", "bob"});
    // The "=" entry of level Two stops level One. The exclusion it leaves is the kind joined to
    // the matched mask, "ON JOIN:*!*@*".
    EXPECT_EQ(selection.next()->entry->text, "=ON JOIN:#:/echo hi");
    EXPECT_FALSE(selection.next());
    EXPECT_EQ(selection.exclusions().texts(), (Runs{"ON JOIN:*!*@*"}));

    // The test is the masks as patterns against the excluded texts, so a mask that does not
    // begin with "*" never finds its own exclusion.
    file.write(levels +
               "[One]\nUserCount=1\nUser1=bob!*@*\nEventCount=1\n"
               "Event1=ON JOIN:#:/echo again\n"
               "[Two]\nUserCount=1\nUser1=bob!*@*\nEventCount=1\nEvent1==ON JOIN:#:/echo hi\n");
    // With bob!*@* on both levels, the stored "ON JOIN:bob!*@*" is not matched by that mask, so
    // level One runs as well.
    EXPECT_EQ(fire("ON JOIN"), (Runs{"2: =ON JOIN:#:/echo hi", "1: ON JOIN:#:/echo again"}));
}

TEST_F(EventSelectionTest, OperatorEntriesRunOnlyWhereTheUserIsAnOperator) {
    file.write("[Levels]\nCount=2\nLevel1=One\nLevel2=Two\nOneEnabled=1\nTwoEnabled=1\n"
               "[One]\nUserCount=1\nUser1=*!*@*\nEventCount=1\nEvent1=ON JOIN:#:/echo one\n"
               "[Two]\nUserCount=1\nUser1=*!*@*\nEventCount=1\n"
               "Event1=@=ON JOIN:#:/mode # +o $nick\n");
    struct Case {
        std::optional<bool> status;
        Runs runs;
    };
    for (const Case& c : {
             Case{true, {"2: @=ON JOIN:#:/mode # +o $nick"}},
             // Skipped before its "=" is read, so lower levels still run.
             Case{false, {"1: ON JOIN:#:/echo one"}},
             Case{std::nullopt, {"2: @=ON JOIN:#:/mode # +o $nick"}},
         }) {
        std::vector<std::string> asked;
        // The lambda captures c and asked by reference. Both outlive the selection, which ends
        // inside fire. Each case asks once, for "#c". An unknown answer (nullopt) lets the "@"
        // entry run, and then its "=" keeps level One out.
        operatorStatus = [&](std::string_view window) {
            asked.emplace_back(window);
            return c.status;
        };
        EXPECT_EQ(fire("ON JOIN"), c.runs);
        EXPECT_EQ(asked, (Runs{"#c"}));
    }
}

TEST_F(EventSelectionTest, AFileChangedBetweenTwoEventsTakesEffect) {
    const std::string head = "[Levels]\nCount=1\nLevel1=L\nLEnabled=1\n"
                             "[L]\nUserCount=1\nUser1=*!*@*\nEventCount=1\n";
    file.write(head + "Event1=ON TEXT:*:#:/one\n");
    // The file time is floored to a whole second, then set to +1ms and later +2ms. Both versions
    // fall in the same second and have the same size, so only the sub-second time tells them
    // apart.
    auto second = std::filesystem::file_time_type(std::chrono::floor<std::chrono::seconds>(
        std::filesystem::last_write_time(file.path).time_since_epoch()));
    std::filesystem::last_write_time(file.path, second + 1ms);
    // running is built before the rewrite, so it holds the first model and still yields "/one".
    EventSelection running(events.model(), {"ON TEXT", "#c", "u@h", "bob"});

    // Rewritten in place within the same second and at the same size.
    std::ofstream(file.path, std::ios::binary | std::ios::trunc)
        << head + "Event1=ON TEXT:*:#:/two\n";
    std::filesystem::last_write_time(file.path, second + 2ms);
    EXPECT_EQ(fire("ON TEXT"), (Runs{"1: ON TEXT:*:#:/two"}));
    EXPECT_EQ(running.next()->entry->text, "ON TEXT:*:#:/one")
        << "an event under way keeps its file";
}

TEST_F(EventSelectionTest, ADamagedCountReadsOnlyTheLevelsPresent) {
    file.write("[Levels]\nCount=99999\nLevel2=L\nLEnabled=1\n"
               "[L]\nUserCount=1\nUser1=*!*@*\nEventCount=1\nEvent1=ON TEXT:*:#:/x\n");
    // Count is ignored past the levels present: Level2 is the highest one found, so the model
    // holds two levels and the first is empty.
    EXPECT_EQ(events.model()->levels().size(), 2u);
    EXPECT_EQ(fire("ON TEXT"), (Runs{"2: ON TEXT:*:#:/x"}));
}

TEST_F(EventSelectionTest, AMissingOrUnreadableFileRunsNothing) {
    EXPECT_EQ(fire("ON TEXT"), Runs{});
    // A directory where the file should be cannot be read as a file. fire still returns nothing,
    // and readError then holds a message.
    std::filesystem::create_directory(file.path);
    EXPECT_EQ(fire("ON TEXT"), Runs{});
    EXPECT_NE(events.readError(), "");
}

} // namespace
} // namespace kelrin

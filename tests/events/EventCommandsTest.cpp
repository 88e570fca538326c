// ENABLE, DISABLE, ADDUSER, REMUSER and SET EVENTS typed into the server window.
#include "EngineFixture.h"
#include "events/EventsFile.h"

namespace kelrin::test {
namespace {

class EventCommandsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Friends starts disabled, with one mask and one entry; MyOps is enabled and empty. The
        // call to shown() then drops what setup printed, so each test checks only its own lines.
        writeEvents(eventsIni({{"Friends", false, {"*!*@a"}, {"ON TEXT:*:#:/echo friends"}},
                               {"MyOps", true, {}, {}}}));
        shown();
    }

    // Rereads events.ini on every call so the test sees what the commands wrote. The model is kept
    // in a member because the returned reference points into it.
    const EventLevel& level(std::size_t index) {
        m_model = EventsFile(temp / "events.ini").model();
        return m_model->levels()[index];
    }

private:
    std::shared_ptr<const EventsModel> m_model;
};

TEST_F(EventCommandsTest, EnableAndDisableReportInTheServerWindow) {
    type("/enable friends");
    EXPECT_TRUE(level(0).enabled);
    // "OPS" finds MyOps, so a level is found by any part of its name regardless of case. With -q
    // nothing is reported, whether the command succeeds or fails.
    type("/disable -q OPS");
    EXPECT_FALSE(level(1).enabled);
    type("/enable nosuch");
    type("/enable -q nosuch");
    type("/DISABLE Friends");
    EXPECT_FALSE(level(0).enabled);
    EXPECT_EQ(shown(),
              (Lines{"12 clStatus Level Friends enabled", "13 clError Level \"nosuch\" not found",
                     "0 clOutputFg -", "12 clStatus Level Friends disabled"}));
}

TEST_F(EventCommandsTest, AddUserTakesAMaskOrMakesOneFromTheNicksAddress) {
    receive({":dave!dave@host.example.org JOIN :#c"});
    shown();
    type("/adduser friends dave");
    // "fr" also finds Friends. The trailing 3 makes a different mask from dave's address than the
    // default: *!*@host.example.org instead of *!dave@*.example.org.
    type("/adduser fr dave 3");
    type("/adduser friends *!*@x.y");
    // *!*@X.Y is reported as added, but the level keeps only *!*@x.y, so a mask that differs only
    // in case is not stored twice. Likewise, *!*@A removes *!*@a.
    type("/adduser friends *!*@X.Y");
    type("/remuser friends *!*@A");
    type("/adduser nosuch dave");
    // Neither an unknown level nor a missing nick changes the masks, and neither prints a line to
    // the server window.
    type("/adduser friends");
    EXPECT_EQ(level(0).users, (Lines{"*!dave@*.example.org", "*!*@host.example.org", "*!*@x.y"}));
    EXPECT_EQ(shown(), (Lines{"14 clNotify *!dave@*.example.org has been added to level Friends",
                              "14 clNotify *!*@host.example.org has been added to level Friends",
                              "14 clNotify *!*@x.y has been added to level Friends",
                              "14 clNotify *!*@X.Y has been added to level Friends",
                              "14 clNotify *!*@A has been removed from level Friends"}));
}

TEST_F(EventCommandsTest, ANickWhoseAddressCannotBeFoundAddsNothing) {
    sent();
    // zed is in no joined channel, so a USERHOST is sent and the error is shown at once. The level
    // keeps only its first mask.
    type("/adduser friends zed 6");
    EXPECT_EQ(sent(), (Lines{"USERHOST zed"}));
    EXPECT_EQ(shown(), (Lines{"13 clError Address of zed not found", "0 clOutputFg -"}));
    EXPECT_EQ(level(0).users, (Lines{"*!*@a"}));
}

TEST_F(EventCommandsTest, SetEventsWritesTheSwitchWhenItChanges) {
    type("/enable friends");
    shown();
    type("/set events off");
    // Turning events off a second time, in other letters, prints no second report; the expected
    // lines hold a single "disabled".
    type("/set EVENTS Off");
    // With events off, even the enabled Friends entry does not run.
    EXPECT_EQ(session->FireEvent("ON TEXT", {"bob", "u@a", "#c", "hi"}), EventResult::Continue);
    type("/set events on");
    EXPECT_TRUE(session->Settings().LevelsEnabled);
    type("/set events maybe");
    // Events stay on after the rejected value, so this fire is what produces the single "echo
    // friends" checked below.
    EXPECT_EQ(session->FireEvent("ON TEXT", {"bob", "u@a", "#c", "hi"}), EventResult::Continue);
    EXPECT_EQ(
        shown(),
        (Lines{"12 clStatus Events have been disabled", "12 clStatus Events have been enabled",
               "13 clError Allowed values for EVENTS are \"ON\" and \"OFF\"", "0 clOutputFg -"}));
    EXPECT_EQ(sent(), (Lines{"echo friends"}));
}

} // namespace
} // namespace kelrin::test

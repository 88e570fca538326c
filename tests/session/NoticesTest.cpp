/*
 * Checks where the session shows an incoming NOTICE and which script events it fires. The
 * table-driven test runs each NoticeCase through one scene: it writes the profile, opens #a and a
 * query with carl, makes #a active and receives the notice. The result is compared with the named
 * window, or with the server window when the name is empty. Two fixed tests cover a notice from a
 * query partner and notices that are empty or halted.
 */
#include "SessionFixture.h"
#include "ui/TChildForm.h"

namespace kelrin::test {
namespace {

class NoticesTest : public SessionTest {};

// One row of the table. The text is the notice body after its leading colon, and the lines are
// what the target window must show.
struct NoticeCase {
    const char* name;
    std::string profile;
    std::string text;
    std::string window; // empty: the server window
    Lines lines;
};

// Lets the test runner label a failing row by its name alone.
void PrintTo(const NoticeCase& row, std::ostream* out) {
    *out << row.name;
}

class NoticeTest : public SessionTest, public testing::WithParamInterface<NoticeCase> {};

// #a and a query with carl are open; #a is the active window.
TEST_P(NoticeTest, ANoticeIsShownWhereItsFormSays) {
    writeProfile(GetParam().profile);
    join("#a", "@me n");
    receive({":carl!c@host PRIVMSG me :hi"});
    shownIn("carl");
    // Drops the events fired while setting up, so the last check sees only those of the notice.
    events.take();
    main.active = session->FindWindow("#a");
    receive({":n!u@host NOTICE me :" + GetParam().text});
    const std::string& window = GetParam().window;
    EXPECT_EQ(window.empty() ? shown() : shownIn(window), GetParam().lines);
    // Both events are expected for every row, including the rows that end up in a channel window.
    EXPECT_EQ(events.take(), (Lines{"ON ANY n||me|", "ON NOTICE n|||" + GetParam().text}));
}

INSTANTIATE_TEST_SUITE_P(
    Forms, NoticeTest,
    testing::Values(
        NoticeCase{"ToChannel", "", "#a :hello", "#a", {"5 clNotice [n]: hello "}},
        NoticeCase{"ToChannelWithColon", "", ":#a :hello :)", "#a", {"5 clNotice [n]: hello :) "}},
        NoticeCase{
            "ToChannelWithoutWindow", "", "#b :hello", "", {"5 clNotice [n]: \x01#b\x01 :hello "}},
        NoticeCase{"Plain",
                   "",
                   "see www.kelrin.test",
                   "",
                   {"5 clNotice [n]: see \x01www.kelrin.test\x01 "}},
        NoticeCase{"ToActiveWindow",
                   "[Output]\nActiveNotice=1\n",
                   "see www.kelrin.test",
                   "#a",
                   {"0 clNotice [n]: see www.kelrin.test "}},
        NoticeCase{
            "ChanOps", "", "-CHANOPS- #a:ops only", "#a", {"5 clOpnotice (n) -CHANOPS- ops only"}},
        // Without a window for its channel a note is not lost.
        NoticeCase{"ChanOpsWithoutWindow",
                   "",
                   "-CHANOPS- #b:ops only",
                   "",
                   {"5 clNotice [n]: -CHANOPS- \x01#b:ops\x01 only "}},
        NoticeCase{"MentionsChanOps",
                   "",
                   "what is -CHANOPS- for?",
                   "",
                   {"5 clNotice [n]: what is -CHANOPS- for? "}}));

TEST_F(NoticesTest, ANoticeFromAQueryPartnerIsShownInTheQuery) {
    logIn();
    receive({":carl!c@host PRIVMSG me :hi"});
    shownIn("carl");
    // The text looks like a channel notice, yet from carl it stays in carl's query with its '#a :'
    // prefix kept, unlike the ToChannel row.
    receive({":carl!c@host NOTICE me :#a :not a channel notice"});
    EXPECT_EQ(shownIn("carl"), (Lines{"5 clNotice #a :not a channel notice"}));
}

TEST_F(NoticesTest, AnEmptyOrHaltedNoticeIsShownNowhere) {
    logIn();
    // An empty notice fires only ON ANY and never ON NOTICE.
    receive({":n!u@host NOTICE me :"});
    EXPECT_EQ(events.take(), (Lines{"ON ANY n||me|"}));
    // Once ON NOTICE is halted, both events still fire but nothing is shown.
    events.halting = {"ON NOTICE"};
    receive({":n!u@host NOTICE me :quiet"});
    EXPECT_EQ(events.take(), (Lines{"ON ANY n||me|", "ON NOTICE n|||quiet"}));
    EXPECT_EQ(shown(), Lines{});
}

} // namespace
} // namespace kelrin::test

/*
 * Tests of NICK handling for other users and for the user, of query renames and halting, and of
 * INVITE and KILL lines. Each test logs in or joins through the SessionTest fixture, feeds server
 * lines with receive, and checks names, shown lines, events, captions, main-window calls and the
 * saved profile.
 */
#include "SessionFixture.h"
#include "config/IniFile.h"
#include "ui/TChildForm.h"

namespace kelrin::test {
namespace {

class NickChangeTest : public SessionTest {};

// bob keeps his prefixes under the new nick in each channel he is in. ON ANY fires once with no
// channel, then ON NICK fires per channel from #b back to #a, and his address moves to the new
// nick.
TEST_F(NickChangeTest, AVoicedNickIsRenamedInEveryChannelFromTheLastWindowToTheFirst) {
    join("#a", "me +bob");
    join("#b", "me @+bob");
    join("#c", "me");
    receive({":bob!b@host NICK :robert"});
    EXPECT_EQ(namesIn("#a"), "+robert me");
    EXPECT_EQ(namesIn("#b"), "@robert me");
    for (const char* channel : {"#a", "#b"})
        EXPECT_EQ(shownIn(channel), (Lines{"11 clNick bob is now known as robert"})) << channel;
    EXPECT_EQ(shownIn("#c"), Lines{});
    EXPECT_EQ(events.take(), (Lines{"ON ANY bob|b@host||", "ON NICK robert|b@host|#b|bob robert",
                                    "ON NICK robert|b@host|#a|bob robert"}));
    EXPECT_EQ(session->Addresses().Find("robert"), "b@host");

    // Removing the operator status still shows the voice kept under the new nick.
    receive({":me!u@h MODE #b -o robert"});
    EXPECT_EQ(namesIn("#b"), "+robert me");
}

// Changing bob to carl, whose query already exists, leaves carl's query in place. After the second
// change, bob's query is named robert, no bob query is left, and the main window is told of the
// rename.
TEST_F(NickChangeTest, AQueryTakesThePartnersNewNick) {
    logIn();
    receive({":bob!b@host PRIVMSG me :hi", ":carl!c@host PRIVMSG me :hey", ":bob!b@host NICK :carl",
             ":bob!b@host NICK :robert"});
    EXPECT_NE(session->FindWindow("carl"), nullptr);
    TChildForm* query = session->FindWindow("robert");
    ASSERT_NE(query, nullptr);
    EXPECT_EQ(session->FindWindow("bob"), nullptr);
    EXPECT_EQ(query->WindowName(), "robert");
    EXPECT_EQ(main.calls.back(), "Renamed robert");
}

// The user's own change updates the current nick, the captions, each window's label and the main
// window's entry. It keeps the user's @ in the list and, with SaveLastNick, writes the new nick
// back as Nick1.
TEST_F(NickChangeTest, OwnNickChangesCaptionsLabelsTheWindowListAndTheSavedNick) {
    writeProfile("[Misc]\nSaveLastNick=1\n[Main]\nNick1=me\n");
    join("#a", "@me bob");
    receive({":me!u@h NICK :myself"});
    EXPECT_EQ(session->FSock().CurrentNick(), "myself");
    EXPECT_EQ(shown(), (Lines{"11 clNick You are now known as myself"}));
    EXPECT_EQ(view.caption, "myself on TestNet");
    EXPECT_EQ(windows.find("#a")->view.label, "myself on TestNet");
    EXPECT_EQ(main.calls, (Lines{"Entry TestNet:myself"}));
    EXPECT_EQ(namesIn("#a"), "@myself bob");
    EXPECT_TRUE(session->FindWindow("#a")->OwnStatus().Op);
    EXPECT_EQ(IniFile(profile).readString("Main", "Nick1"), "myself");
}

// Halting ON ANY hides both changes, yet the list and the caption follow them.
TEST_F(NickChangeTest, AHaltedChangeIsNotShownButTheListsFollowIt) {
    join("#a", "me bob");
    events.halting = {"ON ANY"};
    receive({":bob!b@host NICK :robert", ":me!u@h NICK :myself"});
    EXPECT_EQ(namesIn("#a"), "myself robert");
    EXPECT_EQ(shownIn("#a"), Lines{});
    EXPECT_EQ(shown(), Lines{});
    EXPECT_EQ(events.take(), (Lines{"ON ANY bob|b@host||", "ON ANY me|u@h||"}));
    EXPECT_EQ(view.caption, "myself on TestNet");
}

// An invitation fires ON INVITE before ON ANY, the reverse of other lines, and shows the channel
// between \x01 marks. Halting either event hides it.
TEST_F(NickChangeTest, InvitationsAreOfferedTwiceThenShown) {
    logIn();
    receive({":bob!b@host INVITE me :#fun"});
    EXPECT_EQ(shown(), (Lines{"12 clStatus bob (b@host) has invited you to \x01#fun\x01",
                              "0 clOutputFg -"}));
    EXPECT_EQ(events.take(), (Lines{"ON INVITE bob|b@host|#fun|", "ON ANY bob|b@host|#fun|"}));
    for (const char* halting : {"ON INVITE", "ON ANY"}) {
        events.halting = {halting};
        receive({":bob!b@host INVITE me :#fun"});
        EXPECT_EQ(shown(), Lines{}) << halting;
    }
}

TEST_F(NickChangeTest, AKillIsShownInTheServerWindow) {
    logIn();
    receive({":oper!o@host KILL me :irc.test!oper (spamming)"});
    // The killer's reason arrives already in parentheses and is wrapped once more.
    EXPECT_EQ(shown(), (Lines{"5 clNotice me killed by oper ((spamming))", "0 clOutputFg -"}));
}

} // namespace
} // namespace kelrin::test

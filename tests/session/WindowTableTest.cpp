/*
 * Checks the session's table of child windows. It covers how ChildWindow finds or makes channel
 * and query windows by name without regard to case, and how a closed window leaves the table
 * before it is freed. It also checks how joins and messages reach their windows, how ignore and
 * notify lists come from the profile, that no window is made while the session is destroyed, and
 * where channel logs are written.
 */
#include "SessionFixture.h"
#include "ui/TChildForm.h"

namespace kelrin::test {
namespace {

class WindowTableTest : public SessionTest {};

TEST_F(WindowTableTest, ChannelsGetChannelWindowsAndOtherNamesQueries) {
    writeProfile("[Misc]\nWhoisOnMsg=1\n");
    logIn();
    // With the last argument true, ChildWindow may create the window; with false it only looks one
    // up, as the calls below show.
    TChildForm* channel = session->ChildWindow("#Kelrin", "", true);
    TChildForm* query = session->ChildWindow("bob", "b@host", true);
    ASSERT_NE(channel, nullptr);
    ASSERT_NE(query, nullptr);
    EXPECT_EQ(channel->Kind(), TWindowKind::wtChannel);
    EXPECT_EQ(query->Kind(), TWindowKind::wtQuery);
    EXPECT_EQ(query->WindowName(), "bob");
    EXPECT_EQ(query->Address(), "b@host");
    EXPECT_EQ(channel->Label(), "me on TestNet");
    // Lookups ignore case, and an existing window comes back even when creation is allowed, so no
    // second window is made.
    EXPECT_EQ(session->ChildWindow("#KELRIN", "", false), channel);
    EXPECT_EQ(session->ChildWindow("BOB", "", true), query);
    EXPECT_EQ(session->ChildWindow("carl", "", false), nullptr);
    EXPECT_EQ(main.calls, (Lines{"Added #Kelrin", "Added bob"}));
    EXPECT_EQ(windows.created, (Lines{"#Kelrin", "bob"}));
    // A newly made channel window already holds one line.
    EXPECT_EQ(windows.find("#Kelrin")->view.shown.size(), 1u);
    // WhoisOnMsg makes the new query send WHOIS for bob, read once the clock has moved.
    reactor.advance(500);
    EXPECT_EQ(sent(), (Lines{"WHOIS bob"}));
}

TEST_F(WindowTableTest, AClosedWindowLeavesTheTableAndIsFreedAfterTheCall) {
    logIn();
    TChildForm* channel = session->ChildWindow("#a", "", true);
    // Closing drops #a from the table at once and sends the part line, but the window object lives
    // until pending work runs.
    channel->Closing();
    EXPECT_EQ(session->FindWindow("#a"), nullptr);
    EXPECT_NE(windows.find("#a"), nullptr);
    EXPECT_EQ(sent(), (Lines{"part #a :Taking my Kelrin IRC elsewhere..."}));
    reactor.runPending();
    EXPECT_EQ(windows.find("#a"), nullptr);
    EXPECT_EQ(session->Windows().size(), 0u);
}

TEST_F(WindowTableTest, OwnJoinOpensTheChannelAndAnotherJoinIsShownThere) {
    logIn();
    receive({":me!u@h JOIN :#a", ":bob!b@host JOIN :#a"});
    EXPECT_EQ(shownIn("#a"),
              (Lines{"2 clJoin Now talking in #a", "2 clJoin bob (b@host) has joined #a"}));
    EXPECT_EQ(sent(), (Lines{"MODE #a"}));
    // The NAMES wait list holds the channel name in upper case.
    EXPECT_EQ(session->Data().NamesPending, (Lines{"#A"}));
    EXPECT_EQ(session->Addresses().Find("bob"), "b@host");
    // The own join fires ON JOINED with an empty nick field; bob's join fires ON ANY before ON
    // JOIN.
    EXPECT_EQ(events.take(),
              (Lines{"ON JOINED |u@h|#a|", "ON ANY bob|b@host|#a|", "ON JOIN bob|b@host|#a|"}));
}

TEST_F(WindowTableTest, ChannelMembersAreMarkedByTheIgnoreAndNotifyListsAsTheyAreNow) {
    writeProfile("[Ignore]\nCount=1\n1=*!*@bad.example\n"
                 "[Notify]\nEnabled=1\nCount=2\n1=pal*\n2=bob\n");
    open();
    EXPECT_TRUE(session->IsIgnored("troll", "t@bad.example"));
    EXPECT_FALSE(session->IsIgnored("troll", "t@good.example"));
    // Notify entries match without case and allow wildcards: pal* takes PALLY, but bob does not
    // take bobby.
    EXPECT_TRUE(session->IsOnNotifyList("PALLY"));
    EXPECT_TRUE(session->IsOnNotifyList("bob"));
    EXPECT_FALSE(session->IsOnNotifyList("bobby"));
    // Destroying the session lets the next open read the rewritten profile.
    session.reset();

    writeProfile("[Notify]\nEnabled=0\nCount=1\n1=bob\n");
    open();
    // With Notify disabled, a listed nick no longer counts.
    EXPECT_FALSE(session->IsOnNotifyList("bob"));
}

TEST_F(WindowTableTest, MessagesGoToTheirChannelOrTheSendersQuery) {
    logIn();
    receive({":me!u@h JOIN :#a", ":bob!b@host PRIVMSG #a :see www.kelrin.test",
             ":bob!b@host PRIVMSG me :psst"});
    // The own join opens #a and the channel message shows there; the private message opens a query
    // named bob whose caption carries the address.
    EXPECT_EQ(shownIn("#a"), (Lines{"2 clJoin Now talking in #a",
                                    "0 clOutputFg <bob> see \x01www.kelrin.test\x01"}));
    EXPECT_EQ(shownIn("bob"), (Lines{"0 clOutputFg <bob> psst"}));
    EXPECT_EQ(windows.find("bob")->view.caption, "bob [b@host]");

    events.halting = {"ON TEXT"};
    receive({":bob!b@host PRIVMSG #a :hidden"});
    EXPECT_EQ(shownIn("#a"), Lines{});
}

TEST_F(WindowTableTest, NoWindowIsMadeWhileTheSessionIsDestroyed) {
    logIn();
    receive({":me!u@h JOIN :#a"});
    sent();
    // The QUIT of a closing session waits for the line to leave; a message may come in.
    TServerForm* closing = session.get();
    // Wraps the send hook so that window creation can be tried while the QUIT leaves during
    // destruction; recorded keeps the fixture's hook so sent() still sees the line.
    closing->FSock().OnSend = [closing,
                               recorded = closing->FSock().OnSend](const std::string& line) {
        EXPECT_EQ(closing->ChildWindow("late", "x@y", true), nullptr);
        EXPECT_EQ(closing->OpenWindow("#late", TWindowKind::wtChannel), nullptr);
        recorded(line);
    };
    session.reset();
    EXPECT_EQ(sent(), (Lines{"QUIT :" + TSettings(folders).Main.QuitMsg}));
    // #a is gone together with the session.
    EXPECT_EQ(windows.find("#a"), nullptr);
}

TEST_F(WindowTableTest, ChannelLogsSortedByNetworkGoUnderTheNetworkLabel) {
    // LogPath ends in a backslash, yet the log is expected under temp/Logs and then the network
    // label.
    writeProfile("[Logs]\nChannel=1\nSortByNet=1\nLogPath=Logs\\\n");
    logIn();
    receive({":me!u@h JOIN :#a"});
    const std::filesystem::path log = session->FindWindow("#a")->Log().FileName();
    EXPECT_EQ(log.parent_path(), temp / "Logs" / "TestNet");
    EXPECT_TRUE(std::filesystem::exists(log));
}

} // namespace
} // namespace kelrin::test

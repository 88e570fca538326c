/*
 * Checks the channel built-ins in the CommandTest session. Table cases compare each typed line
 * with what is sent at once, queued and shown. Fixture tests follow temporary bans on the fake
 * reactor's clock, the window kept for /hop, nick-list selection for /toggleops and repeated
 * /names replies.
 */
#include "CommandFixture.h"
#include "ui/NickList.h"
#include "ui/TChildForm.h"

namespace kelrin::test {
namespace {

class ChannelCommands : public CommandCases {
protected:
    // Only a /part that names no channel uses this message: "/part" in #c sends it, while "/part
    // #x" sends an empty reason.
    void SetUp() override {
        CommandCases::SetUp();
        session->Settings().Main.PartMsg = "off to lunch";
    }
};

TEST_P(ChannelCommands, SendAndShow) {
    runCase();
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ChannelCommands,
    testing::Values(
        CommandCase{"PartAChannel", "#c", "/part #x see you", {"part #x :see you"}},
        CommandCase{"PartWithoutReason", "#c", "/part #x", {"part #x :"}},
        CommandCase{"PartTheLinesChannel", "#c", "/part", {"part #c :off to lunch"}},
        CommandCase{"PartNothingFromTheServerWindow", "", "/part"},
        CommandCase{"HopPartsAndJoins", "#c", "/hop", {"part #c :"}, {"join #c"}},
        CommandCase{"HopNeedsAWindow", "", "/hop"},
        CommandCase{"KickWithKungFu", "#c", "/kick #c bob", {"KICK #c bob :Kung Fu Kick"}},
        CommandCase{
            "KickWithAReason", "#c", "/kick #c bob out you go", {"KICK #c bob :out you go"}},
        CommandCase{"KickWithTooFewParameters", "#c", "/kick #c", {"KICK #c  :Kung Fu Kick"}},
        CommandCase{"InviteIsQueuedWithTheChannelTrimmed",
                    "#a",
                    "/invite bob  #c ",
                    {},
                    {"INVITE bob :#c"}},
        CommandCase{"TopicOfTheLinesChannel", "#c", "/topic", {"TOPIC #c"}},
        CommandCase{"TopicOfAnother", "#c", "/topic #x", {"TOPIC #x"}},
        CommandCase{"TopicSet", "#a", "/topic #c new topic", {"TOPIC #c :new topic"}},
        CommandCase{"TopicTextForTheLinesChannel", "#c", "/topic all new", {"TOPIC #c :all new"}},
        CommandCase{"BanWithMaskType2", "#c", "/ban #c bob", {"MODE #c +b *!u@*.q.r"}},
        CommandCase{"BanWithMaskType3", "#c", "/ban #c bob 3", {"MODE #c +b *!*@p.q.r"}},
        CommandCase{"BanWithAnUnreadableType", "#c", "/ban #c bob x", {"MODE #c +b *!u@*.q.r"}},
        CommandCase{"Unban", "#c", "/unban #c BOB 4", {"MODE #c -b BOB!*@*.*"}},
        CommandCase{"Names", "#c", "/names #c", {"NAMES #c"}}),
    [](const auto& info) { return std::string(info.param.name); });

class ChannelCommandsTest : public CommandTest {
protected:
    // Leaves one row selected in #c's nick list; the nick must be in the list, since Find's result
    // is dereferenced.
    void select(const std::string& nick) {
        NickList& nicks = session->FindWindow("#c")->Nicks();
        nicks.ClearSelection();
        nicks.Select(nicks.RowOf(*nicks.Find(nick)));
    }
};

TEST_F(ChannelCommandsTest, ATemporaryBanIsLiftedWhenItsTimeIsUp) {
    type("#c", "/ban -u30 #c bob 3");
    EXPECT_EQ(sent(), (Lines{"MODE #c +b *!*@p.q.r"}));
    // -u30 is 30 seconds on the reactor's millisecond clock: nothing happens at 29999 ms, the
    // unban goes at 30000, and no ban is left waiting.
    reactor.advance(29999);
    EXPECT_EQ(sent(), Lines{});
    reactor.advance(1);
    EXPECT_EQ(sent(), (Lines{"MODE #c -b *!*@p.q.r"}));
    EXPECT_EQ(interpreter().TempBans().Waiting(), 0u);
}

TEST_F(ChannelCommandsTest, TheSecondsOfATemporaryBan) {
    // The option's letter case does not matter. The bare, non-numeric and trailing-letter forms
    // still ban, and all three unban by 60 seconds in total. Each sent() drains the ban line just
    // sent.
    for (const char* option : {"-U5", "-u", "-uabc", "-u5x"}) {
        type("#c", std::string("/ban ") + option + " #c bob");
        sent();
    }
    reactor.advance(5000);
    EXPECT_EQ(sent(), (Lines{"MODE #c -b *!u@*.q.r"})) << "only -U5 ends after 5 seconds";
    reactor.advance(55000);
    EXPECT_EQ(sent(), (Lines(3, "MODE #c -b *!u@*.q.r")));
}

TEST_F(ChannelCommandsTest, ClosingTheSessionCancelsItsTemporaryBans) {
    type("#c", "/ban -u30 #c bob");
    EXPECT_EQ(interpreter().TempBans().Waiting(), 1u);
    // Destroying the session must leave no active timer, so advancing past the ban's end has
    // nothing left to run.
    session.reset();
    EXPECT_EQ(reactor.activeTimerCount(), 0);
    reactor.advance(60000);
}

// A mask from a server is a name, never a line to expand or split.
TEST_F(ChannelCommandsTest, TheUnbanCarriesTheMaskAsItIs) {
    // With type 7 the user part, $ and | included, stays in *!$me|/quit@*, and the same text must
    // appear in both MODE lines one second apart.
    session->NoteAddress("eve", "$me|/quit@h.x.y");
    type("#c", "/ban -u1 #c eve 7");
    reactor.advance(1000);
    EXPECT_EQ(sent(), (Lines{"MODE #c +b *!$me|/quit@*", "MODE #c -b *!$me|/quit@*"}));
}

TEST_F(ChannelCommandsTest, HopKeepsTheWindowForTheRejoin) {
    type("#c", "/hop");
    // After the server echoes our own PART, #c must still exist and be marked to stay open.
    receive({":me!u@h PART #c"});
    ASSERT_NE(session->FindWindow("#c"), nullptr);
    EXPECT_TRUE(session->FindWindow("#c")->KeepOpenWhenParted());
}

TEST_F(ChannelCommandsTest, ToggleOpsFollowsTheSelectedEntrysSymbol) {
    // With nothing selected the first /toggleops sends nothing; then bob, listed without @, gets
    // +o and carl, listed with @, gets -o.
    type("#c", "/toggleops");
    select("bob");
    type("#c", "/toggleops");
    select("carl");
    type("#c", "/toggleops");
    EXPECT_EQ(sent(), (Lines{"MODE #c +o bob", "MODE #c -o carl"}));
}

TEST_F(ChannelCommandsTest, NamesAskedForAgainFillTheListAnew) {
    // Asked for as #C, the reply for #c still refills its list. For #gone, which has no window,
    // the names and the end line show in the server window.
    type("#c", "/names #C");
    receive({":irc.test 353 me = #c :@me bob zed", ":irc.test 366 me #c :End of /NAMES list."});
    EXPECT_EQ(namesIn("#c"), "@me bob zed");
    type("#c", "/names #gone");
    receive({":irc.test 353 me = #gone :amy", ":irc.test 366 me #gone :End of /NAMES list."});
    EXPECT_EQ(shownAll(), (Lines{"* 12 clStatus amy", "* 12 clStatus #gone: End of names",
                                 "* 0 clOutputFg -"}));
}

} // namespace
} // namespace kelrin::test

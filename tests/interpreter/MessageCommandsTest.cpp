/*
 * Checks the message commands by typing lines into windows and comparing what goes out and what is
 * shown. Most checks are CommandCase rows run by the shared runCase. A row gives the window typed
 * in (empty for the server window), the line, the lines sent at once, the lines left in the send
 * queue and the lines shown, and any list left out means nothing is expected. A shown line starts
 * with the window name, or * for the server window, followed by a number and a colour name. A few
 * fixture tests cover settings, stored state and DCC chats.
 */
#include "CommandFixture.h"
#include "FakeChat.h"
#include "ui/TChildForm.h"

namespace kelrin::test {
namespace {

class MessageCommands : public CommandCases {};

TEST_P(MessageCommands, SendAndShow) {
    runCase();
}

// Rows to note: the text after the /msg target keeps its leading space, and /query drops the extra
// spaces before the nick. A nick with no window gets a *nick* echo in the window typed in, but a
// channel with no window gets an own-text echo there. /notice and /ctcpreply echo in the server
// window. /opmsg sends at once, /opnotice is queued. /away with text is queued, a bare /away is
// sent at once. For /dccmsg, a nick that only has a query window gets an error marked (2).
INSTANTIATE_TEST_SUITE_P(
    Lines, MessageCommands,
    testing::Values(
        CommandCase{"MsgEchoesInTheTargetsWindow",
                    "#a",
                    "/msg bob  two spaces",
                    {},
                    {"PRIVMSG bob : two spaces"},
                    {"bob 0 clMyText <me>  two spaces"}},
        CommandCase{"MsgToANickWithoutWindowEchoesWhereTyped",
                    "#c",
                    "/msg carl psst",
                    {},
                    {"PRIVMSG carl :psst"},
                    {"#c 0 clPrivMsg *carl* psst"}},
        CommandCase{"MsgFromTheServerWindow",
                    "",
                    "/msg carl psst",
                    {},
                    {"PRIVMSG carl :psst"},
                    {"* 0 clPrivMsg *carl* psst"}},
        CommandCase{"MsgToAChannelWithoutWindow",
                    "#c",
                    "/msg #elsewhere hi",
                    {},
                    {"PRIVMSG #elsewhere :hi"},
                    {"#c 0 clMyText <me> hi"}},
        CommandCase{"NoticeEchoesInTheServerWindow",
                    "#c",
                    "/notice carl heads up",
                    {},
                    {"NOTICE carl :heads up"},
                    {"* 0 clNotice [carl]: heads up"}},
        CommandCase{"NoticeWithoutTargetDoesNothing", "#c", "/notice"},
        CommandCase{"MeActsInTheWindow",
                    "#c",
                    "/me waves",
                    {},
                    {"PRIVMSG #c :\x01"
                     "ACTION waves\x01"},
                    {"#c 1 clAction me waves"}},
        CommandCase{"DescribeIsMe",
                    "bob",
                    "/describe nods",
                    {},
                    {"PRIVMSG bob :\x01"
                     "ACTION nods\x01"},
                    {"bob 1 clAction me nods"}},
        CommandCase{"MeNeedsAWindow", "", "/me waves"},
        CommandCase{"QueryOpensTheWindowAndSays",
                    "#c",
                    "/query   carl hi there",
                    {},
                    {"PRIVMSG carl :hi there"},
                    {"carl 0 clMyText <me> hi there"}},
        CommandCase{"QueryWithoutANickOpensNothing", "#c", "/query"},
        CommandCase{"CtcpUpperCasesTheCommand",
                    "#c",
                    "/ctcp bob version",
                    {},
                    {"PRIVMSG bob :\x01VERSION \x01"}},
        CommandCase{"CtcpPingWithTextKeepsIt",
                    "#c",
                    "/ctcp bob PING 42",
                    {},
                    {"PRIVMSG bob :\x01PING 42\x01"}},
        CommandCase{"CtcpReplyShowsThenSends",
                    "#c",
                    "/ctcpreply bob VERSION Kelrin 1.0",
                    {},
                    {"NOTICE bob :\x01VERSION Kelrin 1.0\x01"},
                    {"* 0 clCtcp [VERSION bob]: Kelrin 1.0"}},
        CommandCase{"OpMsgGoesToTheOtherOperatorsAtOnce",
                    "#c",
                    "/opmsg #c meet now",
                    {"PRIVMSG carl,dave :-CHANOPS- #c:meet now"},
                    {},
                    {"#c 12 clMedia -CHANOPS- meet now"}},
        CommandCase{"OpNoticeIsQueued",
                    "#c",
                    "/opnotice #c meet now",
                    {},
                    {"NOTICE carl,dave :-CHANOPS- #c:meet now"},
                    {"#c 5 clMedia (me) -CHANOPS- meet now"}},
        CommandCase{"OpMsgWithoutOps",
                    "#a",
                    "/opmsg #a hi",
                    {},
                    {},
                    {"* 13 clError You're not an op", "* 0 clOutputFg -"}},
        CommandCase{"QuoteSendsTheLineAsItIs", "", "/quote PRIVMSG x :y", {"PRIVMSG x :y"}},
        CommandCase{"VerboseIsQuote", "", "/verbose WHO #c", {"WHO #c"}},
        CommandCase{"Mode", "#c", "/mode #c +o bob", {"MODE #c +o bob"}},
        CommandCase{"Gag", "#c", "/gag bob now", {"MODE bob +z"}},
        CommandCase{"AwayWithAMessageIsQueued", "", "/away at lunch", {}, {"AWAY :at lunch"}},
        CommandCase{"BackAtOnce", "", "/away", {"AWAY"}},
        CommandCase{"DccMsgWithoutAChat",
                    "#c",
                    "/dccmsg zed hi",
                    {},
                    {},
                    {"* 13 clError DCCMSG: No DCC established with zed", "* 0 clOutputFg -"}},
        CommandCase{"DccMsgToAQuery",
                    "#c",
                    "/dccmsg bob hi",
                    {},
                    {},
                    {"* 13 clError DCCMSG (2): No DCC established with bob", "* 0 clOutputFg -"}},
        CommandCase{"DccMsgWithoutText", "#c", "/dccmsg bob"}),
    [](const auto& info) { return std::string(info.param.name); });

// Fixture for checks that need setup or state beyond what a row can hold.
class MessageCommandsTest : public CommandTest {};

TEST_F(MessageCommandsTest, CtcpPingCarriesTheLocalTimeInSeconds) {
    reactor.setWallClock(DateTime::fromCivil(2024, 3, 2, 12, 0, 0));
    type("#c", "/ctcp bob ping");
    // 1709380800 is the Unix seconds of the civil time set above, taken with no zone offset.
    EXPECT_EQ(queued(), (Lines{"PRIVMSG bob :\x01PING 1709380800\x01"}));
}

TEST_F(MessageCommandsTest, EchoesFollowTheSettings) {
    session->Settings().Layout.HideOwnNick = true;
    session->Settings().Output.ActiveNotice = true;
    session->Settings().Output.ActiveErrors = true;
    main.active = session->FindWindow("#a");
    type("#c", "/msg bob hi");
    type("#c", "/notice carl hi");
    type("#a", "/opmsg #a hi");
    // With HideOwnNick, own text shows as "> hi" and not "<me> hi". The notice and the error go to
    // the active window #a and not to the server window, and no "-" line follows the error.
    EXPECT_EQ(shownAll(), (Lines{"#a 0 clNotice [carl]: hi", "#a 13 clError You're not an op",
                                 "bob 0 clMyText > hi"}));
}

TEST_F(MessageCommandsTest, AwayIsKeptUntilTheUserIsBack) {
    type("", "/away at lunch");
    EXPECT_EQ(session->Data().AwayMessage, "at lunch");
    type("", "/away");
    EXPECT_EQ(session->Data().AwayMessage, "");
}

TEST_F(MessageCommandsTest, DccMsgSaysOneLineToTheChatOfAnyServer) {
    TChildForm& chat = *session->OpenWindow("zed", TWindowKind::wtDCCChat);
    std::vector<std::string> toPeer;
    chat.SetChatConnection(std::make_unique<FakeChat>(false, true, toPeer));
    main.chats = {&chat};
    // With the server windows cleared, the chat can only be found through main's list of chats.
    // ZED finds zed even though the case differs.
    main.serverWindows.clear();
    type("#c", "/dccmsg ZED hi\r\nthere");
    // Only the first line of the typed text reaches the peer, and nothing is queued for the
    // server.
    EXPECT_EQ(toPeer, (Lines{"hi\n\r"}));
    EXPECT_EQ(shownAll(), (Lines{"zed 0 clMyText <me> hi"}));
    EXPECT_EQ(queued(), Lines{});
}

} // namespace
} // namespace kelrin::test

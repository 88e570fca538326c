// Lines the session builds by itself from what a server or another user sent: a name that
// would change the line's shape keeps the line from being sent at all.
#include "SessionFixture.h"

namespace kelrin::test {
namespace {

using namespace std::string_literals;

// One hostile scenario: the received lines are fed in order after joining #a. An empty sent list
// means the session must refuse to build its own line at all.
struct OwnLineCase {
    const char* name;
    std::string profile;
    Lines received;
    Lines sent; // at once and by the queue
};

void PrintTo(const OwnLineCase& row, std::ostream* out) {
    *out << row.name;
}

class OwnLinesTest : public SessionTest, public testing::WithParamInterface<OwnLineCase> {};

TEST_P(OwnLinesTest, AreSentOnlyWhenEachParameterIsOfItsKind) {
    writeProfile(GetParam().profile);
    join("#a", "@me");
    receive(GetParam().received);
    // Moving the clock 10000 ms lets queued lines leave too, so an empty expectation means nothing
    // was sent, not merely delayed.
    reactor.advance(10000);
    EXPECT_EQ(sent(), GetParam().sent);
}

// Auto-op for every address, so only the shape of the joining nick decides whether MODE +o is
// sent.
const std::string kAutoOp = "[AutoOp]\nEnabled=1\nCount=1\n1=*!*@*\n";
// Makes a new query send WHOIS for its sender; the rows with a comma in the nick rely on it.
const std::string kWhois = "[Misc]\nWhoisOnMsg=1\n";

// Each clean row shows the line that is sent, and its hostile twin changes one parameter (a space,
// comma, control byte, NUL, extra CTCP mark or extra word) and expects nothing. The s suffix
// builds a std::string that keeps the embedded \0; a plain literal would end at it. In the Protect
// row the mode line both ops and deops bob, and only MODE #a +o bob is expected back.
INSTANTIATE_TEST_SUITE_P(
    Hostile, OwnLinesTest,
    testing::Values(
        OwnLineCase{"OwnJoin", "", {":me!u@h JOIN :#ok"}, {"MODE #ok"}},
        OwnLineCase{"OwnJoinOfAChannelWithSpaces", "", {":me!u@h JOIN :#j x | /quit injected"}, {}},
        OwnLineCase{"OwnJoinOfAChannelList", "", {":me!u@h JOIN :#b,#c"}, {}},
        OwnLineCase{"OwnJoinOfAChannelWithABell", "", {":me!u@h JOIN :#bell\x07"}, {}},
        OwnLineCase{"OwnJoinOfAChannelWithANul", "", {":me!u@h JOIN :#n\0ul"s}, {}},
        OwnLineCase{"AutoOp", kAutoOp, {":bob!u@h JOIN :#a"}, {"MODE #a +o bob"}},
        OwnLineCase{"AutoOpOfANickList", kAutoOp, {":bob,eve!u@h JOIN :#a"}, {}},
        OwnLineCase{"Protect",
                    "[Protect]\nEnabled=1\nCount=1\n1=bob!*@*\n",
                    {":bob!u@h JOIN :#a", ":eve!e@h MODE #a +o-o bob bob"},
                    {"MODE #a +o bob"}},
        OwnLineCase{"WhoisOfANewQuery", kWhois, {":bob!u@h PRIVMSG me :hi"}, {"WHOIS bob"}},
        OwnLineCase{"WhoisOfANickWithAComma", kWhois, {":bob,eve!u@h PRIVMSG me :hi"}, {}},
        OwnLineCase{"CtcpReply",
                    "",
                    {":bob!u@h PRIVMSG me :\x01PING 1 2\x01"},
                    {"NOTICE bob :\x01PING 1 2\x01"}},
        OwnLineCase{"CtcpReplyToANickList", "", {":bob,eve!u@h PRIVMSG me :\x01PING 1\x01"}, {}},
        OwnLineCase{"CtcpReplyEchoingANul", "", {":bob!u@h PRIVMSG me :\x01PING 1\0x\x01"s}, {}},
        OwnLineCase{"CtcpReplyEchoingACtcpMark",
                    "",
                    {":bob!u@h PRIVMSG me :\x01PING 1\x01VERSION\x01"},
                    {}},
        OwnLineCase{"PassRequest",
                    "",
                    {":irc.test NOTICE me :to continue to connect you must type /QUOTE PASS 1234"},
                    {"PASS 1234"}},
        OwnLineCase{"PassRequestOfTwoWords",
                    "",
                    {":irc.test NOTICE me :to continue to connect you must type /QUOTE PASS 1 2"},
                    {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A welcome without a target keeps the nick the client sent, so the user modes go to it.
TEST_F(OwnLinesTest, AWelcomeWithoutATargetKeepsTheNickSent) {
    connect();
    receive({":irc.test 001", ":irc.test 376 :End of /MOTD command."});
    EXPECT_EQ(session->MyNick(), "me");
    // USERHOST and MODE both carry me, the nick kept because 001 named no target.
    EXPECT_EQ(sent(), (Lines{"ISIRCX", "USERHOST me", "MODE me +i"}));
}

} // namespace
} // namespace kelrin::test

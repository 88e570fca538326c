/*
 * Feeds MODE lines, channel mode replies (324) and feature lines (005) through a logged-in session
 * fixture. The checks cover nick lists, lines shown in windows, script events and the key, limit
 * and mode string each channel window keeps. Parameterised tables cover the events fired for
 * status changes and the re-opping of protected users set in the profile. Events are compared as
 * text of the form "ON NAME nick|address|channel|rest", drained with take() after each check.
 */
#include "SessionFixture.h"
#include "ui/TChildForm.h"

namespace kelrin::test {
namespace {

class ChannelModeTest : public SessionTest {};

// bob gains @ and carl loses +. The shown line keeps a trailing space, and only the op fires an
// event: there is no devoice event and no MODE event.
TEST_F(ChannelModeTest, StatusChangesOfOthersFireTheirEventsAndNoModeEvent) {
    join("#a", "@me bob +carl");
    receive({":alice!a@host MODE #a +o-v bob carl"});
    EXPECT_EQ(namesIn("#a"), "@bob @me carl");
    EXPECT_EQ(shownIn("#a"), (Lines{"7 clMode alice sets mode: +o-v bob carl "}));
    EXPECT_EQ(events.take(), (Lines{"ON OP alice|a@host|#a|bob"}));
}

// events lists every event the line should fire, in order. ownOp is whether the user should hold
// op afterwards.
struct OpEventCase {
    const char* name;
    std::string line;
    Lines events;
    bool ownOp;
};

void PrintTo(const OpEventCase& row, std::ostream* out) {
    *out << row.name;
}

class OpEventTest : public SessionTest, public testing::WithParamInterface<OpEventCase> {};

// The user starts without op, and bob and dave start as ops.
TEST_P(OpEventTest, NamesWhoSetTheStatusOnWhom) {
    join("#a", "me @bob carl @dave");
    receive({GetParam().line});
    EXPECT_EQ(events.take(), GetParam().events);
    EXPECT_EQ(session->FindWindow("#a")->OwnStatus().Op, GetParam().ownOp);
}

// Opping the user fires OPED with an empty last field and sets OwnStatus().Op. +q counts as an op.
// A change from a server, which has no nick!user@host, uses the server name in both fields and
// adds SERVERMODE with the mode text. Each mask of "+b-b" fires a BAN event.
INSTANTIATE_TEST_SUITE_P(
    Statuses, OpEventTest,
    testing::Values(
        OpEventCase{"Op", ":bob!b@h MODE #a +o carl", {"ON OP bob|b@h|#a|carl"}, false},
        OpEventCase{"Deop", ":bob!b@h MODE #a -o dave", {"ON DEOP bob|b@h|#a|dave"}, false},
        OpEventCase{"Oped", ":bob!b@h MODE #a +o me", {"ON OPED bob|b@h|#a|"}, true},
        OpEventCase{"OwnerIsAnOpToo", ":bob!b@h MODE #a +q carl", {"ON OP bob|b@h|#a|carl"}, false},
        OpEventCase{
            "ServerOp",
            ":irc.test MODE #a +o carl",
            {"ON SERVEROP irc.test|irc.test|#a|carl", "ON SERVERMODE irc.test|irc.test|#a|+o carl"},
            false},
        OpEventCase{
            "ServerDeop",
            ":irc.test MODE #a -o bob",
            {"ON SERVERDEOP irc.test|irc.test|#a|bob", "ON SERVERMODE irc.test|irc.test|#a|-o bob"},
            false},
        OpEventCase{
            "ServerOped",
            ":irc.test MODE #a +o me",
            {"ON SERVEROPED irc.test|irc.test|#a|", "ON SERVERMODE irc.test|irc.test|#a|+o me"},
            true},
        OpEventCase{"Bans",
                    ":bob!b@h MODE #a +b-b *!*@x *!*@y",
                    {"ON BAN bob|b@h|#a|*!*@x", "ON BAN bob|b@h|#a|*!*@y"},
                    false}));

// The MODE event carries the old mode string, key and limit, then the key and limit this change
// sets, empty when unchanged. Hence "+nt;;0;secret;" for +k and "+ntk;secret;0;;25" for +l.
TEST_F(ChannelModeTest, KeyAndLimitOfAnotherUserFireTheModeEventWithTheOldValuesFirst) {
    TChildForm& window = join("#a", "@me bob");
    receive({":irc.test 324 me #a +nt"});
    shownIn("#a");
    receive({":bob!b@host MODE #a +k secret"});
    EXPECT_EQ(window.Key(), "secret");
    EXPECT_EQ(window.ModeString(), "+ntk");
    receive({":bob!b@host MODE #a +l 25"});
    EXPECT_EQ(window.Limit(), 25);
    EXPECT_EQ(events.take(), (Lines{"ON MODE bob|b@host|#a|+nt;;0;secret;",
                                    "ON MODE bob|b@host|#a|+ntk;secret;0;;25"}));

    // A key taken off takes its parameter, so the op after it goes to bob.
    receive({":bob!b@host MODE #a -k+o secret bob"});
    // -k clears the key and drops k from the mode string. It fires no MODE event, only the op that
    // follows it.
    EXPECT_EQ(window.Key(), "");
    EXPECT_EQ(namesIn("#a"), "@bob @me");
    EXPECT_EQ(window.ModeString(), "+ntl");
    EXPECT_EQ(events.take(), (Lines{"ON OP bob|b@host|#a|bob"}));

    // The user's own changes are not offered.
    receive({":me!u@h MODE #a -l+k key"});
    // Changes made by the user's own nick still apply: the limit is cleared and the new key is
    // stored.
    EXPECT_EQ(window.Limit(), 0);
    EXPECT_EQ(window.Key(), "key");
    EXPECT_EQ(events.take(), Lines{});
}

// +nt is appended to the 324 reply's "+k", giving "+knt", and the window caption follows. No event
// fires because neither key nor limit changed.
TEST_F(ChannelModeTest, ChangesWithoutParametersOnlyChangeTheModeString) {
    TChildForm& window = join("#a", "@me");
    receive({":irc.test 324 me #a +k sesame", ":bob!b@host MODE #a +nt"});
    EXPECT_EQ(window.ModeString(), "+knt");
    EXPECT_EQ(window.Key(), "sesame");
    EXPECT_EQ(windows.find("#a")->view.caption, "#a [+knt]: ");
    EXPECT_EQ(events.take(), Lines{});

    // A key or limit taken off without its word is gone all the same.
    receive({":irc.test 324 me #a +knlt sesame 5", ":bob!b@host MODE #a -kl"});
    // -kl without words clears both the key and the limit.
    EXPECT_EQ(window.Key(), "");
    EXPECT_EQ(window.Limit(), 0);
    EXPECT_EQ(window.ModeString(), "+nt");
}

// HideModes=1 stops the mode line being shown, yet +v still adds bob's voice and -l still clears
// the limit.
TEST_F(ChannelModeTest, HiddenModesStillChangeTheChannel) {
    writeProfile("[Output]\nHideModes=1\n");
    TChildForm& window = join("#a", "@me bob");
    receive({":irc.test 324 me #a +l 9", ":bob!b@host MODE #a +v-l bob"});
    EXPECT_EQ(window.Limit(), 0);
    EXPECT_EQ(namesIn("#a"), "@me +bob");
    EXPECT_EQ(shownIn("#a"), Lines{});
}

// A MODE for a channel without a window fires no event even though it ops the user. The 324 reply
// for such a channel is shown in the status window instead.
TEST_F(ChannelModeTest, ModesOfAChannelWithoutAWindowChangeNothing) {
    logIn();
    receive({":bob!b@host MODE #elsewhere +o me", ":irc.test 324 me #elsewhere +nt"});
    EXPECT_EQ(events.take(), (Lines{}));
    EXPECT_EQ(shown(), (Lines{"12 clStatus Mode for #elsewhere is +nt"}));
}

// A bare "+" in a 324 reply keeps the stored mode string and shows nothing.
TEST_F(ChannelModeTest, ChannelModeReplyStoresKeyLimitAndModeString) {
    TChildForm& window = join("#a", "@me");
    receive({":irc.test 324 me #a +ntkl secret 10"});
    EXPECT_EQ(window.ModeString(), "+ntkl");
    EXPECT_EQ(window.Key(), "secret");
    EXPECT_EQ(window.Limit(), 10);
    EXPECT_EQ(shownIn("#a"), (Lines{"7 clMode Mode for #a is +ntkl"}));
    receive({":irc.test 324 me #a +"});
    EXPECT_EQ(window.ModeString(), "+ntkl");
    EXPECT_EQ(shownIn("#a"), Lines{});
}

// User mode letters are kept newest first. "+iw" gives "iw", then "-i+s" removes i and puts s in
// front, giving "sw". Each change is shown followed by a "-" line.
TEST_F(ChannelModeTest, UserModesAreKeptNewestFirst) {
    logIn();
    receive({":me MODE me :+iw", ":me MODE me :-i+s"});
    EXPECT_EQ(session->Data().UserModes, "sw");
    EXPECT_EQ(shown(), (Lines{"7 clMode User mode is modified +iw", "0 clOutputFg -",
                              "7 clMode User mode is modified -i+s", "0 clOutputFg -"}));
}

// PREFIX=(ov)!+ maps op to '!', so "!me" holds op. In CHANMODES, a sits in the flag group, so "+ao
// bob" gives bob only the op symbol. The 005 line fires a NUMERIC event with the number unpadded.
TEST_F(ChannelModeTest, TheFeatureLineSaysWhichLettersAreStatuses) {
    logIn();
    receive({":irc.test 005 me PREFIX=(ov)!+ CHANMODES=beI,k,l,aimnt :are supported"});
    EXPECT_EQ(events.take(), (Lines{"ON NUMERIC |irc.test||5 PREFIX=(ov)!+ CHANMODES=beI,k,l,aimnt "
                                    ":are supported"}));
    join("#a", "!me bob");
    EXPECT_TRUE(session->FindWindow("#a")->OwnStatus().Op);
    receive({":carl!c@host MODE #a +ao bob"});
    EXPECT_EQ(namesIn("#a"), "!bob !me");

    // Each connection starts again from the classic letters.
    session->FSock().Disconnect();
    connect();
    EXPECT_EQ(session->Data().Prefixes.Op, '@');
    EXPECT_EQ(session->Data().ChannelModes.Statuses, "qaohv");
}

// profile is written before joining, names is the initial nick list, deop is the final line
// received, and sent is what the session should send in reply.
struct ProtectCase {
    const char* name;
    std::string profile;
    std::string names;
    std::string deop;
    Lines sent;
};

void PrintTo(const ProtectCase& row, std::ostream* out) {
    *out << row.name;
}

class ProtectTest : public SessionTest, public testing::WithParamInterface<ProtectCase> {};

// Bob and the deopping carl come from trusted.example, dave from elsewhere; eve is known
// from the name list only.
TEST_P(ProtectTest, ReopsAProtectedUserByTheirOwnAddress) {
    // The two JOINs give bob and dave addresses. carl then ops both, so each has op before the
    // deop under test.
    writeProfile(GetParam().profile);
    join("#a", GetParam().names);
    receive({":bob!b@trusted.example JOIN :#a", ":dave!d@other.example JOIN :#a",
             ":carl!c@trusted.example MODE #a +oo bob dave", GetParam().deop});
    EXPECT_EQ(sent(), GetParam().sent);
}

// Protection is enabled with two masks, one matching any nick at trusted.example and one matching
// eve by nick alone.
const std::string kProtect = "[Protect]\nEnabled=1\nCount=2\n1=*!*@trusted.example\n2=eve!*@*\n";

// Only a deop of a protected user is undone: dave matches no mask, so nothing is sent for him. eve
// is protected by nick although her address is unknown. Nothing is sent while the user lacks op,
// without Enabled=1, or for a devoice.
INSTANTIATE_TEST_SUITE_P(Deops, ProtectTest,
                         testing::Values(ProtectCase{"Protected",
                                                     kProtect,
                                                     "@me eve",
                                                     ":carl!c@trusted.example MODE #a -o bob",
                                                     {"MODE #a +o bob"}},
                                         ProtectCase{"DeopperTrustedOnly",
                                                     kProtect,
                                                     "@me eve",
                                                     ":carl!c@trusted.example MODE #a -o dave",
                                                     {}},
                                         ProtectCase{"ByNickWithoutAddress",
                                                     kProtect,
                                                     "@me @eve",
                                                     ":carl!c@trusted.example MODE #a -o eve",
                                                     {"MODE #a +o eve"}},
                                         ProtectCase{"NotAnOperator",
                                                     kProtect,
                                                     "+me eve",
                                                     ":carl!c@trusted.example MODE #a -o bob",
                                                     {}},
                                         ProtectCase{"Disabled",
                                                     "[Protect]\nCount=1\n1=*!*@trusted.example\n",
                                                     "@me eve",
                                                     ":carl!c@trusted.example MODE #a -o bob",
                                                     {}},
                                         ProtectCase{"VoiceIsNotProtected",
                                                     kProtect,
                                                     "@me eve",
                                                     ":carl!c@trusted.example MODE #a -v bob",
                                                     {}}));

} // namespace
} // namespace kelrin::test

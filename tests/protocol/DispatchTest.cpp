/*
 * Checks which events TZeZI fires for a single input line. Each parameterized case connects the
 * engine and takes nick "me" through a welcome reply. It then feeds one raw line to ProcessLine
 * and compares the recorder's text entries with the expected list. One suite covers named commands
 * and the other covers numeric replies. The LineEventsTest cases also cover the per-line events
 * OnRaw, OnPing, OnSend, OnCallBack and OnCommand: their order, halting in the callback, what a
 * welcome does to nick and state, own nick changes, message tags, lines without words, and a
 * conversion error. Every event is compared as the text Name(arg|arg...) built by EventRecorder,
 * so argument order and empty fields both count.
 */
#include "EngineFixture.h"
#include "protocol/CommandTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelrin::test {
namespace {

// One dispatch case: a gtest name, the raw line, the exact event texts expected in firing order,
// and whether CTCP handling is off while the line is processed.
struct DispatchCase {
    // Used as the test's suffix by the name lambda of each suite, so it must be a valid gtest
    // identifier and unique within its suite.
    const char* name;
    std::string line;
    // Holds only dispatch results, because the test turns off recording of OnRaw and OnCallBack
    // before the line goes in.
    Events expected;
    // Left false by most cases and by numeric(); the CtcpOff cases set it true, and the test
    // copies it into engine.CTCPOff before ProcessLine.
    bool ctcpOff = false;
};

// Lines from user a (address u) and server srv, with this client's nick "me"; OnRaw and
// OnCallBack, which every line fires, are left out here.
class DispatchTest : public EngineFixture, public testing::WithParamInterface<DispatchCase> {};

// The steps run in a set order. connectEngine drains the registration events. welcomeAs makes "me"
// the current nick, which cases such as OwnUserMode and NickComparesCaseSensitively compare
// targets against. CTCPOff and the recorder flag are set before ProcessLine, so only this line's
// dispatch events are captured.
TEST_P(DispatchTest, FiresTheEventsOfTheLine) {
    connectEngine();
    welcomeAs("me");
    engine.CTCPOff = GetParam().ctcpOff;
    recorder.recordLineEvents = false;
    engine.ProcessLine(GetParam().line);
    // events() drains the recorder, so the comparison sees only what this one line produced.
    EXPECT_EQ(events(), GetParam().expected);
}

// A 602-character address, "u@" plus 600 letters; AddressCutAt512 expects OnCommand and OnJoin to
// carry only its first 512 characters.
const std::string kLongAddress = "u@" + std::string(600, 'h');

// OnCommand fields are command|nick|address|params, where params is the rest of the line after the
// command word with any leading colon kept. The specific event that follows has its own field
// order, e.g. OnNotice(nick|target|text) or OnTopicChange(channel|nick|topic). A prefix without
// '!' fills only the address field. Text inside \1 markers goes to OnAction, OnDCC, OnSound or
// OnCTCPRequest only on an exact upper-case keyword. Unknown and lower-case commands fall through
// to OnServerMsg with the whole line.
INSTANTIATE_TEST_SUITE_P(
    Commands, DispatchTest,
    testing::Values(
        DispatchCase{"PrivMsg",
                     ":a!u PRIVMSG #x :hello there",
                     {"OnCommand(PRIVMSG|a|u|#x :hello there)", "OnPrivMsg(a|u|#x|hello there)"}},
        DispatchCase{"PrivMsgWithoutText",
                     ":a!u PRIVMSG #x",
                     {"OnCommand(PRIVMSG|a|u|#x)", "OnPrivMsg(a|u|#x|)"}},
        DispatchCase{"PrefixWithoutBang",
                     ":a@h PRIVMSG #x :hi",
                     {"OnCommand(PRIVMSG||a@h|#x :hi)", "OnPrivMsg(|a@h|#x|hi)"}},
        DispatchCase{"AddressCutAt512",
                     ":a!" + kLongAddress + " JOIN #x",
                     {"OnCommand(JOIN|a|" + kLongAddress.substr(0, 512) + "|#x)",
                      "OnJoin(a|" + kLongAddress.substr(0, 512) + "|#x)"}},
        DispatchCase{"Action",
                     ":a!u PRIVMSG #x :\1ACTION waves\1",
                     {"OnCommand(PRIVMSG|a|u|#x :\1ACTION waves\1)", "OnAction(a|u|#x|waves)"}},
        DispatchCase{
            "LowerCaseActionIsARequest",
            ":a!u PRIVMSG #x :\1action waves\1",
            {"OnCommand(PRIVMSG|a|u|#x :\1action waves\1)", "OnCTCPRequest(a|u|action|waves)"}},
        DispatchCase{"Version",
                     ":a!u PRIVMSG me :\1VERSION\1",
                     {"OnCommand(PRIVMSG|a|u|me :\1VERSION\1)", "OnCTCPRequest(a|u|VERSION|)"}},
        DispatchCase{"UnclosedCtcpLosesItsLastCharacter",
                     ":a!u PRIVMSG me :\1PING 123",
                     {"OnCommand(PRIVMSG|a|u|me :\1PING 123)", "OnCTCPRequest(a|u|PING|12)"}},
        DispatchCase{"Dcc",
                     ":a!u PRIVMSG me :\1DCC SEND f.txt 3232235777 5000 100\1",
                     {"OnCommand(PRIVMSG|a|u|me :\1DCC SEND f.txt 3232235777 5000 100\1)",
                      "OnDCC(a|u|SEND f.txt 3232235777 5000 100)"}},
        DispatchCase{"Sound",
                     ":a!u PRIVMSG #x :\1SOUND ding.wav\1",
                     {"OnCommand(PRIVMSG|a|u|#x :\1SOUND ding.wav\1)", "OnSound(a|u|#x|ding.wav)"}},
        DispatchCase{"CtcpFromServerUsesAddressAsNick",
                     ":srv PRIVMSG me :\1TIME\1",
                     {"OnCommand(PRIVMSG||srv|me :\1TIME\1)", "OnCTCPRequest(srv|srv|TIME|)"}},
        DispatchCase{"CtcpOffDropsRequests",
                     ":a!u PRIVMSG me :\1VERSION\1",
                     {"OnCommand(PRIVMSG|a|u|me :\1VERSION\1)"},
                     true},
        DispatchCase{"CtcpOffDropsActions",
                     ":a!u PRIVMSG #x :\1ACTION waves\1",
                     {"OnCommand(PRIVMSG|a|u|#x :\1ACTION waves\1)"},
                     true},
        DispatchCase{"CtcpOffKeepsPlainMessages",
                     ":a!u PRIVMSG #x :hi",
                     {"OnCommand(PRIVMSG|a|u|#x :hi)", "OnPrivMsg(a|u|#x|hi)"},
                     true},
        DispatchCase{"Notice",
                     ":a!u NOTICE me :hi there",
                     {"OnCommand(NOTICE|a|u|me :hi there)", "OnNotice(a|me|hi there)"}},
        DispatchCase{"CtcpReply",
                     ":a!u NOTICE me :\1PING 123\1",
                     {"OnCommand(NOTICE|a|u|me :\1PING 123\1)", "OnCTCPReply(a|u|PING|123)"}},
        DispatchCase{"CtcpReplySplitsAtTheFirstSpaceOnly",
                     ":a!u NOTICE me :\1VERSION  Kelrin 1\1",
                     {"OnCommand(NOTICE|a|u|me :\1VERSION  Kelrin 1\1)",
                      "OnCTCPReply(a|u|VERSION| Kelrin 1)"}},
        DispatchCase{"CtcpReplyWithoutSpace",
                     ":a!u NOTICE me :\1VERSION\1",
                     {"OnCommand(NOTICE|a|u|me :\1VERSION\1)", "OnCTCPReply(a|u|VERSION|)"}},
        DispatchCase{"CtcpOffKeepsReplies",
                     ":a!u NOTICE me :\1PING 1\1",
                     {"OnCommand(NOTICE|a|u|me :\1PING 1\1)", "OnCTCPReply(a|u|PING|1)"},
                     true},
        DispatchCase{"ServerNotice",
                     ":srv NOTICE me :*** Looking up",
                     {"OnCommand(NOTICE||srv|me :*** Looking up)", "OnServerMsg(*** Looking up)"}},
        DispatchCase{
            "NoticeWithoutPrefix",
            "NOTICE AUTH :*** Checking ident",
            {"OnCommand(NOTICE|||AUTH :*** Checking ident)", "OnServerMsg(*** Checking ident)"}},
        DispatchCase{"Join", ":a!u JOIN :#x", {"OnCommand(JOIN|a|u|:#x)", "OnJoin(a|u|#x)"}},
        DispatchCase{"JoinWithoutChannel", ":a!u JOIN", {"OnCommand(JOIN|a|u|)", "OnJoin(a|u|)"}},
        DispatchCase{"Part",
                     ":a!u PART #x :bye now",
                     {"OnCommand(PART|a|u|#x :bye now)", "OnPart(a|u|#x|bye now)"}},
        DispatchCase{
            "PartWithoutMessage", ":a!u PART :#x", {"OnCommand(PART|a|u|:#x)", "OnPart(a|u|#x|)"}},
        DispatchCase{"Kick",
                     ":a!u KICK #x bob :too loud",
                     {"OnCommand(KICK|a|u|#x bob :too loud)", "OnKick(a|u|#x|bob|too loud)"}},
        DispatchCase{"ChannelMode",
                     ":a!u MODE #x +o bob",
                     {"OnCommand(MODE|a|u|#x +o bob)", "OnChannelMode(a|u|#x|+o bob)"}},
        DispatchCase{"ChannelModeKeepsColon",
                     ":a!u MODE #x :+m",
                     {"OnCommand(MODE|a|u|#x :+m)", "OnChannelMode(a|u|#x|:+m)"}},
        DispatchCase{
            "OwnUserMode", ":a!u MODE me :+i", {"OnCommand(MODE|a|u|me :+i)", "OnUserMode(+i)"}},
        DispatchCase{"NickComparesCaseSensitively",
                     ":a!u MODE Me :+i",
                     {"OnCommand(MODE|a|u|Me :+i)", "OnIRCX(MODE|Me +i)"}},
        DispatchCase{"AmpersandChannelModeIsIrcx",
                     ":a!u MODE &chan +t",
                     {"OnCommand(MODE|a|u|&chan +t)", "OnIRCX(MODE|&chan +t)"}},
        DispatchCase{"ModeWithoutTarget", ":a!u MODE", {"OnCommand(MODE|a|u|)"}},
        DispatchCase{"Nick", ":a!u NICK :z", {"OnCommand(NICK|a|u|:z)", "OnNick(a|u|z)"}},
        DispatchCase{"Quit", ":a!u QUIT :gone", {"OnCommand(QUIT|a|u|:gone)", "OnQuit(a|u|gone)"}},
        DispatchCase{
            "Invite", ":a!u INVITE me :#x", {"OnCommand(INVITE|a|u|me :#x)", "OnInvite(a|u|#x)"}},
        DispatchCase{"KillDropsThePath",
                     ":op!o KILL me srv!op :(flooding)",
                     {"OnCommand(KILL|op|o|me srv!op :(flooding))", "OnKill(op|me|:(flooding))"}},
        DispatchCase{"Topic",
                     ":a!u TOPIC #x :new topic",
                     {"OnCommand(TOPIC|a|u|#x :new topic)", "OnTopicChange(#x|a|new topic)"}},
        DispatchCase{"Error",
                     "ERROR :Closing Link",
                     {"OnCommand(ERROR|||:Closing Link)", "OnServerMsg(Closing Link)"}},
        DispatchCase{"Wallops", ":a!u WALLOPS :hi", {"OnCommand(WALLOPS|a|u|:hi)"}},
        DispatchCase{"Create", ":srv CREATE #x", {"OnCommand(CREATE||srv|#x)"}},
        DispatchCase{
            "Knock",
            ":a!u KNOCK #x :let me in",
            {"OnCommand(KNOCK|a|u|#x :let me in)", "OnIRCX(KNOCK|a!u KNOCK #x :let me in)"}},
        DispatchCase{
            "Prop",
            ":srv PROP #x OWNERKEY :k",
            {"OnCommand(PROP||srv|#x OWNERKEY :k)", "OnIRCX(PROP|srv PROP #x OWNERKEY :k)"}},
        DispatchCase{
            "Whisper",
            ":a!u WHISPER #x me :psst",
            {"OnCommand(WHISPER|a|u|#x me :psst)", "OnIRCX(WHISPER|a!u WHISPER #x me :psst)"}},
        DispatchCase{"SilenceWithoutPrefixKeepsItsFirstLetter",
                     "SILENCE +*!*@bad",
                     {"OnCommand(SILENCE|||+*!*@bad)", "OnIRCX(SILENCE|SILENCE +*!*@bad)"}},
        DispatchCase{"UnknownCommand",
                     ":srv FOO bar",
                     {"OnCommand(FOO||srv|bar)", "OnServerMsg(:srv FOO bar)"}},
        DispatchCase{"LowerCaseCommandIsUnknown",
                     ":a!u privmsg #x :hi",
                     {"OnCommand(privmsg|a|u|#x :hi)", "OnServerMsg(:a!u privmsg #x :hi)"}},
        DispatchCase{"Pong", ":srv PONG srv :tok", {"OnCommand(PONG||srv|srv :tok)"}},
        DispatchCase{
            "Ping", "PING :abc", {"OnPing(:abc)", "OnSend(PONG :abc)", "OnCommand(PING|||:abc)"}},
        DispatchCase{"LowerCasePingIsAnsweredThenUnknown",
                     "ping :abc",
                     {"OnPing(:abc)", "OnSend(PONG :abc)", "OnCommand(ping|||:abc)",
                      "OnServerMsg(ping :abc)"}},
        DispatchCase{
            "PingWithPrefixIsNotAnswered", ":srv PING :abc", {"OnCommand(PING||srv|:abc)"}},
        DispatchCase{"PingWithNumberIsANumeric", "PING 12345", {"OnNumeric(12345|||PING)"}},
        DispatchCase{"SecondWordBeyond32BitsIsACommand",
                     ":srv 99999999999 me :x",
                     {"OnCommand(99999999999||srv|me :x)", "OnServerMsg(:srv 99999999999 me :x)"}},
        DispatchCase{"NegativeSecondWordIsACommand",
                     ":srv FOO -5 x",
                     {"OnCommand(FOO||srv|-5 x)", "OnServerMsg(:srv FOO -5 x)"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Builds a case with ctcpOff left at false, since no numeric case turns CTCP off.
DispatchCase numeric(const char* name, const std::string& line, Events expected) {
    return {name, line, std::move(expected)};
}

// Routing follows numeric ranges, and the cases check boundaries on both sides: 414 is OnError but
// 415 is OnNumeric, 813 is OnIRCX but 814 is not. A reply outside every handled range goes to
// OnNumeric(number|params|nick|address), with params starting after the target word. Leading zeros
// drop, so 000 reports 0 and 042 reports 42; 999 reaches OnError as -1. A numeric second word
// makes the line a numeric even without a colon prefix, so "PING 12345" gives OnNumeric with PING
// as address.
INSTANTIATE_TEST_SUITE_P(
    Numerics, DispatchTest,
    testing::Values(
        numeric("Welcome", ":srv 001 me :Welcome", {"OnServerMsg(:Welcome)", "OnLoggedIn(srv|me)"}),
        numeric("YourHost", ":srv 002 me :Your host", {"OnServerMsg(:Your host)"}),
        numeric("MyInfo", ":srv 004 me srv v1 io", {"OnServerMsg(srv v1 io)"}),
        numeric("ISupport", ":srv 005 me NICKLEN=9 :are supported",
                {"OnNumeric(5|NICKLEN=9 :are supported||srv)"}),
        numeric("LUserClient", ":srv 251 me :3 users", {"OnInfo(:3 users)"}),
        numeric("LUserMe", ":srv 255 me :I have 3", {"OnInfo(:I have 3)"}),
        numeric("GlobalUsers", ":srv 266 me :Global 9", {"OnInfo(:Global 9)"}),
        numeric("Channels", ":srv 254 me 12 :channels formed",
                {"OnInfo(12 :channels formed)", "OnNumeric(254|12 :channels formed||)"}),
        numeric("AfterInfoRange", ":srv 256 me :admin", {"OnNumeric(256|:admin||srv)"}),
        numeric("Away", ":srv 301 me bob :away", {"OnNumeric(301|bob :away||srv)"}),
        numeric("WhoisRegistered", ":srv 307 me bob :is registered",
                {"OnWhoIS(bob :is registered)"}),
        numeric("WhoisRangeEnd", ":srv 310 me bob :helper", {"OnWhoIS(bob :helper)"}),
        numeric("WhoisUser", ":srv 311 me bob u h * :Bob", {"OnNumeric(311|bob u h * :Bob||srv)"}),
        numeric("WhoisServer", ":srv 312 me bob srv :info", {"OnWhoIS(bob srv :info)"}),
        numeric("WhowasUser", ":srv 314 me bob u h * :Bob", {"OnWhoIS(bob u h * :Bob)"}),
        numeric("EndOfWho", ":srv 315 me #x :End", {"OnNumeric(315|#x :End||srv)"}),
        numeric("IdleWithSignOn", ":srv 317 me bob 42 1000000000 :seconds idle, signon time",
                {"OnWhoIS(bob has been idle 42 seconds, Signed on Sunday, September 9 ,2001  "
                 "01:46 AM)"}),
        numeric("IdleFromOlderServer", ":srv 317 me bob 42 :seconds idle now",
                {"OnWhoIS(bob has been idle 42 seconds, now)"}),
        numeric("EndOfWhois", ":srv 318 me bob :End", {"OnNumeric(318|bob :End||srv)"}),
        numeric("WhoisChannels", ":srv 319 me bob :@#x", {"OnWhoIS(bob :@#x)"}),
        numeric("WhoisSpecial", ":srv 320 me bob :is special", {"OnWhoIS(bob :is special)"}),
        numeric("ListStart", ":srv 321 me Channel :Users", {"OnListBegin()"}),
        numeric("List", ":srv 322 me #x 5 :topic", {"OnList(#x 5 :topic)"}),
        numeric("ListEnd", ":srv 323 me :End", {"OnListEnd()"}),
        numeric("ChannelModes", ":srv 324 me #x +nt", {"OnChanModeIs(#x|+nt)"}),
        numeric("ChannelModesWithKey", ":srv 324 me #x +k :key", {"OnChanModeIs(#x|+k :key)"}),
        numeric("WhoisOther", ":srv 325 me bob :x", {"OnWhoIS(bob :x)"}),
        numeric("CreationTime", ":srv 329 me #x 1000", {"OnNumeric(329|#x 1000||srv)"}),
        numeric("Topic", ":srv 332 me #x :the topic", {"OnTopic(#x|the topic)"}),
        numeric("TopicInfo", ":srv 333 me #x bob 1000000000",
                {"OnTopicInfo(#x|bob|2001-09-09 01:46:40)"}),
        numeric("TopicInfoNegativeTime", ":srv 333 me #x bob -5", {}),
        numeric("TopicInfoWithoutNumber", ":srv 333 me #x bob soon", {}),
        numeric("TopicInfoAfter2038", ":srv 333 me #x bob 4102444800",
                {"OnTopicInfo(#x|bob|2100-01-01 00:00:00)"}),
        numeric("WhoisActually", ":srv 338 me bob 1.2.3.4 :actually",
                {"OnWhoIS(bob 1.2.3.4 :actually)"}),
        numeric("Who", ":srv 352 me #x u h srv bob H :0 Bob", {"OnWho(#x u h srv bob H :0 Bob)"}),
        numeric("Names", ":srv 353 me = #x :@a +b c", {"OnNames(#x|@a +b c)"}),
        numeric("NamesEnd", ":srv 366 me #x :End of /NAMES list.",
                {"OnNamesEnd(#x|End of /NAMES list.)"}),
        numeric("Motd", ":srv 372 me :- hello", {"OnMOTD(:- hello)"}),
        numeric("MotdStart", ":srv 375 me :- srv MOTD", {"OnMOTD(:- srv MOTD)"}),
        numeric("MotdEnd", ":srv 376 me :End of MOTD", {"OnMOTDEnd(:End of MOTD)"}),
        numeric("MotdEndWithoutTarget", ":srv 376", {"OnMOTDEnd()"}),
        numeric("WhoisHost", ":srv 378 me bob :is connecting from",
                {"OnWhoIS(bob :is connecting from)"}),
        numeric("WhoisModes", ":srv 379 me bob :is using modes", {"OnWhoIS(bob :is using modes)"}),
        numeric("NoSuchNick", ":srv 401 me bob :No such nick", {"OnError(401|bob :No such nick)"}),
        numeric("ErrorRangeEnd", ":srv 414 me :x", {"OnError(414|:x)"}),
        numeric("AfterErrorRange", ":srv 415 me :x", {"OnNumeric(415|:x||srv)"}),
        numeric("UnknownCommand", ":srv 421 me FOO :Unknown", {"OnError(421|FOO :Unknown)"}),
        numeric("NoMotd", ":srv 422 me :MOTD missing", {"OnError(422|:MOTD missing)"}),
        numeric("NoNick", ":srv 431 me :No nick",
                {"OnServerMsg(* Please enter valid Nick Name !!!)"}),
        numeric("ErroneousNick", ":srv 432 me b@d :Erroneous",
                {"OnServerMsg(* Please enter valid Nick Name !!!)"}),
        numeric("NickCollision", ":srv 436 me bob :collision", {"OnError(436|bob :collision)"}),
        numeric("NotOnChannel", ":srv 442 me #x :not on", {"OnError(442|#x :not on)"}),
        numeric("NotRegistered", ":srv 451 me :register first", {"OnError(451|:register first)"}),
        numeric("NeedMoreParams", ":srv 461 me JOIN :more", {"OnError(461|JOIN :more)"}),
        numeric("BeforeKeySet", ":srv 466 me :x", {"OnNumeric(466|:x||srv)"}),
        numeric("KeySet", ":srv 467 me #x :key set", {"OnError(467|#x :key set)"}),
        numeric("ChannelIsFull", ":srv 471 me #x :full", {"OnError(471|#x :full)"}),
        numeric("BadChannelKey", ":srv 475 me #x :key", {"OnError(475|#x :key)"}),
        numeric("NoPrivileges", ":srv 481 me :oper only", {"OnError(481|:oper only)"}),
        numeric("ChanOpNeeded", ":srv 482 me #x :not op", {"OnError(482|#x :not op)"}),
        numeric("NoOperHost", ":srv 491 me :no", {"OnError(491|:no)"}),
        numeric("UserModeUnknown", ":srv 501 me :unknown flag", {"OnError(501|:unknown flag)"}),
        numeric("UsersDontMatch", ":srv 502 me :other", {"OnError(502|:other)"}),
        numeric("WatchOnline", ":srv 600 me bob u h 1 :logged on",
                {"OnNumeric(600|bob u h 1 :logged on||srv)"}),
        numeric("WhoisSecure", ":srv 671 me bob :uses TLS", {"OnWhoIS(bob :uses TLS)"}),
        numeric("IrcxFirst", ":srv 800 me 1 0 ANON 512 *", {"OnIRCX(800|1 0 ANON 512 *)"}),
        numeric("IrcxRangeEnd", ":srv 813 me x", {"OnIRCX(813|x)"}),
        numeric("IrcxGap", ":srv 814 me x", {"OnNumeric(814|x||srv)"}),
        numeric("IrcxSecondRange", ":srv 816 me x", {"OnIRCX(816|x)"}),
        numeric("IrcxSecondRangeEnd", ":srv 819 me x", {"OnIRCX(819|x)"}),
        numeric("IrcxErrorFirst", ":srv 900 me :bad", {"OnIRCXError(900|:bad)"}),
        numeric("IrcxErrorFirstRangeEnd", ":srv 916 me :bad", {"OnIRCXError(916|:bad)"}),
        numeric("IrcxErrorGap", ":srv 917 me :bad", {"OnNumeric(917|:bad||srv)"}),
        numeric("IrcxErrorSecondRange", ":srv 921 me :bad", {"OnIRCXError(921|:bad)"}),
        numeric("IrcxErrorSecondGap", ":srv 922 me :bad", {"OnNumeric(922|:bad||srv)"}),
        numeric("IrcxErrorLastRange", ":srv 927 me :bad", {"OnIRCXError(927|:bad)"}),
        numeric("UnknownError", ":srv 999 me :oops", {"OnError(-1|:oops)"}),
        numeric("AboveThreeDigits", ":srv 1000 me :x", {"OnNumeric(1000|:x||srv)"}),
        numeric("Zero", ":srv 000 me :x", {"OnNumeric(0|:x||srv)"}),
        numeric("NumericFromUser", ":a!u 042 me :x", {"OnNumeric(42|:x|a|u)"}),
        numeric("NumericWithoutPrefix", "srv 042 me :x", {"OnNumeric(42|:x||srv)"})),
    [](const auto& info) { return std::string(info.param.name); });

// The lookup order of the command table is part of the contract.
TEST(CommandTable, ListsTheCommandsInLookupOrder) {
    // Collects the command field of each route in table order.
    std::vector<std::string> names;
    for (const CommandRoute& route : commandTable())
        names.emplace_back(route.command);
    // The order is compared exactly, so adding, removing or reordering a route in commandTable()
    // changes which entry a line meets first and fails this test.
    EXPECT_EQ(names,
              (std::vector<std::string>{"PRIVMSG", "NOTICE", "JOIN", "PART", "KICK", "MODE", "NICK",
                                        "QUIT", "INVITE", "KILL", "PING", "WALLOPS", "TOPIC",
                                        "ERROR", "CREATE", "KNOCK", "PROP", "WHISPER", "SILENCE"}));
}

// Leaves recordLineEvents at its default, which records OnRaw and OnCallBack, so these tests can
// check where those events fall in the sequence.
class LineEventsTest : public EngineFixture {};

// Expected order: OnRaw first, then the PING is answered (OnPing, then OnSend with PONG and the
// same parameter) before OnCallBack, and OnCommand comes last.
TEST_F(LineEventsTest, PingIsAnsweredBeforeTheCallBackAndCommand) {
    connectEngine();
    engine.ProcessLine("PING :abc");
    EXPECT_EQ(events(), (Events{"OnRaw(PING :abc)", "OnPing(:abc)", "OnSend(PONG :abc)",
                                "OnCallBack(PING :abc)", "OnCommand(PING|||:abc)"}));
}

// With haltCallBack set, the recorder writes true into the callback's halt argument, and each line
// stops right after OnCallBack. The PONG still goes out because it is sent before the callback.
// The PRIVMSG fires neither OnCommand nor OnPrivMsg, and the 001 for "other" never logs in.
TEST_F(LineEventsTest, HaltingCallBackEndsTheLineButNotThePingAnswer) {
    connectEngine();
    welcomeAs("me");
    recorder.haltCallBack = true;
    engine.ProcessLine("PING :abc");
    engine.ProcessLine(":a!u PRIVMSG #x :hi");
    engine.ProcessLine(":srv 001 other :Welcome");
    EXPECT_EQ(events(), (Events{"OnRaw(PING :abc)", "OnPing(:abc)", "OnSend(PONG :abc)",
                                "OnCallBack(PING :abc)", "OnRaw(:a!u PRIVMSG #x :hi)",
                                "OnCallBack(:a!u PRIVMSG #x :hi)", "OnRaw(:srv 001 other :Welcome)",
                                "OnCallBack(:srv 001 other :Welcome)"}));
    // Still the nick from welcomeAs, so the halted 001 did not take "other" as the client's nick.
    EXPECT_EQ(engine.CurrentNick(), "me");
    // Stays empty: neither the earlier 001 nor any of the halted lines sets it.
    EXPECT_EQ(engine.LastCommand(), "");
}

// Reads engine state from inside OnLoggedIn, to show that nick, server name and session state are
// already updated when that event fires.
TEST_F(LineEventsTest, WelcomeSetsNickServerAndStateBeforeLoggedIn) {
    connectEngine();
    std::string seen;
    engine.OnLoggedIn = [&](const std::string&, const std::string&) {
        // The state is written as its integer value, so the expected "2" depends on the enum's
        // order.
        seen = engine.CurrentNick() + "|" + engine.ServerName() + "|" +
               std::to_string(static_cast<int>(engine.State()));
    };
    engine.ProcessLine(":irc.example.net 001 me :Welcome");
    EXPECT_EQ(seen, "me|irc.example.net|2");
}

// A welcome that names no target leaves the client the nick it last asked for, never an
// empty one or the first word of the text.
TEST_F(LineEventsTest, WelcomeWithoutATargetKeepsTheNickSent) {
    // One welcome case: whether the first nick is refused before the welcome, the welcome line,
    // the nick expected afterwards, and the events the welcome fires.
    struct Case {
        bool refused;
        std::string line;
        std::string nick;
        Events events;
    };
    // With no target, the nick stays the last one sent: "me", or "me_" once refuseNick has made
    // the engine send the alternate. A word starting with ':' is text, not a target. A real target
    // such as "other" wins even after a refusal.
    const std::vector<Case> cases = {
        {false, ":srv 001", "me", {"OnServerMsg()", "OnLoggedIn(srv|me)"}},
        {false,
         ":srv 001 :Welcome to IRC",
         "me",
         {"OnServerMsg(:Welcome to IRC)", "OnLoggedIn(srv|me)"}},
        {true, ":srv 001", "me_", {"OnServerMsg()", "OnLoggedIn(srv|me_)"}},
        {true,
         ":srv 001 other :Welcome",
         "other",
         {"OnServerMsg(:Welcome)", "OnLoggedIn(srv|other)"}},
    };
    // Disconnects and reconnects each pass, so every case starts in registration with no nick
    // carried over from the one before.
    for (const Case& c : cases) {
        engine.Disconnect();
        connectEngine();
        if (c.refused)
            refuseNick();
        // Muted only around the welcome line, so OnRaw and OnCallBack stay out of c.events. Events
        // from Disconnect, connectEngine and refuseNick are drained by those helpers.
        recorder.recordLineEvents = false;
        engine.ProcessLine(c.line);
        recorder.recordLineEvents = true;
        // Streaming the line into the failure message names which case failed.
        EXPECT_EQ(engine.CurrentNick(), c.nick) << c.line;
        EXPECT_EQ(events(), c.events) << c.line;
    }
}

// After welcomeAs("a"), two NICK lines from other users arrive first: "b", and "A", which differs
// from "a" only by case and is still treated as another user. Only a's own change updates
// CurrentNick, and it already reads "z" inside OnNick.
TEST_F(LineEventsTest, OwnNickChangeUpdatesCurrentNickBeforeOnNick) {
    connectEngine();
    welcomeAs("a");
    std::vector<std::string> seen;
    engine.OnNick = [&](const std::string& oldNick, const std::string&,
                        const std::string& newNick) {
        seen.push_back(oldNick + ">" + newNick + " current " + engine.CurrentNick());
    };
    engine.ProcessLine(":b!u NICK :c");
    engine.ProcessLine(":A!u NICK :c");
    engine.ProcessLine(":a!u NICK :z");
    EXPECT_EQ(seen, (std::vector<std::string>{"b>c current a", "A>c current a", "a>z current z"}));
    // Records the command word of the last dispatched line, here the third NICK.
    EXPECT_EQ(engine.LastCommand(), "NICK");
}

// Tags come off the front; the rest is handled as a line without them.
TEST_F(LineEventsTest, TaggedLinesAreHandledAsUsual) {
    // Lines go through the stream, which takes the tags off the front; no "@" text reaches any
    // event, while CurrentLine().tag still reads them.
    MemoryTcpStream& stream = connectEngine();
    std::string timeSeen;
    // Replacing the recorder's OnPrivMsg slot means the tagged PRIVMSG shows up in events() only
    // as OnCommand.
    engine.OnPrivMsg = [&](const std::string& nick, const std::string&, const std::string&,
                           const std::string& text) {
        // value_or("?") would mark a missing time tag; the expected text shows the tag of the
        // PRIVMSG itself, not one left over from an earlier line.
        timeSeen = nick + " " + text + " at " +
                   std::string(engine.CurrentLine().tag("time").value_or("?"));
    };
    // A tagged PING is still answered and a tagged 001 still logs in, proving tags do not block
    // command or numeric dispatch.
    stream.sendLine("@time=2024-03-02T12:00:00.000Z PING :abc");
    stream.sendLine("@msgid=1 :srv 001 me :Welcome");
    stream.sendLine("@time=2024-03-02T12:00:01.000Z;x=y :nick!u@h PRIVMSG #c :hi");
    EXPECT_EQ(
        events(),
        (Events{"OnRaw(PING :abc)", "OnPing(:abc)", "OnSend(PONG :abc)", "OnCallBack(PING :abc)",
                "OnCommand(PING|||:abc)", "OnRaw(:srv 001 me :Welcome)",
                "OnCallBack(:srv 001 me :Welcome)", "OnServerMsg(:Welcome)", "OnLoggedIn(srv|me)",
                "OnRaw(:nick!u@h PRIVMSG #c :hi)", "OnCallBack(:nick!u@h PRIVMSG #c :hi)",
                "OnCommand(PRIVMSG|nick|u@h|#c :hi)"}));
    // Only the PONG is written, since connectEngine already drained the registration lines.
    EXPECT_EQ(stream.takeWrittenLines(), (std::vector<std::string>{"PONG :abc"}));
    EXPECT_EQ(engine.State(), TSessionState::ssLoggedIn);
    EXPECT_EQ(timeSeen, "nick hi at 2024-03-02T12:00:01.000Z");
    // Once handling has ended, the current line carries no tags.
    EXPECT_TRUE(engine.CurrentLine().tags().empty());
}

// Raw bytes give four lines: an empty one, one of only spaces, one of only a tag and then a PING.
// The first three fire nothing, not even OnRaw.
TEST_F(LineEventsTest, LinesWithoutWordsAreIgnored) {
    MemoryTcpStream& stream = connectEngine();
    stream.sendBytes("\r\n   \r\n@time=2024-03-02T12:00:00.000Z\r\nPING :after\r\n");
    EXPECT_EQ(events(), (Events{"OnRaw(PING :after)", "OnPing(:after)", "OnSend(PONG :after)",
                                "OnCallBack(PING :after)", "OnCommand(PING|||:after)"}));
}

// Unlike IdleFromOlderServer, the word after the idle count has no leading colon, so it is
// converted as a sign-on time; "soon" fails, and std::runtime_error leaves ProcessLine instead of
// an OnWhoIS.
TEST_F(LineEventsTest, BadSignOnTimeInIdleReplyIsAConversionError) {
    connectEngine();
    EXPECT_THROW(engine.ProcessLine(":srv 317 me bob 42 soon :seconds idle"), std::runtime_error);
}

} // namespace
} // namespace kelrin::test

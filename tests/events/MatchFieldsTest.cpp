// Each event's match fields, its own identifiers and where its entries run.
#include "EngineFixture.h"

namespace kelrin::test {
namespace {

// A catalogue row: one level entry, the event name and values passed to FireEvent, and the server
// lines expected once the queue is flushed.
struct FieldCase {
    const char* name;
    std::string entry;
    std::string event;
    EventValues values;
    Lines run; // sent to the server, the queue flushed
};

// Without it gtest prints the case's bytes, padding and all, which a memory checker reports.
void PrintTo(const FieldCase& c, std::ostream* out) {
    *out << c.name;
}

class MatchFieldsTest : public EngineTest, public testing::WithParamInterface<FieldCase> {};

// The single level matches every mask. No catalogue entry ends in ":-", so FireEvent returns
// Continue in every row, and the number of expected lines counts the window patterns that matched.
TEST_P(MatchFieldsTest, RunsOnceForEachMatch) {
    const FieldCase& c = GetParam();
    writeEvents(eventsIni({{"L", true, {"*!*@*"}, {c.entry}}}));
    EXPECT_EQ(session->FireEvent(c.event, c.values), EventResult::Continue);
    EXPECT_EQ(sentAfterQueue(), c.run);
}

// Values are nick, address, window and text; in kPrivate the window is the own nick "me", as in a
// private message.
const EventValues kBobInC{"bob", "u@h", "#c", "well hello"};
const EventValues kPrivate{"bob", "u@h", "me", "psst"};

// Worked rows. A private message runs once for each of the three patterns in "#;?;nothing". In
// ModeParts the optional parts list gives "+nt", "", "0", "secret", "10", so $key is secret,
// $limit 10, $lastmode +nt and $lastlimit 0. When that list is given, a ';' or ENDOFOLDTOPIC
// inside a part stays in the value, so $topic is "c" rather than a split of the text. ON CONNECT
// with no values expands $nick and $address to "*" and "*@*". A lower-case event kind never runs.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, MatchFieldsTest,
    testing::Values(
        FieldCase{"TextAndWindowList",
                  "ON TEXT:*hello*:#c;#d:/echo $nick $address *1",
                  "ON TEXT",
                  kBobInC,
                  {"echo bob u@h well hello"}},
        FieldCase{"TextPatternFails", "ON TEXT:bye*:#:/echo no", "ON TEXT", kBobInC, {}},
        FieldCase{"TextPatternIgnoresCase",
                  "ON TEXT:*WELL H*:#:/echo yes",
                  "ON TEXT",
                  kBobInC,
                  {"echo yes"}},
        FieldCase{"PrivateMessagesMatchEveryPattern",
                  "ON TEXT:*:#;?;nothing:/echo $nick",
                  "ON TEXT",
                  kPrivate,
                  {"echo bob", "echo bob", "echo bob"}},
        FieldCase{
            "OtherEventsMatchTheName", "ON ACTION:*:#;?:/echo act", "ON ACTION", kPrivate, {}},
        FieldCase{"WindowOfAnAbsentChannel",
                  "ON PART:#gone:/echo left #",
                  "ON PART",
                  {"bob", "u@h", "#gone", "bye"},
                  {"echo left #gone"}},
        FieldCase{"NoWindowMatchesOnlyStar",
                  "ON NOTICE:*:#;*:/echo $nick",
                  "ON NOTICE",
                  {"bob", "", "", "note"},
                  {"echo bob"}},
        FieldCase{"KickVictimAndReason",
                  "ON KICK:ignored:#c:/echo $victim $2",
                  "ON KICK",
                  {"carl", "c@h", "#c", "bob bye"},
                  {"echo bob bye"}},
        FieldCase{"OpNick",
                  "ON OP:x:#:/echo $opnick",
                  "ON OP",
                  {"carl", "c@h", "#c", "bob"},
                  {"echo bob"}},
        FieldCase{"DeopVictim",
                  "ON SERVERDEOP:x:#:/echo $victim",
                  "ON SERVERDEOP",
                  {"irc.test", "*@*", "#c", "bob"},
                  {"echo bob"}},
        FieldCase{"BanMask",
                  "ON BAN:x:#c:/echo $banmask",
                  "ON BAN",
                  {"carl", "c@h", "#c", "*!*@bad"},
                  {"echo *!*@bad"}},
        FieldCase{"ModeParts",
                  "ON MODE:#:/echo $key $limit $lastmode $lastlimit",
                  "ON MODE",
                  {"carl", "c@h", "#c", "+nt;;0;secret;10", {"+nt", "", "0", "secret", "10"}},
                  {"echo secret 10 +nt 0"}},
        FieldCase{"ModePartsHoldingTheSeparator",
                  "ON MODE:#:/echo $key $limit",
                  "ON MODE",
                  {"carl", "c@h", "#c", "+nt;;0;a;b;10", {"+nt", "", "0", "a;b", "10"}},
                  {"echo a;b 10"}},
        FieldCase{"Topics",
                  "ON TOPIC:#:/echo was: $lasttopic now: $topic",
                  "ON TOPIC",
                  {"carl", "", "#c", "old one ENDOFOLDTOPIC new one", {"old one", "new one"}},
                  {"echo was: old one now: new one"}},
        FieldCase{
            "TopicsHoldingTheSeparator",
            "ON TOPIC:#:/echo now: $topic",
            "ON TOPIC",
            {"carl", "", "#c", "a ENDOFOLDTOPIC b ENDOFOLDTOPIC c", {"a ENDOFOLDTOPIC b", "c"}},
            {"echo now: c"}},
        FieldCase{"ClonesCountAndMask",
                  "ON CLONES:2:#c:/echo $clonemask",
                  "ON CLONES",
                  {"bob", "u@host.example", "#c", "2:carl"},
                  {"echo *!*@host.example"}},
        FieldCase{"ClonesOtherCount",
                  "ON CLONES:3:#c:/echo no",
                  "ON CLONES",
                  {"bob", "u@host.example", "#c", "2:carl"},
                  {}},
        FieldCase{"NickChange",
                  "ON NICK:#c:/echo $oldnick $newnick",
                  "ON NICK",
                  {"robert", "u@h", "#c", "bob robert"},
                  {"echo bob robert"}},
        FieldCase{"InvitedChannels",
                  "ON INVITE:#a;#;#c*:/echo invited #",
                  "ON INVITE",
                  {"carl", "c@h", "#cc", ""},
                  {"echo invited #cc", "echo invited #cc"}},
        FieldCase{"NumericsFoundAnywhereWithCase",
                  "ON NUMERIC:433;in use;IN USE:/echo $1",
                  "ON NUMERIC",
                  {"", "irc.test", "", "433 me :Nickname in use"},
                  {"echo 433", "echo 433"}},
        FieldCase{"ANumberNamesTheReplyOnly",
                  "ON NUMERIC:301;005:/echo $1",
                  "ON NUMERIC",
                  {"", "irc.test", "", "5 me x301 :are supported"},
                  {"echo 5"}},
        FieldCase{
            "TransferFileNamesAndParts",
            "ON DCCDONE:*.txt;a;*:/echo $filename $filesize $rate $fullfilename",
            "ON DCCDONE",
            {"bob", "u@h", "", "/d/a;b.txt;a;b.txt;10;5", {"/d/a;b.txt", "a;b.txt", "10", "5"}},
            {"echo a;b.txt 10 5 /d/a;b.txt", "echo a;b.txt 10 5 /d/a;b.txt"}},
        FieldCase{"FailedReceive",
                  "ON DCCFAIL:*:/echo $filename $received $percent",
                  "ON DCCFAIL",
                  {"bob", "u@h", "", "", {"/d/x", "x", "100", "5", "40", "40"}},
                  {"echo x 40 40"}},
        FieldCase{"FailedSend",
                  "ON DCCSENDFAIL:x:/echo $filesize $send $ack $percent",
                  "ON DCCSENDFAIL",
                  {"bob", "u@h", "", "", {"/d/x", "x", "100", "5", "40", "40"}},
                  {"echo 100 40 40 40"}},
        FieldCase{"SoundFileAndWindows",
                  "ON SOUND:my*:#c;#d;#*:/echo $filename $2",
                  "ON SOUND",
                  {"bob", "u@h", "#c", "my ding.wav hi", {"my ding.wav", "hi"}},
                  {"echo my ding.wav ding.wav", "echo my ding.wav ding.wav"}},
        FieldCase{"SoundOtherFile",
                  "ON NOSOUND:x*:#:/echo no",
                  "ON NOSOUND",
                  {"bob", "u@h", "#c", "my.wav", {"my.wav", ""}},
                  {}},
        FieldCase{"ChatLine",
                  "ON CHAT:hi*:/echo chat $nick $1",
                  "ON CHAT",
                  {"bob", "u@h", "", "hi there"},
                  {"echo chat bob hi"}},
        FieldCase{"FileServerText",
                  "ON FSERVTEXT:GET:/echo fserv $nick",
                  "ON FSERVTEXT",
                  {"bob", "u@h", "", "GET"},
                  {"echo fserv bob"}},
        FieldCase{"ServerModes",
                  "ON SERVERMODE:#c:/echo $nick $1",
                  "ON SERVERMODE",
                  {"irc.test", "*@*", "#c", "+m"},
                  {"echo irc.test +m"}},
        FieldCase{"ServerNoticeText",
                  "ON SNOTICE:*kill*:/echo $1-",
                  "ON SNOTICE",
                  {"", "", "", ":*** kill seen"},
                  {"echo :***"}},
        FieldCase{"InputInItsWindow",
                  "ON INPUT:hi*:#c:/echo typed $2",
                  "ON INPUT",
                  {"", "", "#c", "hi there"},
                  {"echo typed there"}},
        FieldCase{"InputOneWindowPattern",
                  "ON INPUT:*:#c;#d:/echo no",
                  "ON INPUT",
                  {"", "", "#c", "hi"},
                  {}},
        FieldCase{"NoFieldsAndNoValues",
                  "ON CONNECT:/echo $nick $address",
                  "ON CONNECT",
                  {},
                  {"echo * *@*"}},
        FieldCase{"DnsLeavesPositionalParameters",
                  "ON DNS:/echo $ipname $ipaddress $1",
                  "ON DNS",
                  {"bob", "host", "", "host.example 10.0.0.1", {"host.example", "10.0.0.1"}},
                  {"echo host.example 10.0.0.1"}},
        FieldCase{"AFieldMissing", "ON KICK:#c", "ON KICK", {"carl", "c@h", "#c", "bob"}, {}},
        FieldCase{"KindInAnotherCase", "on text:*:#:/echo lower", "ON TEXT", kBobInC, {}}),
    [](const testing::TestParamInfo<FieldCase>& info) { return info.param.name; });

// The TEXT entry runs in the event's window #c. The ANY entry's text goes to the active query
// window carl, yet # and $audience still expand to #c. The CTCPFLOOD event has no window, so its
// text lands in the server window, where talking shows an error instead of sending.
TEST_F(EngineTest, EntriesRunInTheWindowTheServerWindowOrTheActiveWindow) {
    // Opens a query window for carl and makes it the active window.
    session->ChildWindow("carl", "c@h", true);
    main.active = session->FindWindow("carl");
    writeEvents(eventsIni({{"L",
                            true,
                            {"*!*@*"},
                            {"ON TEXT:*:#:in # $audience", "ON ANY:in # $audience",
                             "ON CTCPFLOOD:in # $audience"}}}));
    EXPECT_EQ(session->FireEvent("ON TEXT", kBobInC), EventResult::Continue);
    EXPECT_EQ(session->FireEvent("ON ANY", kBobInC), EventResult::Continue);
    EXPECT_EQ(session->FireEvent("ON CTCPFLOOD", {"bob", "u@h", "", ""}), EventResult::Continue);
    EXPECT_EQ(sentAfterQueue(), (Lines{"PRIVMSG #c :in #c #c", "PRIVMSG carl :in #c #c"}));
    EXPECT_EQ(shown(), (Lines{"13 clError Cannot talk in a status window!"}));
}

TEST_F(EngineTest, TextWindowPatternsGoByTheKindOfWindow) {
    // A channel whose name starts with '&' still matches the "#" pattern, because the pattern goes
    // by the kind of window, not by the name's first character.
    join("&local", "me dave");
    writeEvents(eventsIni({{"L",
                            true,
                            {"*!*@*"},
                            {"ON TEXT:*:#:/echo channel #", "ON TEXT:*:?:/echo query #",
                             "ON TEXT:*:m*:/echo named #"}}}));
    EXPECT_EQ(session->FireEvent("ON TEXT", {"dave", "d@h", "&local", "hi"}),
              EventResult::Continue);
    // A private message names the own nick, which names no window unless one is opened.
    EXPECT_EQ(session->FireEvent("ON TEXT", kPrivate), EventResult::Continue);
    session->ChildWindow("me", "u@h", true);
    // Before the query is opened, the private message matches all three patterns. Once "me" is a
    // query window, '#' no longer matches, but '?' and the name pattern "m*" do, giving the six
    // lines below.
    EXPECT_EQ(session->FireEvent("ON TEXT", kPrivate), EventResult::Continue);
    EXPECT_EQ(sent(), (Lines{"echo channel &local", "echo channel me", "echo query me",
                             "echo named me", "echo query me", "echo named me"}));
}

// A mode entry runs whatever its prompt is answered, and never halts.
TEST_F(EngineTest, ModeEntriesAlwaysRun) {
    // The prompt's question is recorded by the fake dialogs; the empty answer expands to "[]". The
    // last mode part is empty, and the trailing ":-" does not turn the result into Halted.
    writeEvents(eventsIni({{"L", true, {"*!*@*"}, {"ON MODE:#c:/echo $key [$?=\"Why\"]:-"}}}));
    EXPECT_EQ(session->FireEvent("ON MODE",
                                 {"carl", "c@h", "#c", "+nt;;0;k;", {"+nt", "", "0", "k", ""}}),
              EventResult::Continue);
    EXPECT_EQ(dialogs.questions, (Lines{"Input: Why"}));
    EXPECT_EQ(sent(), (Lines{"echo k []"}));
}

} // namespace
} // namespace kelrin::test

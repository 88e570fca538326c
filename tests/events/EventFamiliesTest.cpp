// Each family of events as a server's lines produce it: which entries run, with which
// values, for messages, membership, modes, topics, replies, server texts, CTCP, the
// connection and typed lines.
#include "EngineFixture.h"

namespace kelrin::test {
namespace {

class EventFamiliesTest : public EngineTest {
protected:
    // Registers a "record" command that appends its parameter text to recorded. Each test then
    // reads which entries ran, and with which values, without going through the send queue.
    void SetUp() override {
        EngineTest::SetUp();
        interpreter().RegisterCommand(
            "record", [this](TVarInfo&, const std::string&, const CommandText& params) {
                recorded.push_back(params.text());
            });
    }

    Lines recorded;
};

struct Transcript {
    const char* name;
    Lines entries;
    Lines lines; // from the server, in order
    Lines run;   // what the entries recorded
};

// The run lists follow the order in which the events fire, not the order of the entries. For
// example, a private message runs ANY, then INCOMING, then TEXT. A server mode change runs its
// specific event and then SERVERMODE.
const Transcript kTranscripts[] = {
    {"ChannelMessage",
     {"ON ANY:/record any $nick #", "ON TEXT:hi*:#:/record text $1 #",
      "ON INCOMING:/record incoming"},
     {":bob!u@h PRIVMSG #c :hi all"},
     {"any bob #c", "text hi #c"}},
    {"PrivateMessage",
     {"ON TEXT:*:?:/record text", "ON INCOMING:/record incoming", "ON ANY:/record any"},
     {":bob!u@h PRIVMSG me :psst"},
     {"any", "incoming", "text"}},
    {"Action",
     {"ON ACTION:*:#c:/record action $nick $1"},
     {":bob!u@h PRIVMSG #c :\x01"
      "ACTION waves\x01"},
     {"action bob waves"}},
    {"Notice",
     {"ON NOTICE:*:*:/record notice $nick $1"},
     {":bob!u@h NOTICE me :note this"},
     {"notice bob note"}},
    {"Join", {"ON JOIN:#c:/record join $nick $address"}, {":dave!d@h JOIN :#c"}, {"join dave d@h"}},
    {"OwnJoin", {"ON JOINED:#e:/record joined #"}, {":me!u@h JOIN :#e"}, {"joined #e"}},
    {"ClonesOfTwoNicks",
     {"ON CLONES:*:#c:/record clones $clonemask"},
     {":dave!u@h2 JOIN :#c", ":eve!u@h2 JOIN :#c"},
     {"clones *!*@h2"}},
    {"Part", {"ON PART:#c:/record part $nick $1"}, {":bob!u@h PART #c :bye"}, {"part bob bye"}},
    {"OwnPart", {"ON PARTED:#c:/record parted #"}, {":me!u@h PART #c :bye"}, {"parted #c"}},
    {"Kick",
     {"ON KICK:*:#c:/record kick $victim $2 by $nick"},
     {":carl!c@h KICK #c bob :out"},
     {"kick bob out by carl"}},
    {"Kicked",
     {"ON KICKED:*:#c:/record kicked $nick $1"},
     {":carl!c@h KICK #c me :out"},
     {"kicked carl out"}},
    {"Quit", {"ON QUIT:/record quit $nick $1"}, {":bob!u@h QUIT :gone"}, {"quit bob gone"}},
    {"Nick",
     {"ON NICK:#c:/record nick $oldnick $newnick #"},
     {":bob!u@h NICK :robert"},
     {"nick bob robert #c"}},
    {"Invite",
     {"ON INVITE:#x:/record invite $nick #"},
     {":carl!c@h INVITE me :#x"},
     {"invite carl #x"}},
    {"StatusByUsers",
     {"ON OP:*:#c:/record op $opnick by $nick", "ON DEOP:*:#c:/record deop $victim",
      "ON OPED:#c:/record oped by $nick", "ON DEOPED:#c:/record deoped by $nick"},
     {":carl!c@h MODE #c +o bob", ":carl!c@h MODE #c -o bob", ":carl!c@h MODE #c +o me",
      ":carl!c@h MODE #c -o me"},
     {"op bob by carl", "deop bob", "oped by carl", "deoped by carl"}},
    {"StatusByServers",
     {"ON SERVEROP:*:#c:/record op $opnick by $nick", "ON SERVERDEOP:*:#c:/record deop $victim",
      "ON SERVEROPED:#c:/record oped", "ON SERVERDEOPED:#c:/record deoped",
      "ON SERVERMODE:#c:/record mode $1 $2 by $nick"},
     {":irc.test MODE #c +o bob", ":irc.test MODE #c -o bob", ":irc.test MODE #c +o me",
      ":irc.test MODE #c -o me"},
     {"op bob by irc.test", "mode +o bob by irc.test", "deop bob", "mode -o bob by irc.test",
      "oped", "mode +o me by irc.test", "deoped", "mode -o me by irc.test"}},
    {"BansAndSettings",
     {"ON BAN:*:#c:/record ban $banmask", "ON MODE:#c:/record key $key limit $limit"},
     {":carl!c@h MODE #c +b *!*@bad", ":carl!c@h MODE #c +kl a;b 5"},
     {"ban *!*@bad", "key a;b limit 5"}},
    {"Topic",
     {"ON TOPIC:#c:/record topic $topic was $lasttopic"},
     {":carl!c@h TOPIC #c :old ENDOFOLDTOPIC one", ":carl!c@h TOPIC #c :new"},
     {"topic old ENDOFOLDTOPIC one was", "topic new was old ENDOFOLDTOPIC one"}},
    {"NumericByNumber",
     {"ON NUMERIC:301;290:/record numeric $1"},
     {":irc.test 290 me :x301 here", ":irc.test 291 me :x301 there"},
     {"numeric 290"}},
    {"ErrorReply",
     {"ON ERROR:*such*:/record error $1"},
     {":irc.test 401 me bob :No such nick"},
     {"error bob"}},
    {"ServerText",
     {"ON SNOTICE:*host*:/record snotice"},
     {":irc.test 002 me :Your host is irc.test"},
     {"snotice"}},
    {"Wallops",
     {"ON WALLOPS:*:/record wallops $nick $1"},
     {":oper!o@h WALLOPS :hello ops"},
     {"wallops oper hello"}},
    {"CtcpRequest",
     {"ON CTCPREQUEST:TIME*:*:/record request $1 $nick"},
     {":bob!u@h PRIVMSG me :\x01TIME\x01"},
     {"request TIME bob"}},
    {"CtcpReply",
     {"ON CTCPREPLY:VERSION*:#c:/record reply $2 #"},
     {":bob!u@h NOTICE me :\x01VERSION x1\x01"},
     {"reply x1 #c"}},
};

// Gives gtest the case name to print for a parameter, instead of its bytes.
void PrintTo(const Transcript& t, std::ostream* out) {
    *out << t.name;
}

class TranscriptTest : public EventFamiliesTest, public testing::WithParamInterface<Transcript> {};

TEST_P(TranscriptTest, RunsTheEntriesOfItsEvents) {
    const Transcript& t = GetParam();
    // Each case gets one enabled level whose mask matches every sender, so only the entry texts
    // decide what runs.
    writeEvents(eventsIni({{"L", true, {"*!*@*"}, t.entries}}));
    receive(t.lines);
    EXPECT_EQ(recorded, t.run);
}

// Instances are named after Transcript::name, so each name must be unique and valid as a gtest
// name.
INSTANTIATE_TEST_SUITE_P(Families, TranscriptTest, testing::ValuesIn(kTranscripts),
                         [](const testing::TestParamInfo<Transcript>& info) {
                             return info.param.name;
                         });

TEST_F(EventFamiliesTest, TheConnectionAndTypedLines) {
    writeEvents(eventsIni({{"L",
                            true,
                            {"*!*@*"},
                            {"ON DISCONNECT:/record disconnect", "ON PRECONNECTION:/record pre",
                             "ON CONNECT:/record connect", "ON INPUT:say*:*:/record input $2"}}}));
    // The typed line fires INPUT with "hello" as $2. Closing from the peer fires DISCONNECT, and
    // connecting fires PRECONNECTION and then CONNECT.
    type("say hello");
    stream->closeFromPeer();
    // The pending close is handled before connect() starts a new connection, so the events come in
    // the expected order.
    reactor.runPending();
    connect();
    EXPECT_EQ(recorded, (Lines{"input hello", "disconnect", "pre", "connect"}));
}

TEST_F(EventFamiliesTest, AHaltingEntryHidesWhatItsEventWouldShow) {
    writeEvents(eventsIni({{"L",
                            true,
                            {"*!*@*"},
                            {"ON TOPIC:#c:/record topic:-", "ON WALLOPS:*:/record wallops:-",
                             "ON KICK:*:#c:/record kick:-"}}}));
    writeProfile("[Main]\nmw=1\n");
    // Both windows are drained here, so the checks below see only what the three server lines
    // produce.
    shown();
    shownIn("#c");
    receive({":carl!c@h TOPIC #c :new", ":carl!c@h KICK #c bob :out", ":oper!o@h WALLOPS :hi"});
    EXPECT_EQ(recorded, (Lines{"topic", "kick", "wallops"}));
    // With ":-" on every entry, the topic, kick and wallops lines show nothing in either window.
    EXPECT_EQ(shown(), Lines{});
    EXPECT_EQ(shownIn("#c"), Lines{});
}

// Whatever an event hands an entry stays text: it is never split into commands, never has
// its escapes or identifiers read, never asks or reads anything.
struct LiteralEvent {
    const char* name;
    std::string entry;
    Lines lines; // %s in the last stands for the value
    std::string prefix;
};

// Every value below is passed through every event in kLiteralEvents. If any value were read as
// script, it would send an echo or open a dialog, and the checks at the end catch both.
const std::string kLiteralValues[] = {"a | /echo X", "\\124 /echo X", "$read f", "$?=\"x\"",
                                      "$appdata"};

// For the server notice and the numeric, the recorded text begins with ":", so prefix adds one to
// the expected value.
const LiteralEvent kLiteralEvents[] = {
    {"Text", "ON TEXT:*:#:/record *1", {":bob!u@h PRIVMSG #c :%s"}, ""},
    {"Part", "ON PART:#c:/record *1", {":bob!u@h JOIN :#c", ":bob!u@h PART #c :%s"}, ""},
    {"Quit", "ON QUIT:/record *1", {":bob!u@h JOIN :#c", ":bob!u@h QUIT :%s"}, ""},
    {"Topic", "ON TOPIC:#c:/record $topic", {":carl!c@h TOPIC #c :%s"}, ""},
    {"Ctcp", "ON CTCPREQUEST:*:*:/record *2", {":bob!u@h PRIVMSG me :\x01PING %s\x01"}, ""},
    {"Notice", "ON NOTICE:*:*:/record *1", {":bob!u@h NOTICE me :%s"}, ""},
    {"ServerNotice", "ON SNOTICE:*:/record *1", {":irc.test 002 me :%s"}, ":"},
    {"Numeric", "ON NUMERIC:290:/record *2", {":irc.test 290 me :%s"}, ":"},
};

TEST_F(EventFamiliesTest, EveryValueAnEventFillsInStaysLiteral) {
    for (const LiteralEvent& event : kLiteralEvents) {
        writeEvents(eventsIni({{"L", true, {"*!*@*"}, {event.entry}}}));
        for (const std::string& value : kLiteralValues) {
            Lines lines = event.lines;
            // Puts the value in place of "%s" in the last line. Each table entry holds "%s"
            // exactly there, so find never fails.
            lines.back().replace(lines.back().find("%s"), 2, value);
            receive(lines);
            EXPECT_EQ(recorded, Lines{event.prefix + value}) << event.name << ": " << value;
            recorded.clear();
        }
    }
    EXPECT_EQ(dialogs.questions, Lines{});
    EXPECT_EQ(dialogs.fileRequests.size(), 0u);
    // A sent line starting with "echo" would mean some value ran as a command.
    for (const std::string& line : sentAfterQueue())
        EXPECT_FALSE(line.starts_with("echo")) << line;
}

} // namespace
} // namespace kelrin::test

/*
 * Checks the command table as a whole: which names exist and in what order, and that table names
 * without a handler answer locally and send nothing. It also checks that synonyms run one handler
 * and that line breaks in a command's text never start another line on the connection or in stored
 * lists. kCommandOrder is the expected table, and the registered built-ins must form an ordered
 * subset of it.
 */
#include "CommandFixture.h"
#include "base/AsciiCase.h"
#include "config/IniFile.h"
#include "interpreter/BuiltinCommands.h"
#include "interpreter/CommandNames.h"
#include "ui/NickList.h"
#include "ui/TChildForm.h"

#include <algorithm>

namespace kelrin::test {
namespace {

// The client's whole command table in its registration order.
const Lines kCommandOrder = {
    "DEBUG",      "?",          "ACHAN",
    "ADDSCRIPT",  "ADDPIL",     "ADDUSER",
    "ASERV",      "AUTOOP",     "AUTOTYPE",
    "AWAY",       "AWIN",       "BAN",
    "BEEP",       "BIO",        "CALLBACK",
    "CASCADE",    "CHANMODE",   "CLEAR",
    "CLEARCACHE", "CLOSE",      "CTCP",
    "CTCPREPLY",  "DCC",        "DCCMSG",
    "DDEPOKE",    "DEFINE",     "DESCRIBE",
    "DETACH",     "DISABLE",    "DISPLAY",
    "DLL",        "DNS",        "ENABLE",
    "EXECREAD",   "EXECUTE",    "EXIT",
    "FACCESS",    "FILECOPY",   "FILEDEL",
    "FILEMOVE",   "FLUSH",      "FSERVKILL",
    "FSERVMSG",   "HELPME",     "GAG",
    "HOP",        "IGNORE",     "INVITE",
    "ISON",       "KICK",       "LINKS",
    "LIST",       "LOADURL",    "LOGIN",
    "MAX",        "ME",         "MIN",
    "MODE",       "MONITOR",    "MOTD",
    "MSG",        "NAMES",      "NEWWINDOW",
    "NOTICE",     "NOTIFY",     "OPMSG",
    "OPSNOTICE",  "OPNOTICE",   "PART",
    "PLAYFILE",   "PLAYMEDIA",  "PLAYPAUSE",
    "PLAYRESUME", "PLAYSTOP",   "PROTECT",
    "QUERY",      "QUIT",       "QUOTE",
    "REMINI",     "REMUSER",    "ROUTERIP",
    "RUN",        "RUNMENU",    "RUNSCRIPT",
    "SAVE",       "SAVEBUFFER", "SAVEVERSIONINFO",
    "SCRIPT",     "SERVER",     "SET",
    "SETUP",      "SOUND",      "TILE",
    "TIMER",      "TOGGLEOPS",  "TOPIC",
    "UNBAN",      "UNDEFINE",   "USERHOST",
    "VERBOSE",    "WALLOPS",    "WATCH",
    "WHEREIS",    "WRITE",      "WRITEINI",
};

class CommandTableTest : public CommandTest {};

TEST_F(CommandTableTest, TheBuiltInCommandsKeepTheTablesOrder) {
    // Filtering the table down to the registered names and comparing the result proves two things:
    // every registered name is in the table, and the names keep its order. The size check ties the
    // registry to BuiltinCommands().
    const Lines& names = interpreter().Commands().Names();
    Lines inOrder;
    std::copy_if(kCommandOrder.begin(), kCommandOrder.end(), std::back_inserter(inOrder),
                 [&](const std::string& name) {
                     return std::find(names.begin(), names.end(), name) != names.end();
                 });
    EXPECT_EQ(names, inOrder);
    EXPECT_EQ(names.size(), BuiltinCommands().size());
}

TEST_F(CommandTableTest, TheTableOfNamesIsTheClientsWholeTable) {
    // CommandTableNames() must list exactly kCommandOrder, in the same order.
    EXPECT_EQ(Lines(CommandTableNames().begin(), CommandTableNames().end()), kCommandOrder);
}

// Their words may be private (a note for a file, a file to offer a nick): until a command
// has its handler, they never leave the client. Names outside the table still go as typed.
TEST_F(CommandTableTest, TableCommandsWithoutAHandlerAnswerHereAndSendNothing) {
    std::size_t unbuilt = 0;
    for (const std::string& name : kCommandOrder) {
        if (interpreter().Commands().Find(name))
            continue;
        ++unbuilt;
        // Each unbuilt name is typed twice: lowercase with / in #c, and as listed with // in the
        // server window. Both answers appear in the server window, each followed by its "* 0
        // clOutputFg -" line.
        type("#c", "/" + toLowerAscii(name) + " notes.txt my private note");
        type("", "//" + name + " $me");
        const std::string answer =
            "* 13 clError /" + name + " is not available in this version; nothing was sent";
        EXPECT_EQ(shownAll(), (Lines{answer, "* 0 clOutputFg -", answer, "* 0 clOutputFg -"}))
            << name;
    }
    // Guards against a loop that checked nothing; the checks after it prove nothing went out,
    // either at once or through the queue.
    EXPECT_GT(unbuilt, 0u);
    EXPECT_EQ(sent(), Lines{});
    EXPECT_EQ(queued(), Lines{});
    // Names outside the table still go to the server, lowercased and with their parameters.
    for (const char* line : {"/join #new", "/whois bob", "/knock #c"})
        type("#c", line);
    EXPECT_EQ(sent(), (Lines{"join #new", "whois bob", "knock #c"}));
}

TEST_F(CommandTableTest, ADroppedFileNeverTravelsAsAnUnknownCommand) {
    // With bob selected in #c, dropping this file must queue no line that starts with "dcc " in
    // any letter case.
    writeDataFile("taxes 2024.pdf", "x");
    TChildForm& channel = *session->FindWindow("#c");
    channel.Nicks().Select(channel.Nicks().RowOf(*channel.Nicks().Find("bob")));
    channel.FilesDropped({temp / "taxes 2024.pdf"});
    for (const std::string& line : sentAfterQueue())
        EXPECT_FALSE(startsWithIgnoreCase(line, "dcc ")) << line;
}

struct SynonymCase {
    const char* name;
    std::string line;
    std::string synonym;
};

void PrintTo(const SynonymCase& row, std::ostream* out) {
    *out << row.name;
}

class Synonyms : public CommandTest, public testing::WithParamInterface<SynonymCase> {};

TEST_P(Synonyms, RunTheSameHandler) {
    // The first line's effects are drained and kept, and the synonym must reproduce them exactly.
    // The last check rejects a case where neither line sends anything, which would make the
    // comparison empty.
    type("#c", GetParam().line);
    const Lines now = sent();
    const Lines later = queued();
    const Lines shown = shownAll();
    type("#c", GetParam().synonym);
    EXPECT_EQ(sent(), now);
    EXPECT_EQ(queued(), later);
    EXPECT_EQ(shownAll(), shown);
    EXPECT_FALSE(now.empty() && later.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, Synonyms,
    testing::Values(SynonymCase{"Describe", "/me waves", "/describe waves"},
                    SynonymCase{"Verbose", "/quote WHO #c", "/VERBOSE WHO #c"},
                    SynonymCase{"Opsnotice", "/opnotice #c hi", "/opsnotice #c hi"},
                    SynonymCase{"Wallops", "/opnotice #c hi", "/wallops #c hi"}),
    [](const auto& info) { return std::string(info.param.name); });

// Text that arrives from elsewhere (an event's text, a file's line) may hold line breaks;
// none of them may start a line of its own on the connection, in a file or to a peer.
class LineBreaks : public CommandCases {};

TEST_P(LineBreaks, NeverStartASecondLine) {
    runCase();
}

// Each expected line holds only the text before the first CR or LF; what follows, such as QUIT, is
// neither sent nor queued, and shown text stops at the same point. OpMsg goes to #c's other
// operators, carl and dave.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineBreaks,
    testing::Values(
        CommandCase{"Msg",
                    "#a",
                    "/msg bob hi\r\nQUIT :x",
                    {},
                    {"PRIVMSG bob :hi"},
                    {"bob 0 clMyText <me> hi"}},
        CommandCase{"Notice",
                    "#a",
                    "/notice bob hi\nQUIT",
                    {},
                    {"NOTICE bob :hi"},
                    {"* 0 clNotice [bob]: hi"}},
        CommandCase{"Ctcp", "#a", "/ctcp bob VERSION\rQUIT", {}, {"PRIVMSG bob :\x01VERSION \x01"}},
        CommandCase{"Kick", "#c", "/kick #c bob\r\nQUIT :x", {"KICK #c bob"}},
        CommandCase{"Topic", "#c", "/topic #c new\nQUIT", {"TOPIC #c :new"}},
        CommandCase{"Part", "#c", "/part #c\r\nQUIT", {"part #c"}},
        CommandCase{"Quote", "#c", "/quote WHO #c\r\nQUIT", {"WHO #c"}},
        CommandCase{"Mode", "#c", "/mode #c +i\nQUIT", {"MODE #c +i"}},
        CommandCase{"Invite", "#c", "/invite bob #c\r\nQUIT", {}, {"INVITE bob :#c"}},
        CommandCase{"Away", "#c", "/away out\r\nQUIT", {}, {"AWAY :out"}},
        CommandCase{"OpMsg",
                    "#c",
                    "/opmsg #c hi\nQUIT",
                    {"PRIVMSG carl,dave :-CHANOPS- #c:hi"},
                    {},
                    {"#c 12 clMedia -CHANOPS- hi"}},
        CommandCase{"Watch", "#c", "/watch +bob\n+QUIT", {}, {"WATCH +bob"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommandTableTest, ALineBreakNeverReachesAStoredList) {
    // Only bob and amy reach the Notify list in the profile, and the ignore list keeps only *!*@a.
    // "[Main]" after the break must not reach the INI file, where it would read as a section
    // header.
    type("", "/watch +bob\r\n+carl");
    type("", "/notify amy\n[Main]");
    type("", "/ignore *!*@a\r\nb");
    EXPECT_EQ(IniFile(profile).readList("Notify"), (Lines{"amy", "bob"}));
    EXPECT_EQ(session->Settings().Ignore.Masks, (Lines{"*!*@a"}));
}

} // namespace
} // namespace kelrin::test

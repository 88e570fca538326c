/*
 * Runs command lines through the interpreter fixture and checks what each identifier expands to.
 * The cases cover session and window values, folders, clock values, nick selection, variables,
 * prompts, file reads, ini reads, file dialogs and DDE. Most tests go through echoed, which runs
 * one "//echo" line and returns the single line sent.
 */
#include "InterpreterFixture.h"
#include "config/ProductInfo.h"
#include "interpreter/Identifiers.h"
#include "platform/DdeClient.h"

namespace kelrin::test {
namespace {

class IdentifierValuesTest : public InterpreterTest {
protected:
    // What "//echo <words>" sends from a window.
    std::string echoed(const std::string& words, const std::string& window = "#a") {
        interpreter().Execute(window, "//echo " + words, false);
        const Lines lines = sent();
        // Returns "<n lines>" when not exactly one line went out, so a halted or split line fails
        // with a readable message.
        return lines.size() == 1 ? lines.front() : "<" + std::to_string(lines.size()) + " lines>";
    }
    std::string data(const std::string& name) { return (temp / name).string(); }
};

TEST_F(IdentifierValuesTest, TheTableKnowsEveryIdentifier) {
    for (const char* name :
         {"activewin", "audience", "appdata", "apppath",  "day",      "date",      "dccip",
          "getpath",   "host",     "ident",   "ip",       "logpath",  "mediafile", "members",
          "me",        "netid",    "nick",    "progpath", "sendpath", "server",    "snick",
          "soundpath", "time",     "title",   "topic",    "umode",    "version"})
        EXPECT_NE(FindIdentifier(name), nullptr) << name;
    // The table lookup is exact: a capitalised name or a longer one is not found.
    EXPECT_EQ(FindIdentifier("Nick"), nullptr);
    EXPECT_EQ(FindIdentifier("nicks"), nullptr);
}

TEST_F(IdentifierValuesTest, ValuesOfTheSessionAndTheWindow) {
    setNicks("@carl bob", "carl");
    session->FindWindow("#a")->SetTopic("all about $me");
    session->Data().UserModes = "iw";
    session->Data().DCCAddress = "10.0.0.5";
    session->NoteAddress("me", "~mine@host.test");
    interpreterServices.MainCaption = [] { return std::string("Kelrin IRC - me"); };
    interpreterServices.MediaFile = [] { return std::string("song.mp3"); };
    main.active = session->FindWindow("#a");
    EXPECT_EQ(echoed("$me $nick $snick $audience $server $netid"),
              "echo me carl carl #a TestNet TestNet");
    // The topic's "$me" is not expanded again.
    EXPECT_EQ(echoed("$members $topic"), "echo 2 all about $me");
    EXPECT_EQ(echoed("$umode $ip $dccip $ident $host"), "echo iw 10.0.0.5 10.0.0.5 ~mine testhost");
    EXPECT_EQ(echoed("$title $+ : $mediafile $activewin"), "echo Kelrin IRC - me: song.mp3 #a");
    EXPECT_EQ(echoed("$version"), "echo " + std::string(productVersion()));
    // With no window there are no members, and topic and nick give nothing, so only "0" is left.
    EXPECT_EQ(echoed("$members $topic $nick", ""), "echo 0");
}

TEST_F(IdentifierValuesTest, FoldersEndWithASeparator) {
    writeProfile("[Logs]\nLogPath=MyLogs\\\n[DCC]\nFolder=Get\\\nUpload=/srv/up\n"
                 "[Media]\nSoundPath=Sounds\\\n");
    session->Settings().Load(profile);
    EXPECT_EQ(echoed("$appdata $apppath $progpath"),
              "echo " + data("") + " " + data("") + " " + data(""));
    // Folders written with a backslash at the end come out under the data folder ending in "/"; an
    // absolute folder is kept and gets a separator added.
    EXPECT_EQ(echoed("$logpath $getpath $sendpath $soundpath"),
              "echo " + data("MyLogs/") + " " + data("Get/") + " /srv/up/ " + data("Sounds/"));
}

TEST_F(IdentifierValuesTest, DatesAndTimesFromTheLoopsClock) {
    reactor.setWallClock(DateTime::fromCivil(2024, 11, 5, 9, 7, 5));
    // Month and hour have no leading zero, while day, minutes and seconds have two digits, on a
    // 12-hour clock.
    EXPECT_EQ(echoed("$date $time $day"), "echo 11/05/2024 9:07:05 AM Tuesday");
    reactor.setWallClock(DateTime::fromCivil(2025, 1, 19, 23, 59, 0));
    EXPECT_EQ(echoed("$date $time $day"), "echo 1/19/2025 11:59:00 PM Sunday");
}

TEST_F(IdentifierValuesTest, NickIsTheSelectedEntryOrASpace) {
    setNicks("bob @carl", "carl");
    interpreter().Execute("#a", "//tell $nick hi", false);
    setNicks("bob @carl");
    interpreter().Execute("#a", "//tell $nick hi", false);
    // Without a selected entry, $nick is one space, which with the two separators gives three
    // spaces.
    EXPECT_EQ(sent(), (Lines{"tell carl hi", "tell   hi"}));
}

TEST_F(IdentifierValuesTest, RequiredNickHaltsWhenEmpty) {
    // From no window the required nick is empty and the line halts; from the window carl it gives
    // carl.
    interpreter().Execute("", "//echo $$nick", false);
    interpreter().Execute("carl", "//echo $$nick", false);
    EXPECT_EQ(sent(), (Lines{"echo carl"}));
}

TEST_F(IdentifierValuesTest, VariablesAreReadWhenNoIdentifierHasTheName) {
    EXPECT_EQ(echoed("$undefined x"), "echo x");
    variables.Define("UNDEFINED", "5");
    variables.Define("me", "shadowed");
    // Variable names match in any case, and an identifier wins over a variable of the same name,
    // so $me stays "me".
    EXPECT_EQ(echoed("$undefined x $Undefined $me"), "echo 5 x 5 me");
}

TEST_F(IdentifierValuesTest, ACancelledPromptRunsNothing) {
    // dialogs.text is not yet set, so the prompt is cancelled and nothing is sent, though both
    // calls still ask.
    interpreter().Execute("#a", "//kick # $1 $?=\"Reason\"", false);
    dialogs.text = "too loud";
    interpreter().Execute("#a", "//kick # bob $?=\"Reason\"", false);
    EXPECT_EQ(dialogs.questions, (Lines{"Input: Reason", "Input: Reason"}));
    EXPECT_EQ(sent(), (Lines{"KICK #a bob :too loud"}));
}

TEST_F(IdentifierValuesTest, ReadTakesALineOfADataFile) {
    writeDataFile("lines.txt", "one\r\ntwo\nthree\n");
    writeDataFile("empty.txt", "");
    // RandomIndex picks the last line, so a line number past the end gives "three".
    interpreterServices.RandomIndex = [](std::size_t count) { return count - 1; };
    EXPECT_EQ(echoed("$read -l 2 lines.txt"), "echo two");
    EXPECT_EQ(echoed("$read -l 9 lines.txt"), "echo three");
    // A full path works as well, and "$+" joins "[" to the value.
    EXPECT_EQ(echoed("[ $+ $read -l 3 " + data("lines.txt") + " ]"), "echo [three ]");
    EXPECT_EQ(echoed("$read empty.txt !"), "echo  !");
}

TEST_F(IdentifierValuesTest, ReadOfAMissingFileEndsTheLineWithAnError) {
    interpreter().Execute("#a", "//echo $read nofile.txt | /after", false);
    EXPECT_EQ(shown(),
              (Lines{"13 clError Cannot read nofile.txt: no such file", "0 clOutputFg -"}));
    // The error ends only the echo part; the command after "|" still runs.
    EXPECT_EQ(sent(), (Lines{"after "}));
}

TEST_F(IdentifierValuesTest, ReadIniFindsANameWithoutAFolderInTheDataFolder) {
    writeDataFile("my.ini", "[Main]\nNick=zed\n");
    // A name without a folder is found in the data folder, and section and key match in any case;
    // a missing key or file gives the fallback.
    EXPECT_EQ(echoed("$readini my.ini main NICK anon"), "echo zed");
    EXPECT_EQ(echoed("$readini " + data("my.ini") + " Main Other anon"), "echo anon");
    EXPECT_EQ(echoed("$readini none.ini Main Nick anon"), "echo anon");
}

TEST_F(IdentifierValuesTest, FileDialogOffersTheDefaultsFolderAndExtension) {
    dialogs.file = std::filesystem::path("/home/u/notes.txt");
    EXPECT_EQ(echoed("$file \"/tmp/*.txt\",\"Pick one\""), "echo /home/u/notes.txt");
    EXPECT_EQ(echoed("$-file"), "echo notes.txt");
    ASSERT_EQ(dialogs.fileRequests.size(), 2u);
    EXPECT_EQ(dialogs.fileRequests[0], (FileDialogOptions{"*.txt files (*.txt)|*.txt", "/tmp",
                                                          "*.txt", "", false, "Pick one"}));
    EXPECT_EQ(dialogs.fileRequests[1],
              (FileDialogOptions{"*.* files (*.*)|*.*", "", "*.*", "", false, "Select a file..."}));
    dialogs.file.reset();
    // With the chosen file reset, the dialog is cancelled and the line sends nothing.
    interpreter().Execute("#a", "//echo $file", false);
    EXPECT_EQ(sent(), Lines{});
}

class RecordingDde : public DdeClient {
public:
    std::optional<std::string> Request(std::string_view service, std::string_view topic,
                                       std::string_view item) override {
        asked.push_back(std::string(service) + "|" + std::string(topic) + "|" + std::string(item));
        return std::string("Track 7");
    }
    Lines asked;
};

TEST_F(IdentifierValuesTest, DdeYieldsNothingWithoutAClientAndTheReplyWithOne) {
    // Without a DDE client the value is empty, so "$+" leaves just "[".
    EXPECT_EQ(echoed("[ $+ $dde player now"), "echo [");
    RecordingDde dde;
    interpreterServices.Dde = &dde;
    EXPECT_EQ(echoed("$dde player now"), "echo Track 7");
    EXPECT_EQ(dde.asked, (Lines{"player|now|active"}));
}

} // namespace
} // namespace kelrin::test

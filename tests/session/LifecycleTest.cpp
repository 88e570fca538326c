/*
 * Tests of closing, creating and activating a session, each built on the shared SessionTest
 * fixture. A test writes a profile, opens a session or logs it in, and drives it. It then checks
 * what the recorders captured: dialog questions and errors, lines sent to the server, lines shown,
 * script events and calls to the main window. The close question runs once for each dialog answer.
 * The closing test also reads the written profile back with IniFile to see what was saved.
 */
#include "SessionFixture.h"
#include "base/AtomicFile.h"
#include "config/IniFile.h"

namespace kelrin::test {
namespace {

class LifecycleTest : public SessionTest {};

// One row of the close question: the answer the recorded dialog gives, and what CanClose must
// return after it.
struct CloseCase {
    const char* name;
    TModalResult answer;
    bool closes;
};

// Names the row in gtest output by its name alone, so failures read as Yes, No or Cancel instead
// of a byte dump.
void PrintTo(const CloseCase& row, std::ostream* out) {
    *out << row.name;
}

class CloseQuestionTest : public SessionTest, public testing::WithParamInterface<CloseCase> {};

// With the warning on and one DCC chat open, CanClose asks exactly this one question. Whatever the
// answer, the session stays logged in and sends nothing: the question only decides the return
// value.
TEST_P(CloseQuestionTest, OnlyYesClosesWithDCCChatsOpen) {
    writeProfile("[DCC]\nWarnOnClose=1\n");
    logIn();
    main.dccChats = 1;
    dialogs.answer = GetParam().answer;
    EXPECT_EQ(session->CanClose(), GetParam().closes);
    EXPECT_EQ(dialogs.questions,
              (Lines{"Are you sure?: DCC Chat windows are still open. Closing this server "
                     "window will disconnect them. Continue?"}));
    EXPECT_EQ(session->FSock().State(), TSessionState::ssLoggedIn);
    EXPECT_EQ(sent(), Lines{});
}

// The row's name becomes the suffix of each test name, so it must be a valid gtest identifier.
INSTANTIATE_TEST_SUITE_P(Answers, CloseQuestionTest,
                         testing::Values(CloseCase{"Yes", TModalResult::mrYes, true},
                                         CloseCase{"No", TModalResult::mrNo, false},
                                         CloseCase{"Cancel", TModalResult::mrCancel, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first half opens with the warning on but before any DCC chat is counted; the second turns
// the warning off with two chats. Neither may ask anything.
TEST_F(LifecycleTest, NoQuestionWithoutDCCChatsOrWithoutTheWarning) {
    writeProfile("[DCC]\nWarnOnClose=1\n");
    open();
    EXPECT_TRUE(session->CanClose());
    writeProfile("[DCC]\nWarnOnClose=0\n");
    main.dccChats = 2;
    open();
    EXPECT_TRUE(session->CanClose());
    EXPECT_TRUE(dialogs.questions.empty());
}

// The monitor list loads #a, #b and #c, loses #b and gains #new. Only loaded channels that are
// still set are written back, last first, so #new is never saved. The stale key 3 disappears,
// leaving only 1, 2 and Count.
TEST_F(LifecycleTest, ClosingWritesTheProfileAndQuitsWithoutDisconnectLines) {
    writeProfile("[Main]\nQuitMsg=later\n[Monitor]\nCount=3\n1=#a\n2=#b\n3=#c\n"
                 "[Filters]\nChannel=*x*\n[DCC]\nLookupMethod=2\nIP=198.51.100.1\n");
    logIn();
    receive({":me!u@h JOIN :#a"});
    shownIn("#a");
    // Drains the JOIN traffic so that the QUIT below is the only line left to compare.
    sent();
    session->SetMonitored("#b", false);
    session->SetMonitored("#new", true);
    session->Data().DCCAddress = "198.51.100.2";
    session->Settings().Filters.Channel = "*y*";
    // Clears earlier events, so the empty check below covers only Close and destruction.
    events.take();
    session->Close();
    // The expectations run after both Close and destruction, so they hold whichever of the two
    // writes the files.
    session.reset();
    EXPECT_EQ(sent(), (Lines{"QUIT :later"}));
    EXPECT_EQ(shown(), Lines{});
    EXPECT_EQ(events.fired, Lines{});

    const IniFile written(profile);
    EXPECT_EQ(written.readList("Monitor"), (Lines{"#c", "#a"}));
    EXPECT_EQ(written.keys("Monitor"), (Lines{"1", "2", "Count"}));
    EXPECT_EQ(written.readString("Filters", "Channel"), "*y*");
    EXPECT_EQ(written.readString("DCC", "IP"), "198.51.100.2");
    // Window positions go to their own file in the temp folder, not to the profile.
    EXPECT_TRUE(IniFile(temp / "WinPos.ini").hasSection("ServerForm"));
}

// A relative popup name is taken against the temp folder and, when missing, created holding only
// "-\r\n". A path inside a folder that does not exist leaves the popup unset and raises one error
// naming the full path.
TEST_F(LifecycleTest, MissingPopupFilesAreCreatedOrReported) {
    writeProfile("[Popups]\nServer=server.pop\nMain=no/such/folder/main.pop\n");
    open();
    EXPECT_EQ(readWholeFile(temp / "server.pop").bytes, "-\r\n");
    EXPECT_EQ(view.serverPopup, temp / "server.pop");
    EXPECT_EQ(view.mainPopup, std::filesystem::path());
    EXPECT_EQ(dialogs.errors, (Lines{"Could not load MainMenu Popup File: " +
                                     (temp / "no/such/folder/main.pop").string()}));
}

TEST_F(LifecycleTest, CreationAppliesTheProfile) {
    writeProfile("[Layout]\nTimestamps=1\nWordWrap=0\n[Output]\nBuffer=50\n[Misc]\n"
                 "EditHeightAdjust=4\n[Fonts]\nStatusName=Courier\nStatusSize=11\n"
                 "InputName=Arial\n[CTCP]\nVersion=mine\n[Flood]\nInterval=900\n"
                 "[Favorites]\nCount=2\n1=#one\n2=#two\n");
    open();
    EXPECT_TRUE(console.TimeStamps());
    EXPECT_FALSE(console.WordWrap());
    EXPECT_EQ(console.MaxBuffer(), 50);
    EXPECT_EQ(console.Font().Name, "Courier");
    EXPECT_EQ(console.Font().Size, 11);
    EXPECT_EQ(view.inputFont.Name, "Arial");
    EXPECT_EQ(view.inputHeight, 25);
    EXPECT_EQ(view.colors.InputBg, colors.Get(NamedColor::clInputBG));
    // Before login the caption is the network name alone; NickChangeTest shows it becoming "nick
    // on network" once a nick is known.
    EXPECT_EQ(view.caption, "TestNet");
    EXPECT_EQ(view.favorites, (Lines{"#one", "#two"}));
    EXPECT_EQ(session->FSock().CTCPInfo.Version, "mine");
    EXPECT_EQ(session->FSock().FloodInterval(), 900);
}

// Activation reports in a fixed order, first that the window is active and then the connection
// status. It also points the main window at this profile and focuses the input once.
TEST_F(LifecycleTest, ActivationTellsTheMainWindowTheStateOfTheConnection) {
    logIn();
    session->Activate();
    EXPECT_EQ(main.calls, (Lines{"Activated", "Status Logged in"}));
    EXPECT_EQ(main.currentProfile, profile);
    EXPECT_EQ(input.focused, 1);
}

} // namespace
} // namespace kelrin::test

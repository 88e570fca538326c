/*
 * Tests how the main form shuts down. They cover the question asked while DCC chats are open and
 * quitting every server and freeing the chats on close. They also check that layout, geometry and
 * startup folders are saved for the next start. Finally they check that a server window the user
 * closes is dropped from the lists at once but destroyed only on the reactor's next turn, even
 * when this happens inside a dialog's loop. Most tests start from a profile that autoconnects to
 * irc.test as "me" with "bye now" as its quit message.
 */
#include "MainFormFixture.h"
#include "base/AtomicFile.h"
#include "config/IniFile.h"
#include "ui/TChildForm.h"

namespace kelrin::test {
namespace {

class ShutdownTest : public MainFormTest {
protected:
    // profileExtra is appended after the [Main] section, so it can add whole sections such as
    // [DCC]. Listing default.kpf in autoconn.ini is what makes start() connect, and the network
    // must accept connections before that.
    void startLoggedIn(const std::string& profileExtra = "") {
        writeData("default.kpf", "[Main]\nServer=irc.test\nNick1=me\nAutoconnect=1\n"
                                 "QuitMsg=bye now\n" +
                                     profileExtra);
        writeData("autoconn.ini", "default.kpf\n");
        network.acceptConnections("irc.test", 6667);
        start();
        stream = &logIn(0, "me");
    }

    MemoryTcpStream* stream = nullptr;
};

// Holds the answers queued for the yes/no/cancel dialog, the number of questions expected, and the
// CanClose result expected.
struct QuestionCase {
    const char* name;
    bool warnOnClose;
    std::deque<TModalResult> answers;
    std::size_t asked;
    bool closes;
};

class CloseQuestionTest : public ShutdownTest, public testing::WithParamInterface<QuestionCase> {};

// Anything but Yes keeps the program, Cancel included.
TEST_P(CloseQuestionTest, EachOpenChatAsksOnceUntilAnAnswerKeepsTheProgram) {
    const QuestionCase& c = GetParam();
    startLoggedIn(c.warnOnClose ? "[DCC]\nWarnOnClose=1\n" : "");
    form->OpenDCCChatWindow(server().Session(), "ann");
    form->OpenDCCChatWindow(server().Session(), "bob");
    // With two chats open and WarnOnClose on, questions stop at the first answer that is not Yes.
    // "NoFirst" asks once, "YesThenNo" asks twice, and neither closes.
    dialogs.yesNoCancel = c.answers;
    EXPECT_EQ(form->CanClose(), c.closes);
    EXPECT_EQ(dialogs.asked.size(), c.asked);
    for (const std::string& question : dialogs.asked)
        EXPECT_EQ(question, "Are you sure?|DCC Chat windows are still open. Exiting Kelrin will "
                            "close them. Continue?");
}

// The last argument names each instance after its case, e.g.
// Answers/CloseQuestionTest.EachOpenChat…/NoFirst.
INSTANTIATE_TEST_SUITE_P(
    Answers, CloseQuestionTest,
    testing::Values(
        QuestionCase{"YesTwice", true, {TModalResult::mrYes, TModalResult::mrYes}, 2, true},
        QuestionCase{"NoFirst", true, {TModalResult::mrNo, TModalResult::mrYes}, 1, false},
        QuestionCase{"YesThenNo", true, {TModalResult::mrYes, TModalResult::mrNo}, 2, false},
        QuestionCase{"CancelFirst", true, {TModalResult::mrCancel}, 1, false},
        QuestionCase{"WarnOnCloseOff", false, {}, 0, true}),
    [](const testing::TestParamInfo<QuestionCase>& info) { return std::string(info.param.name); });

TEST_F(ShutdownTest, WithoutChatsNothingIsAsked) {
    startLoggedIn("[DCC]\nWarnOnClose=1\n");
    EXPECT_TRUE(form->CanClose());
    EXPECT_TRUE(dialogs.asked.empty());
}

TEST_F(ShutdownTest, ClosingQuitsEveryServerAndFreesTheChats) {
    startLoggedIn();
    form->OpenDCCChatWindow(server().Session(), "ann");
    // Clearing what was sent during login leaves only the shutdown traffic to compare.
    servers.sent.clear();
    form->Close();
    EXPECT_TRUE(form->Closed());
    EXPECT_TRUE(servers.frames.empty());
    EXPECT_EQ(windows.find("ann"), nullptr);
    EXPECT_TRUE(form->DCCChats().empty());
    EXPECT_TRUE(view.tabs.empty());
    EXPECT_EQ(form->ActiveWindow(), nullptr);
    // The QUIT carries the profile's QuitMsg.
    EXPECT_EQ(servers.sent, (Lines{"irc.test: QUIT :bye now"}));
    // Closing writes the bar switches to the profile and the server window's position to
    // WinPos.ini.
    const IniFile profile(folders.data() / "default.kpf");
    EXPECT_TRUE(profile.readBool("Layout", "ToolBar", false));
    EXPECT_TRUE(profile.hasKey("Layout", "StatusBar"));
    EXPECT_TRUE(IniFile(folders.data() / "WinPos.ini").hasSection("ServerForm"));
}

TEST_F(ShutdownTest, ItWritesTheLayoutAndGeometryAndTheNextStartRestoresThem) {
    writeData("kelrin.ini", "[Main]\nProfile=default.kpf\n[DockSites]\nTabBar=4\n");
    start();
    // The place is reset to its defaults first, so the state stays Normal, which the test expects
    // saved as WS=0.
    view.place = {};
    view.place.x = 30;
    view.place.y = 40;
    view.place.w = 900;
    view.place.h = 700;
    DockLayout moved = view.layout;
    // The notify list is floated at left 300, which is read back as Docked=0 and Left=300.
    moved[DockPanel::NotifyList] = {DockSite::Floating, 0, 300, 200, 160, 240, true};
    moved[DockPanel::ChannelMonitor].Visible = true;
    moved.LeftWidth = 222;
    view.layout = moved;
    // The chosen language is saved under Main/Language.
    form->LanguageChosen("Deutsch");
    stop();

    const IniFile ini(folders.data() / "kelrin.ini");
    EXPECT_EQ(ini.readInteger("MainForm", "X", 0), 30);
    EXPECT_EQ(ini.readInteger("MainForm", "W", 0), 900);
    EXPECT_EQ(ini.readInteger("MainForm", "WS", -9), 0);
    EXPECT_EQ(ini.readString("Main", "Language"), "Deutsch");
    EXPECT_EQ(ini.readString("Main", "Profile"), "default.kpf");
    EXPECT_EQ(ini.readInteger("DockSites", "TabBar", 0), 4);
    EXPECT_FALSE(ini.readBool("NotifyList", "Docked", true));
    EXPECT_EQ(ini.readInteger("NotifyList", "Left", 0), 300);
    EXPECT_TRUE(ini.hasKey("Layout", "TBBitmaps"));

    // A second view and form built over the same services read the saved files. The new view's
    // layout and place must equal what the first one left.
    RecordingMainView second(reactor);
    TMainForm again(services, second);
    EXPECT_EQ(second.layout, moved);
    EXPECT_EQ(second.place.x, 30);
    EXPECT_EQ(second.place.y, 40);
    EXPECT_EQ(second.place.w, 900);
    EXPECT_EQ(second.place.h, 700);
    EXPECT_EQ(again.Language(), "Deutsch");
}

TEST_F(ShutdownTest, DestructionWritesTheStartUpFoldersToTheProfile) {
    // The log path has a trailing backslash and is written back without it, as "MyLogs". The DCC
    // folder lies outside the data folder and is kept as given. Folders the profile leaves unset
    // get their defaults, Sounds and Downloads.
    writeData("default.kpf",
              "[Logs]\nLogPath=MyLogs\\\n[DCC]\nFolder=" + (temp / "elsewhere").string() + "\n");
    start();
    stop();
    const IniFile profile(folders.data() / "default.kpf");
    EXPECT_EQ(profile.readString("Logs", "LogPath"), "MyLogs");
    EXPECT_EQ(profile.readString("Media", "SoundPath"), "Sounds");
    EXPECT_EQ(profile.readString("DCC", "Folder"), (temp / "elsewhere").string());
    EXPECT_EQ(profile.readString("DCC", "Upload"), "Downloads");
}

TEST_F(ShutdownTest, AServerWindowTheUserClosesGoesOnTheNextTurn) {
    startLoggedIn();
    TServerForm& session = server().Session();
    form->OpenDCCChatWindow(session, "ann");
    servers.sent.clear();
    // The server and its chats leave the lists at once, but its frame remains until the reactor's
    // next turn.
    EXPECT_TRUE(form->CloseServerWindow(session));
    EXPECT_TRUE(form->DCCChats().empty());
    EXPECT_TRUE(form->Servers().empty());
    reactor.runPending();
    EXPECT_TRUE(servers.frames.empty());
    EXPECT_TRUE(view.tree.empty());
    EXPECT_EQ(servers.sent, (Lines{"irc.test: QUIT :bye now"}));
}

// closeItMeanwhile closes the asked-about window from inside the question, and closes is the
// result expected from the outer close.
struct MeanwhileCase {
    const char* name;
    bool closeItMeanwhile;
    bool closes;
};

class CloseServerMeanwhileTest : public ShutdownTest,
                                 public testing::WithParamInterface<MeanwhileCase> {};

// The question lets the loop run: whatever opens or closes server windows meanwhile, the
// answer acts on the window asked about, or on nothing when it is gone.
TEST_P(CloseServerMeanwhileTest, TheAnswerActsOnTheWindowAskedAboutOnly) {
    const MeanwhileCase& c = GetParam();
    startLoggedIn("[DCC]\nWarnOnClose=1\n");
    TServerForm& session = server().Session();
    form->OpenDCCChatWindow(session, "ann");
    dialogs.yesNoCancel = {TModalResult::mrYes, TModalResult::mrYes};
    // This runs while the question is open. It opens eight more server windows and, in the
    // "ItIsClosed" case, closes the window being asked about.
    dialogs.whileAsking = [&] {
        for (int i = 0; i < 8; ++i)
            form->OpenServerWindow(TServerFormParams{}, false);
        if (c.closeItMeanwhile)
            form->CloseServerWindow(session);
    };
    // In "ItIsClosed" the inner close has already removed the window, so the outer Yes finds
    // nothing to act on and returns false.
    EXPECT_EQ(form->CloseServerWindow(session), c.closes);
    reactor.runPending();
    // The eight windows opened during the question survive, and the window asked about is gone in
    // both cases.
    EXPECT_EQ(form->Servers().size(), 8u);
    EXPECT_TRUE(form->DCCChats().empty());
    EXPECT_EQ(servers.frames.size(), 8u);
}

INSTANTIATE_TEST_SUITE_P(Meanwhile, CloseServerMeanwhileTest,
                         testing::Values(MeanwhileCase{"AnotherOpens", false, true},
                                         MeanwhileCase{"ItIsClosed", true, false}),
                         [](const testing::TestParamInfo<MeanwhileCase>& info) {
                             return std::string(info.param.name);
                         });

// A server window the user closes while a dialog of its own is open outlives the dialog, and
// the call that opened it does nothing more with it.
TEST_F(ShutdownTest, AServerWindowClosedDuringItsDialogGoesAfterIt) {
    startLoggedIn();
    TServerForm& session = server().Session();
    const std::filesystem::path chosen = temp / "buffer.log";
    dialogs.saveFiles = {chosen};
    bool keptWhileOpen = false;
    // Inside the save dialog the window is closed and a reactor turn is run, yet its frame is
    // still counted while the dialog stays open.
    dialogs.whileAsking = [&] {
        EXPECT_TRUE(form->CloseServerWindow(session));
        reactor.runPending();
        keptWhileOpen = servers.frames.size() == 1;
    };
    session.SaveBuffer();
    EXPECT_TRUE(keptWhileOpen);
    // The save finds its window closed and writes no file.
    EXPECT_FALSE(std::filesystem::exists(chosen));
    EXPECT_TRUE(form->Servers().empty());
    // The frame is destroyed on the first turn after the dialog has returned.
    reactor.runPending();
    EXPECT_TRUE(servers.frames.empty());
}

} // namespace
} // namespace kelrin::test

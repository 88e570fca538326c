/*
 * Tests the files and dialogs around the main window. It covers ChatFile key lines, LanguageFile
 * lookup in a folder of .lng files, DockLayout defaults and their round trip through KelrinIni. It
 * also covers ConnectionDialog, which proposes values from a profile, checks a choice, and turns
 * it into a ServerWindowRequest while writing the profile back. Files are written into a
 * TemporaryFolder and read back with IniFile.
 */
#include "TemporaryFolder.h"
#include "base/AtomicFile.h"
#include "config/Folders.h"
#include "config/KelrinIni.h"
#include "config/ProfileSections.h"
#include "ui/ChatFile.h"
#include "ui/ConnectionDialog.h"
#include "ui/DockLayout.h"
#include "ui/LanguageFile.h"

#include <gtest/gtest.h>

namespace kelrin::test {
namespace {

struct ChatCase {
    const char* name;
    const char* text;
    ChatFile chat;
};

class ChatFileTest : public testing::TestWithParam<ChatCase> {};

TEST_P(ChatFileTest, ReadsItsLines) {
    EXPECT_EQ(ChatFile::Parse(GetParam().text), GetParam().chat);
}

// Both CRLF and LF endings parse. The port defaults to 6667 and a non-numeric PORT keeps the
// default. CHANNEL gains a leading '#', comments and unknown keys are ignored, and keys match only
// in upper case.
INSTANTIATE_TEST_SUITE_P(
    Files, ChatFileTest,
    testing::Values(
        ChatCase{"Everything",
                 "TITLE=Friday chat\r\nSERVER=irc.example.org\r\nPORT=7000\r\nCHANNEL=#friday\r\n",
                 {"Friday chat", "irc.example.org", 7000, "#friday"}},
        ChatCase{"ChannelWithoutPrefix",
                 "SERVER=irc.example.org\nCHANNEL=friday\n",
                 {"", "irc.example.org", 6667, "#friday"}},
        ChatCase{"BadPortAndOtherLines",
                 "; a comment\nPORT=seven\nNAME=x\nSERVER=h\n",
                 {"", "h", 6667, ""}},
        ChatCase{"LowerCaseNamesAreNotKeys", "server=h\ntitle=t\n", {"", "", 6667, ""}}),
    [](const testing::TestParamInfo<ChatCase>& info) { return std::string(info.param.name); });

TEST(ChatFile, AMissingFileReadsAsNothing) {
    TemporaryFolder temp;
    // A missing file gives an empty result. The extension is not checked, so ".cha" reads like any
    // other.
    EXPECT_FALSE(ChatFile::Read(temp / "missing.chat"));
    writeFileAtomically(temp / "here.cha", "SERVER=irc.test\n");
    EXPECT_EQ(ChatFile::Read(temp / "here.cha")->Server, "irc.test");
}

TEST(LanguageFile, ListsTheProgramsLanguagesAndReadsTextsByFormAndComponent) {
    TemporaryFolder temp;
    writeFileAtomically(temp / "Deutsch.lng", "[MainForm]\nFileMenu=&Datei\nHelpMenu=&Hilfe\n");
    writeFileAtomically(temp / "castellano.LNG", "[MainForm]\nFileMenu=&Archivo\n");
    writeFileAtomically(temp / "notes.txt", "");
    // .lng is matched in any case and dropped from the name. Other files are left out, and names
    // are ordered without regard to case.
    EXPECT_EQ(LanguageFile::Available(temp.path()),
              (std::vector<std::string>{"castellano", "Deutsch"}));
    const LanguageFile german = LanguageFile::Load(temp.path(), "Deutsch");
    EXPECT_EQ(german.Language(), "Deutsch");
    // Section and key names match without regard to case, and a missing key gives an empty result.
    EXPECT_EQ(german.Components("mainform"), (std::vector<std::string>{"FileMenu", "HelpMenu"}));
    EXPECT_EQ(german.Text("MainForm", "filemenu"), "&Datei");
    EXPECT_FALSE(german.Text("MainForm", "Other"));
}

TEST(DockLayout, DefaultsFollowTheProfileAndStoredPlacesWin) {
    LayoutSettings profile;
    profile.ChanMonVisible = true;
    profile.NotifyVisible = false;
    // Defaults put the window list on the left and the channel monitor on top. Visibility follows
    // the profile settings.
    const DockLayout defaults = DockLayout::Defaults(profile);
    EXPECT_EQ(defaults[DockPanel::WindowList].Site, DockSite::Left);
    EXPECT_EQ(defaults[DockPanel::NotifyList].Order, 1);
    EXPECT_FALSE(defaults[DockPanel::NotifyList].Visible);
    EXPECT_EQ(defaults[DockPanel::ChannelMonitor].Site, DockSite::Top);
    EXPECT_TRUE(defaults[DockPanel::ChannelMonitor].Visible);

    KelrinIni ini;
    ini.load(IniFile::fromText("[NotifyList]\nDocked=1\nDock Host=2\nVisible=1\nWidth=150\n"
                               "[ChannelMonitor]\nDocked=0\nLeft=40\nTop=50\nWidth=300\n"
                               "Height=90\n[DockSites]\nRight Width=210\n"));
    const DockLayout stored = DockLayout::From(ini, profile);
    // A panel without a stored section keeps its default place.
    EXPECT_EQ(stored[DockPanel::WindowList], defaults[DockPanel::WindowList]);
    // Docked=0 makes the channel monitor floating at the stored Left, Top, Width and Height. The
    // stored right site width replaces the default.
    EXPECT_EQ(stored[DockPanel::NotifyList], (DockPlace{DockSite::Right, 3, 0, 0, 150, 200, true}));
    EXPECT_EQ(stored[DockPanel::ChannelMonitor],
              (DockPlace{DockSite::Floating, 0, 40, 50, 300, 90, true}));
    EXPECT_EQ(stored.RightWidth, 210);
}

TEST(DockLayout, WhatIsSavedReadsBackTheSame) {
    DockLayout layout = DockLayout::Defaults(LayoutSettings());
    layout[DockPanel::WindowList] = {DockSite::Right, 1, 0, 0, 170, 250, true};
    layout[DockPanel::NotifyList] = {DockSite::Right, 0, 0, 0, 170, 150, false};
    layout[DockPanel::ChannelMonitor] = {DockSite::Floating, 0, 10, 20, 400, 100, true};
    layout.LeftWidth = 90;
    layout.TopWidth = 140;
    KelrinIni ini;
    layout.SaveTo(ini);
    // Each site lists its docked panels by Order, NotifyList 0 before WindowList 1, and an
    // invisible panel is listed too. A site with no panels gets an empty list.
    EXPECT_EQ(ini.DockSites.RightData, "NotifyList,WindowList");
    EXPECT_EQ(ini.DockSites.LeftData, "");
    IniFile file;
    ini.save(file);
    KelrinIni read;
    read.load(IniFile::fromText(file.text()));
    // Reading the saved text back gives a layout equal to the one saved.
    EXPECT_EQ(DockLayout::From(read, LayoutSettings()), layout);
}

class ConnectionDialogTest : public testing::Test {
protected:
    TemporaryFolder temp;
    // Both folder paths point at the same temporary folder, so the program ini is written there as
    // well.
    Folders folders{temp.path(), temp.path()};
    std::filesystem::path profile = temp / "work.kpf";
};

TEST_F(ConnectionDialogTest, ProposesTheProfilesServerAndNicks) {
    // Without a profile file the fixed defaults are proposed. The port stays text, so "+6697"
    // keeps its '+'.
    EXPECT_EQ(ConnectionDialog::Proposal(profile),
              (ConnectionChoice{"localhost", "6667", "Nick1", "Nick2"}));
    writeFileAtomically(profile, "[Main]\nServer=irc.test\nPort=+6697\nNick1=me\nNick2=me_\n");
    EXPECT_EQ(ConnectionDialog::Proposal(profile),
              (ConnectionChoice{"irc.test", "+6697", "me", "me_"}));
}

TEST_F(ConnectionDialogTest, RefusesWhatCannotConnect) {
    // An empty string means the choice is accepted, and the second nick is optional.
    EXPECT_EQ(ConnectionDialog::Problem({"h", "6667", "me", ""}), "");
    EXPECT_EQ(ConnectionDialog::Problem({"h", "+6697", "me", "me_"}), "");
    EXPECT_EQ(ConnectionDialog::Problem({"", "6667", "me", ""}),
              "Please fill in the server and a nickname");
    EXPECT_EQ(ConnectionDialog::Problem({"h", "6667", "", ""}),
              "Please fill in the server and a nickname");
    // The port must be digits from 1 to 65535. A leading '+' is allowed, but not on its own.
    for (const char* port : {"0", "65536", "66x", "", "+"})
        EXPECT_EQ(ConnectionDialog::Problem({"h", port, "me", ""}),
                  "The port must be a number from 1 to 65535")
            << port;
}

TEST_F(ConnectionDialogTest, TakingAChoiceWritesTheProfileAndConnectsAsIt) {
    writeFileAtomically(profile, "[Main]\nRealName=Real\nEmail=ident\nPass=\x71\x71\n"
                                 "QuitMsg=bye\n");
    const ServerWindowRequest request =
        ConnectionDialog::Accept(folders, profile, {"irc.test", "+6697", "me", "me_"});
    EXPECT_EQ(request.Profile, profile);
    EXPECT_EQ(request.Host, "irc.test");
    // The '+' prefix selects TLS and is removed from the numeric port. Email from the profile
    // becomes UserName.
    EXPECT_EQ(request.Port, 6697);
    EXPECT_TRUE(request.Tls);
    EXPECT_TRUE(request.Connect);
    EXPECT_EQ(request.Identity.Nick, "me");
    EXPECT_EQ(request.Identity.AlternateNick, "me_");
    EXPECT_EQ(request.Identity.RealName, "Real");
    EXPECT_EQ(request.Identity.UserName, "ident");
    EXPECT_EQ(request.Identity.Password, "ps");

    // The profile keeps the port text with its '+', stores the nicks as a Nick list, and keeps
    // unrelated keys such as QuitMsg.
    const IniFile written(profile);
    EXPECT_EQ(written.readString("Main", "Server"), "irc.test");
    EXPECT_EQ(written.readString("Main", "Port"), "+6697");
    EXPECT_EQ(written.readList("Main", "Nick"), (std::vector<std::string>{"me", "me_"}));
    EXPECT_EQ(written.readString("Main", "QuitMsg"), "bye");
    // The program ini records the profile by file name only.
    EXPECT_EQ(IniFile(KelrinIni::path(folders)).readString("Main", "Profile"), "work.kpf");
}

} // namespace
} // namespace kelrin::test

/*
 * Tests how the main form starts up. They check the order of its view calls and the values it
 * takes from the profile, kelrin.ini and the program folder. They also cover writing a default
 * format file when none exists, falling back when a folder cannot be made, colours and the tray
 * icon from the profile, channel monitor settings, and where the dock layout comes from.
 */
#include "MainFormFixture.h"
#include "display/MessageFormats.h"

namespace kelrin::test {
namespace {

using StartupTest = MainFormTest;

TEST_F(StartupTest, StepsRunInOrderWithWhatTheFilesSay) {
    // TrayIcon=1 and StatusBar=0 lead to "bars 10", and BGImage leads to "background wall.jpg 1".
    writeData("default.kpf", "[Layout]\nTrayIcon=1\nStatusBar=0\nBGImage=wall.jpg\n");
    writeData("other.kpf", "");
    writeData("kelrin.ini", "[Main]\nLanguage=Deutsch\n[DockSites]\nTabBar=3\n");
    // Only the .ico files in Icons are offered as menu icons; the readme.txt beside them is not.
    writeProgram("Icons/b.ico", "");
    writeProgram("Icons/A.ico", "");
    writeProgram("Icons/readme.txt", "");
    // The program folder's readme.txt is listed as a text file, and the two .lng files give the
    // languages Dansk and Deutsch.
    writeProgram("readme.txt", "");
    writeProgram("Deutsch.lng", "[MainForm]\nFileMenu=&Datei\n");
    writeProgram("Dansk.lng", "");
    start();
    const TNamedColors& named = colors;
    // No tray icon file is configured, so its name is recorded as ''.
    EXPECT_EQ(view.take(),
              (Lines{"caption Kelrin IRC Client", "dock layout", "tab bar 3", "icons A.ico,b.ico",
                     "bars 10", "background wall.jpg 1",
                     "menus default.kpf,other.kpf | readme.txt | Dansk,Deutsch | Deutsch",
                     "language Deutsch &Datei", "tray icon '' Kelrin IRC",
                     "list colours " + std::to_string(named.Get(NamedColor::clInputBG)) + " " +
                         std::to_string(named.Get(NamedColor::clInputFG))}));
    // The program folder of an installation is read-only; plug-ins wait until one is needed.
    EXPECT_FALSE(std::filesystem::exists(folders.program() / "Plugins"));
    EXPECT_FALSE(std::filesystem::exists(folders.data() / "Plugins"));
    EXPECT_EQ(form->CurrentProfile(), folders.data() / "default.kpf");
    EXPECT_EQ(form->HelpFile(), folders.program() / "kelrin.chm");
    EXPECT_FALSE(form->Version().empty());
    EXPECT_TRUE(dialogs.errors.empty());
}

// Without kelrin.fmt a first run would show event lines as bare glyphs; with one, its
// wording stands, and a name it lacks stays empty.
TEST_F(StartupTest, AMissingFormatFileIsWrittenWithTheDefaults) {
    start();
    // A missing file leaves the built-in wording in use.
    EXPECT_EQ(form->Formats().Get(TFormat::JoinChannel), "%s has joined %s");
    const std::string written = readData("kelrin.fmt");
    EXPECT_TRUE(written.starts_with("General Time Format=ddd mmm dd hh:nn:ss yyyy\n"
                                    "Timestamps=[hh:nn]\n"))
        << written;
    EXPECT_NE(written.find("Topic Is=Topic is ''%s''\n"), std::string::npos);
}

TEST_F(StartupTest, AFormatFileThatExistsIsTakenAsItIs) {
    writeData("kelrin.fmt", "Join Channel=>> %s joined %s\n");
    start();
    EXPECT_EQ(form->Formats().Get(TFormat::JoinChannel), ">> %s joined %s");
    // A name missing from an existing file stays empty, and the file is left exactly as written.
    EXPECT_EQ(form->Formats().Get(TFormat::PartChannel), "");
    EXPECT_EQ(readData("kelrin.fmt"), "Join Channel=>> %s joined %s\n");
}

TEST_F(StartupTest, FoldersThatCannotBeMadeFallBackAndAreReported) {
    // A file named "blocker" stops a Logs folder from being made beneath it. The logs path falls
    // back to data/Logs, and exactly one error is reported.
    writeData("blocker", "a file where a folder should be");
    writeData("default.kpf", "[Logs]\nLogPath=blocker\\Logs\n");
    start();
    EXPECT_EQ(dialogs.errors, (Lines{"Invalid logfile directory. Resetting to " +
                                     (folders.data() / "Logs").string()}));
    EXPECT_EQ(form->StartupPaths().logs, folders.data() / "Logs");
}

TEST_F(StartupTest, TheProfileGivesColoursAndTheTrayIconFile) {
    // With FixedColors cleared, colours come from the profile's [Colors] section.
    services.FixedColors = nullptr;
    writeData("default.kpf", "[Colors]\nclInputBG=123\nclOutputBg=456\n"
                             "[Layout]\nTrayIcon=1\nTrayIconIcon=tray.ico\nUseBGImage=0\n"
                             "BGImage=wall.jpg\n");
    writeData("tray.ico", "");
    start();
    const Lines calls = view.take();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "tray icon 'tray.ico' Kelrin IRC"),
              calls.end());
    // The background colour 123 comes from the profile. The text colour is not set there and keeps
    // its default, while clOutputBg 456 becomes the monitor's colour.
    EXPECT_EQ(calls.back(),
              "list colours 123 " + std::to_string(TNamedColors::DefaultOf(NamedColor::clInputFG)));
    // UseBGImage=0 means no background call is made, even though BGImage is set.
    for (const std::string& call : calls)
        EXPECT_FALSE(call.starts_with("background")) << call;
    EXPECT_EQ(view.monitor.Color(), 456);
}

TEST_F(StartupTest, TheChannelMonitorKeepsTimestampedWrappedLinkedLines) {
    writeData("kelrin.fmt", "Timestamps=<hh:nn>\n");
    start();
    const TCustomConsole& monitor = view.monitor;
    // The monitor keeps 256 lines and takes its timestamp format from kelrin.fmt.
    EXPECT_EQ(monitor.MaxBuffer(), 256);
    EXPECT_TRUE(monitor.TimeStamps());
    EXPECT_EQ(monitor.TimestampFormat(), "<hh:nn>");
    EXPECT_TRUE(monitor.WordWrap());
    EXPECT_TRUE(monitor.ShowGlyphs());
    EXPECT_TRUE(monitor.UseHyperLinks());
    EXPECT_EQ(&form->ChannelMonitor(), &view.monitor);
}

TEST_F(StartupTest, TheDockLayoutComesFromKelrinIniOverTheProfilesSwitches) {
    writeData("default.kpf", "[Layout]\nChanMonVisible=1\n");
    writeData("kelrin.ini", "[WindowList]\nDocked=1\nDock Host=2\n");
    start();
    // Dock Host=2 in kelrin.ini puts the window list on the right, while the profile's
    // ChanMonVisible makes the monitor visible.
    EXPECT_EQ(view.layout[DockPanel::WindowList].Site, DockSite::Right);
    EXPECT_TRUE(view.layout[DockPanel::ChannelMonitor].Visible);
}

} // namespace
} // namespace kelrin::test

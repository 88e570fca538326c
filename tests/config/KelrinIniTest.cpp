/*
 * Checks KelrinIni's load and save against an IniFile. It covers the defaults written when nothing
 * was read, docking layout stored as hex text, and rememberProfile with ProfilePath, which record
 * where the profile file lives.
 */
#include "config/KelrinIni.h"

#include "TemporaryFolder.h"
#include "config/ConnectionSettings.h"

#include <gtest/gtest.h>

namespace kelrin {
namespace {

// Loading an empty IniFile and then saving writes the default of every stored field, with each
// section after the first set off by a blank line. Optional fields such as Docked and TopWidth
// stay unset and are not written.
TEST(KelrinIni, MissingFileGivesEveryDefault) {
    KelrinIni settings;
    settings.load(IniFile());
    IniFile written;
    settings.save(written);
    EXPECT_EQ(written.text(), "[Main]\n"
                              "Profile=default.kpf\n"
                              "Language=English\n"
                              "AutoUpdate=1\n"
                              "\n"
                              "[Voice]\n"
                              "Port=4600\n"
                              "DefaultPCM=1\n"
                              "SelectCodec=0\n"
                              "SampleRate=0\n"
                              "\n"
                              "[Layout]\n"
                              "TBBitmaps=0\n"
                              "TBStyle=2\n"
                              "\n"
                              "[DockSites]\n"
                              "Top Data=\n"
                              "Left Data=\n"
                              "Right Data=\n"
                              "TabBar=2\n"
                              "\n"
                              "[DefWindowPos]\n"
                              "Active=0\n"
                              "X=0\n"
                              "Y=0\n"
                              "W=400\n"
                              "H=200\n"
                              "\n"
                              "[MPlayer]\n"
                              "NoFilter=1\n"
                              "NoIcons=0\n"
                              "NoInfo=0\n"
                              "NoSize=0\n");
    EXPECT_EQ(settings.WindowList.Docked, std::nullopt);
    EXPECT_EQ(settings.DockSites.TopWidth, std::nullopt);
}

// Set optional fields are written and unset ones, like NotifyList.Width, are left out and read
// back as nullopt. Binary layout data is stored as upper-case hex, so NUL or 0xFF bytes survive a
// line.
TEST(KelrinIni, RoundTripsDockingWithItsBinaryLayout) {
    KelrinIni settings;
    settings.DockSites.LeftWidth = 180;
    settings.DockSites.LeftData = std::string("\x00\x01\xfe\xff layout", 11);
    settings.DockSites.TabBar = 3;
    settings.NotifyList.Docked = true;
    settings.NotifyList.DockHost = 2;
    settings.NotifyList.Height = 300;
    settings.NotifyList.Visible = false;
    settings.NotifyList.Orientation = 1;
    IniFile written;
    settings.DockSites.save(written);
    settings.NotifyList.save(written, "NotifyList");
    EXPECT_EQ(written.text(), "[DockSites]\n"
                              "Left Width=180\n"
                              "Top Data=\n"
                              "Left Data=0001FEFF206C61796F7574\n"
                              "Right Data=\n"
                              "TabBar=3\n"
                              "\n"
                              "[NotifyList]\n"
                              "Docked=1\n"
                              "Dock Host=2\n"
                              "Height=300\n"
                              "Visible=0\n"
                              "Orientation=1\n");

    KelrinIni read;
    read.load(IniFile::fromText(written.text()));
    EXPECT_EQ(read.DockSites.LeftWidth, 180);
    EXPECT_EQ(read.DockSites.LeftData, settings.DockSites.LeftData);
    EXPECT_EQ(read.DockSites.TabBar, 3);
    EXPECT_EQ(read.NotifyList.Docked, true);
    EXPECT_EQ(read.NotifyList.DockHost, 2);
    EXPECT_EQ(read.NotifyList.Width, std::nullopt);
    EXPECT_EQ(read.NotifyList.Visible, false);
}

// Layout text that is not valid hex, whether of odd length like ABC or holding non-hex like zz,
// loads as an empty string. 4142 decodes to AB.
TEST(KelrinIni, UnreadableLayoutReadsAsEmpty) {
    KelrinIni read;
    read.load(IniFile::fromText("[DockSites]\nTop Data=ABC\nLeft Data=zz\nRight Data=4142\n"));
    EXPECT_EQ(read.DockSites.TopData, "");
    EXPECT_EQ(read.DockSites.LeftData, "");
    EXPECT_EQ(read.DockSites.RightData, "AB");
}

// The settings file goes to the folder given as Folders' second argument. A profile inside that
// folder is stored by file name alone, and one elsewhere must still come back as its full path.
TEST(KelrinIni, RemembersTheProfileWhereverItIs) {
    test::TemporaryFolder temp;
    Folders folders(temp / "program", temp.path());
    ASSERT_TRUE(rememberProfile(folders, temp / "work.kpf"));
    EXPECT_EQ(ProfilePath(folders), temp / "work.kpf");
    EXPECT_EQ(readWholeFile(temp / "kelrin.ini").bytes, "[Main]\nProfile=work.kpf\n");

    ASSERT_TRUE(rememberProfile(folders, "/srv/shared/team.kpf"));
    EXPECT_EQ(ProfilePath(folders), "/srv/shared/team.kpf");
}

} // namespace
} // namespace kelrin

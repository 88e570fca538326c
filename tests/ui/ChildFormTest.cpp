/*
 * Checks how a TChildForm opened through the fixture's open() takes its parts, fonts, colours,
 * background, popup files, logs, place and show mode from the profile text given to writeProfile.
 * It also checks how the form reacts to mode changes, topics, renames, activity, minimising and
 * deactivation. Each test writes the profile and sets up colours, formats or files first, then
 * opens a window by name and kind, then inspects the fake view, console, main window and host the
 * fixture exposes. A test that opens a second window calls window.reset() first, so only one form
 * exists at a time. Two parameterised suites take their layout and show rules from tables of named
 * cases.
 */
#include "ChildFormFixture.h"
#include "base/AtomicFile.h"
#include "config/IniFile.h"

#include <gtest/gtest.h>

namespace kelrin::test {
namespace {

using Lines = std::vector<std::string>;

// Returns the raw bytes, so comparisons include the CRLF line ends the form writes.
std::string fileText(const std::filesystem::path& path) {
    return readWholeFile(path).bytes;
}

TEST_F(ChildFormTest, ANickWithAnAddressNamesAQueryAndTheCaption) {
    TChildForm& query = open("bob!bob@host.example", TWindowKind::wtQuery);
    EXPECT_EQ(query.WindowName(), "bob");
    EXPECT_EQ(query.Address(), "bob@host.example");
    EXPECT_EQ(view.caption, "bob");
    EXPECT_EQ(query.Profile(), profile);
}

// One row per window kind with the parts expected to be visible. toolBar is also checked against
// Menu, and nickPanel against MemberCount.
struct LayoutCase {
    const char* name;
    TWindowKind kind;
    bool nickPanel, toolBar, channelButton, input, consolePopup, acceptFiles;
};

// gtest prints the parameter with this, so a failure names its row instead of dumping the struct's
// bytes.
void PrintTo(const LayoutCase& c, std::ostream* out) {
    *out << c.name;
}

class ChildLayoutTest : public ChildFormTest, public testing::WithParamInterface<LayoutCase> {};

// Every row gets the same profile, so only the kind changes the result. NickListOnLeft is expected
// to be set even for kinds that have no nick panel, and InputHeight is 25 for every kind.
TEST_P(ChildLayoutTest, PartsFollowTheKind) {
    const LayoutCase& c = GetParam();
    writeProfile("[Misc]\r\nEditHeightAdjust=4\r\n[Layout]\r\nNickListOnLeft=1\r\n");
    open("#kelrin", c.kind);
    EXPECT_EQ(view.layout.NickPanel, c.nickPanel);
    // MemberCount follows the nick panel here because this profile does not turn it off;
    // MemberCountHidesWithItsSetting covers that case.
    EXPECT_EQ(view.layout.MemberCount, c.nickPanel);
    EXPECT_TRUE(view.layout.NickListOnLeft);
    EXPECT_EQ(view.layout.ToolBar, c.toolBar);
    EXPECT_EQ(view.layout.Menu, c.toolBar);
    EXPECT_EQ(view.layout.ChannelButton, c.channelButton);
    EXPECT_EQ(view.layout.Input, c.input);
    EXPECT_EQ(view.layout.ConsolePopup, c.consolePopup);
    EXPECT_EQ(view.layout.AcceptFiles, c.acceptFiles);
    EXPECT_EQ(view.layout.InputHeight, 25);
}

// Only a channel has a nick panel, a channel button and accepts dropped files. A message window
// has input but no console popup, and wtNew shows none of the parts. The lambda makes each row's
// name the test suffix.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ChildLayoutTest,
    testing::Values(
        LayoutCase{"channel", TWindowKind::wtChannel, true, true, true, true, true, true},
        LayoutCase{"query", TWindowKind::wtQuery, false, true, false, true, true, false},
        LayoutCase{"chat", TWindowKind::wtDCCChat, false, true, false, true, true, false},
        LayoutCase{"message", TWindowKind::wtMessage, false, true, false, true, false, false},
        LayoutCase{"output", TWindowKind::wtNew, false, false, false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// MemberCount=0 hides the count in the layout, but SetMemberCount still formats the text, here 42
// as "42 members".
TEST_F(ChildFormTest, MemberCountHidesWithItsSetting) {
    writeProfile("[Misc]\r\nMemberCount=0\r\n");
    TChildForm& channel = open("#kelrin", TWindowKind::wtChannel);
    EXPECT_FALSE(view.layout.MemberCount);
    channel.SetMemberCount(42);
    EXPECT_EQ(view.memberCount, "42 members");
}

// Style values are bit sets, as the expected values show: ChannelStyle=3 gives fsBold|fsItalic and
// InputStyle=12 gives fsUnderline|fsStrikeOut. No InputSize is given, and the input font is
// expected at size 8. The nick list has no style entry, so it gets none.
TEST_F(ChildFormTest, FontsComeFromTheProfileByKind) {
    writeProfile("[Fonts]\r\nChannelName=Verdana\r\nChannelSize=11\r\nChannelStyle=3\r\n"
                 "DCCName=Courier New\r\nQueryName=Georgia\r\nNickListName=Arial\r\n"
                 "NickListSize=10\r\nInputName=Lucida\r\nInputStyle=12\r\n");
    open("#kelrin", TWindowKind::wtChannel);
    EXPECT_EQ(console.Font(), (TFontSpec{"Verdana", 11, fsBold | fsItalic}));
    EXPECT_EQ(view.nickListFont, (TFontSpec{"Arial", 10}));
    EXPECT_EQ(view.inputFont, (TFontSpec{"Lucida", 8, fsUnderline | fsStrikeOut}));

    // A DCC chat takes the DCC font, while a query and a message window both take the query font.
    // The previous form is reset before each open.
    for (auto [kind, font] : {std::pair{TWindowKind::wtDCCChat, "Courier New"},
                              std::pair{TWindowKind::wtQuery, "Georgia"},
                              std::pair{TWindowKind::wtMessage, "Georgia"}}) {
        // Destroys the previous form before the next open.
        window.reset();
        open("bob", kind);
        EXPECT_EQ(console.Font().Name, font);
    }
}

// Every colour and format is set before open, and nothing changes afterwards. So the checks show
// the values the form applied to the console and view while it was opened.
TEST_F(ChildFormTest, ConsoleAndControlsTakeTheProfilesLookAndColours) {
    writeProfile("[Layout]\r\nTimestamps=1\r\nWordWrap=0\r\nUseGlyphs=0\r\nUseSmileys=0\r\n"
                 "UseHyperLinks=0\r\n[Output]\r\nBuffer=500\r\n");
    colors.Set(NamedColor::clOutputBg, rgb(1, 2, 3));
    colors.Set(NamedColor::clHyperLink, rgb(4, 5, 6));
    colors.Set(NamedColor::clTimestamp, rgb(7, 8, 9));
    colors.Set(NamedColor::clNickListBG, rgb(10, 0, 0));
    colors.Set(NamedColor::clInputFG, rgb(0, 11, 0));
    formats.Set(TFormat::Timestamps, "<hh:nn:ss>");
    open("#kelrin", TWindowKind::wtChannel);

    // The profile does not name a theme, so PIRCHColor is the expected theme for this setup.
    EXPECT_EQ(console.FourBitColorTheme(), T4bitColor::PIRCHColor);
    EXPECT_EQ(console.MaxBuffer(), 500);
    EXPECT_TRUE(console.TimeStamps());
    EXPECT_EQ(console.TimestampFormat(), "<hh:nn:ss>");
    EXPECT_EQ(console.TimestampColor(), rgb(7, 8, 9));
    EXPECT_EQ(console.Color(), rgb(1, 2, 3));
    EXPECT_EQ(console.LinkColor(), rgb(4, 5, 6));
    EXPECT_FALSE(console.WordWrap());
    EXPECT_FALSE(console.ShowGlyphs());
    EXPECT_FALSE(console.ShowSmileys());
    EXPECT_FALSE(console.UseHyperLinks());
    EXPECT_EQ(view.colors.NickListBg, rgb(10, 0, 0));
    EXPECT_EQ(view.colors.InputFg, rgb(0, 11, 0));
}

// Two bytes are enough because only the file's existence matters here. The relative name in the
// profile resolves against temp, and ChannelBGStyle=2 gives bsTiled.
TEST_F(ChildFormTest, StoredBackgroundPictureIsShownInItsStyle) {
    ASSERT_TRUE(writeFileAtomically(temp / "back.bmp", "BM").ok);
    writeProfile("[Layout]\r\nChannelBGImage=back.bmp\r\nChannelBGStyle=2\r\n");
    open("#kelrin", TWindowKind::wtChannel);
    EXPECT_EQ(view.picture, temp / "back.bmp");
    EXPECT_EQ(console.BackgroundStyle(), TBackgroundStyle::bsTiled);
}

// Covers two failure paths, and both keep bsNoBitmap although the profile asks for style 1. First
// the file is absent, so no picture is set. Then the file exists but the view reports it
// unreadable.
TEST_F(ChildFormTest, MissingOrUnreadableBackgroundLeavesTheConsolePlain) {
    writeProfile("[Layout]\r\nChannelBGImage=gone.bmp\r\nChannelBGStyle=1\r\n");
    open("#kelrin", TWindowKind::wtChannel);
    EXPECT_FALSE(view.picture);
    EXPECT_EQ(console.BackgroundStyle(), TBackgroundStyle::bsNoBitmap);

    // Resets the form so the next open rereads the background with the file now present.
    window.reset();
    ASSERT_TRUE(writeFileAtomically(temp / "gone.bmp", "not a picture").ok);
    view.pictureReadable = false;
    open("#kelrin", TWindowKind::wtChannel);
    EXPECT_EQ(console.BackgroundStyle(), TBackgroundStyle::bsNoBitmap);
}

// The query's console popup path comes from the profile and is relative to temp. The nick list
// falls back to nicklist.pop, which already exists and must keep its content. Every missing popup
// file is created holding only "-\r\n".
TEST_F(ChildFormTest, MissingPopupFilesAreCreatedWithASeparatorOnly) {
    ASSERT_TRUE(writeFileAtomically(temp / "nicklist.pop", "Whois,:/whois $1\r\n").ok);
    writeProfile("[Popups]\r\nQuery=menus/query.pop\r\n");
    // Makes sure the folder for the new menus/query.pop exists before open writes the file.
    std::filesystem::create_directories(temp / "menus");

    TChildForm& query = open("bob", TWindowKind::wtQuery);
    EXPECT_EQ(query.PopupFiles().Console, temp / "menus/query.pop");
    EXPECT_EQ(query.PopupFiles().NickList, temp / "nicklist.pop");
    EXPECT_EQ(fileText(temp / "menus/query.pop"), "-\r\n");
    EXPECT_EQ(fileText(temp / "nicklist.pop"), "Whois,:/whois $1\r\n");

    window.reset();
    // The channel has no [Popups] entry, so it falls back to channel.pop in temp, which is then
    // created.
    TChildForm& channel = open("#kelrin", TWindowKind::wtChannel);
    EXPECT_EQ(channel.PopupFiles().Console, temp / "channel.pop");
    EXPECT_EQ(fileText(temp / "channel.pop"), "-\r\n");
}

// Logging starts per kind from [Logs]. The console's own logging flag follows the log, and a
// channel log goes to temp/Logs/<window name>.log.
TEST_F(ChildFormTest, LogsStartByKind) {
    writeProfile("[Logs]\r\nChannel=1\r\nQuery=0\r\n");
    open("#kelrin", TWindowKind::wtChannel);
    EXPECT_TRUE(window->Log().Logging());
    EXPECT_TRUE(console.Logging());
    EXPECT_EQ(window->Log().FileName(), temp / "Logs" / "#kelrin.log");

    window.reset();
    open("bob", TWindowKind::wtQuery);
    EXPECT_FALSE(window->Log().Logging());
}

// Monitoring is matched without regard to case: the host holds "#KELRIN" and the window is opened
// as "#Kelrin".
TEST_F(ChildFormTest, MonitoredWhenTheServerMonitorsTheChannel) {
    host.monitored.insert("#KELRIN");
    EXPECT_TRUE(open("#Kelrin", TWindowKind::wtChannel).Monitored());
}

// "+ntk secret" sets n, t and k, and "secret" is taken as k's argument rather than read as mode
// letters. The caption is "name [modes]: topic", with the topic's \x02 bytes stripped, while
// Topic() keeps the raw text. "-k secret -t" then leaves only "n".
TEST_F(ChildFormTest, ModeChangesAndTopicMakeTheCaption) {
    TChildForm& channel = open("#kelrin", TWindowKind::wtChannel);
    channel.ApplyMode("+ntk secret");
    EXPECT_EQ(channel.ModeString(), "ntk");
    EXPECT_EQ(view.caption, "#kelrin [ntk]: ");
    channel.SetTopic("\x02Hello\x02 world");
    channel.ApplyMode("-k secret -t");
    EXPECT_EQ(view.caption, "#kelrin [n]: Hello world");
    EXPECT_EQ(channel.Topic(), "\x02Hello\x02 world");
}

// Renaming a query updates its name and caption and reports the new name to the main window
// exactly once.
TEST_F(ChildFormTest, RenamingAQueryTellsTheMainWindow) {
    TChildForm& query = open("bob", TWindowKind::wtQuery);
    query.SetName("bobby");
    EXPECT_EQ(query.WindowName(), "bobby");
    EXPECT_EQ(view.caption, "bobby");
    EXPECT_EQ(main.calls, Lines{"Renamed bobby"});
}

// The WinPos.ini section is named after the window. The first Show applies X, Y, W and H to the
// view.
TEST_F(ChildFormTest, FirstShowRestoresThePlaceFromWinPos) {
    ASSERT_TRUE(writeFileAtomically(temp / "WinPos.ini", "[#kelrin]\r\nX=50\r\nY=60\r\nW=400\r\n"
                                                         "H=300\r\nWS=0\r\n")
                    .ok);
    TChildForm& channel = open("#kelrin", TWindowKind::wtChannel);
    channel.Show();
    EXPECT_EQ((std::array{view.x, view.y, view.w, view.h}), (std::array{50, 60, 400, 300}));
    EXPECT_TRUE(channel.Shown());
    // The view is moved by hand so the check below shows that a second Show does not restore the
    // place again.
    view.x = 0;
    channel.Show(); // only the first show
    EXPECT_EQ(view.x, 0);
}

// One show rule: the window kind, the two profile flags, whether the main window is maximized, and
// the single show mode expected.
struct ShowCase {
    const char* name;
    TWindowKind kind;
    bool noInterrupt, minNewWindows, maximized;
    TShowMode mode;
};

void PrintTo(const ShowCase& c, std::ostream* out) {
    *out << c.name;
}

class ChildShowTest : public ChildFormTest, public testing::WithParamInterface<ShowCase> {};

// The profile is built from the row's flags, and exactly one show call with the row's mode is
// expected.
TEST_P(ChildShowTest, NewWindowsInterruptOnlyWhenAllowed) {
    const ShowCase& c = GetParam();
    writeProfile(std::string("[Layout]\r\nNoInterrupt=") + (c.noInterrupt ? "1" : "0") +
                 "\r\nMinNewWindows=" + (c.minNewWindows ? "1" : "0") + "\r\n");
    main.maximized = c.maximized;
    open("bob", c.kind).Show();
    EXPECT_EQ(view.shown, std::vector<TShowMode>{c.mode});
}

// A plain query shows Normal, and Maximized when the main window is maximized. MinNewWindows gives
// MinimizedNoActivate. With NoInterrupt, a chat shows MinimizedNoActivate, but a query beside a
// maximized main window shows NoActivate. A channel shows Normal whatever the flags say.
INSTANTIATE_TEST_SUITE_P(Rules, ChildShowTest,
                         testing::Values(ShowCase{"plain", TWindowKind::wtQuery, false, false,
                                                  false, TShowMode::Normal},
                                         ShowCase{"besideMaximized", TWindowKind::wtQuery, false,
                                                  false, true, TShowMode::Maximized},
                                         ShowCase{"minimised", TWindowKind::wtQuery, false, true,
                                                  true, TShowMode::MinimizedNoActivate},
                                         ShowCase{"noInterrupt", TWindowKind::wtDCCChat, true,
                                                  false, false, TShowMode::MinimizedNoActivate},
                                         ShowCase{"noInterruptMaximized", TWindowKind::wtQuery,
                                                  true, false, true, TShowMode::NoActivate},
                                         ShowCase{"channelsAlwaysShow", TWindowKind::wtChannel,
                                                  true, true, false, TShowMode::Normal}),
                         [](const auto& info) { return std::string(info.param.name); });

// Text added while main.active points at this window marks no activity. With no active window,
// text marks activity and reports ActivityChanged once.
TEST_F(ChildFormTest, TextInAnInactiveWindowMarksActivityUntilActivated) {
    TChildForm& channel = open("#kelrin", TWindowKind::wtChannel);
    main.active = &channel;
    console.AddFg(0, "while active");
    EXPECT_FALSE(channel.Activity());

    main.active = nullptr;
    console.AddFg(0, "while away");
    EXPECT_TRUE(channel.Activity());
    EXPECT_EQ(main.calls, Lines{"ActivityChanged"});

    // currentProfile is cleared first, so the final check proves that Activate set it back to this
    // window's profile. Activate also clears the activity, reports Activated and focuses the input
    // once.
    main.currentProfile.clear();
    channel.Activate();
    EXPECT_FALSE(channel.Activity());
    EXPECT_EQ(main.calls, (Lines{"ActivityChanged", "Activated"}));
    EXPECT_EQ(input.focused, 1);
    EXPECT_EQ(main.currentProfile, profile);
}

// Minimize after Show hides the view, clears Shown() and reports Hidden once to the main window.
TEST_F(ChildFormTest, MinimisingHidesTheWindowAndTellsTheMainWindow) {
    TChildForm& channel = open("#kelrin", TWindowKind::wtChannel);
    channel.Show();
    channel.Minimize();
    EXPECT_TRUE(view.hidden);
    EXPECT_FALSE(channel.Shown());
    EXPECT_EQ(main.calls, Lines{"Hidden"});
}

// Checks the NoScroll setting, which decides whether a deactivated window's console follows new
// text.
class NoScrollTest : public ChildFormTest {
protected:
    // A console three lines high showing the last of ten wrapped lines.
    void fill(bool noScroll) {
        // NoScroll comes from the profile, so fill must run before any window is opened.
        writeProfile(std::string("[Misc]\r\nNoScroll=") + (noScroll ? "1" : "0") + "\r\n");
        open("#kelrin", TWindowKind::wtChannel);
        // A 60 by 36 console holds three display lines. Each added line wraps to two display
        // lines, so ten lines give twenty, and the view starts at the bottom.
        console.SetClientSize(60, 36);
        for (int i = 0; i < 10; ++i)
            console.AddFg(0, "line number " + std::to_string(i)); // wraps: two display lines
        ASSERT_EQ(console.Pos(), console.MaxPos());
    }
};

// With NoScroll on, the item at the current position stays the same after two more lines arrive
// while the window is deactivated. Activate then clears Deactivated().
TEST_F(NoScrollTest, KeepsAnInactiveWindowsViewStill) {
    fill(true);
    window->Deactivate();
    EXPECT_TRUE(window->Deactivated());
    const std::string bottom = console.Items(static_cast<std::size_t>(console.Pos()));
    console.AddFg(0, "news");
    console.AddFg(0, "more news");
    EXPECT_EQ(console.Items(static_cast<std::size_t>(console.Pos())), bottom);
    window->Activate();
    EXPECT_FALSE(window->Deactivated());
}

// With NoScroll off, the position still follows the bottom after new text even while the window is
// deactivated.
TEST_F(NoScrollTest, WithoutItTheViewFollowsNewText) {
    fill(false);
    window->Deactivate();
    console.AddFg(0, "news");
    EXPECT_EQ(console.Pos(), console.MaxPos());
}

} // namespace
} // namespace kelrin::test

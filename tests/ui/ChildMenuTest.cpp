/*
 * Checks how child forms close and what their menu items do. Closing a channel sends a PART, a
 * connected DCC chat asks first, and destroying a form saves its place and ends its log. The menu
 * items run channel commands, toggle monitoring, save the console buffer, set backgrounds, insert
 * colour codes and switch input and logging modes. The tests drive the form through the fixture's
 * fake host, dialogs, view and main window and check what those fakes recorded. ChildCloseTest
 * adds a helper that opens a DCC chat with WarnOnClose on and attaches a FakeChat.
 */
#include "ChildFormFixture.h"
#include "FakeChat.h"
#include "base/AtomicFile.h"
#include "config/IniFile.h"

#include <gtest/gtest.h>

namespace kelrin::test {
namespace {

using Lines = std::vector<std::string>;

class ChildCloseTest : public ChildFormTest {
protected:
    // WarnOnClose=1 is what lets a connected chat ask before closing. FakeChat records each sent
    // line in sent.
    TChildForm& openChat(bool listener, bool established) {
        writeProfile("[DCC]\r\nWarnOnClose=1\r\n");
        TChildForm& chat = open("bob", TWindowKind::wtDCCChat);
        chat.SetChatConnection(std::make_unique<FakeChat>(listener, established, sent));
        return chat;
    }
    Lines sent;
};

// Closing twice still sends one PART, with PartMsg as its reason, and removes the channel from the
// host's window table once.
TEST_F(ChildCloseTest, ClosingAChannelPartsItWithThePartMessage) {
    writeProfile("[Main]\r\nPartMsg=Bye all\r\n");
    TChildForm& channel = open("#kelrin", TWindowKind::wtChannel);
    EXPECT_TRUE(channel.CanClose());
    channel.Closing();
    channel.Closing();
    EXPECT_EQ(host.calls, Lines{"PART #kelrin :Bye all"});
    EXPECT_EQ(host.closed, std::vector<TChildForm*>{&channel});
}

// After SetParted(true) no PART is sent, but the window still leaves the table.
TEST_F(ChildCloseTest, ClosingAfterAKickSendsNoPart) {
    TChildForm& channel = open("#kelrin", TWindowKind::wtChannel);
    channel.SetParted(true);
    channel.Closing();
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(host.closed.size(), 1u);
}

TEST_F(ChildCloseTest, QueriesLeaveTheWindowTableWithoutAPart) {
    open("bob", TWindowKind::wtQuery).Closing();
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(host.closed.size(), 1u);
}

// Both mrNo and mrCancel refuse to close, and only mrYes allows it. Each CanClose call asks once,
// so three calls give three questions.
TEST_F(ChildCloseTest, AConnectedChatClosesOnlyWhenTheUserSaysYes) {
    TChildForm& chat = openChat(false, true);
    for (TModalResult answer : {TModalResult::mrNo, TModalResult::mrCancel}) {
        dialogs.answer = answer;
        EXPECT_FALSE(chat.CanClose());
    }
    dialogs.answer = TModalResult::mrYes;
    EXPECT_TRUE(chat.CanClose());
    EXPECT_EQ(dialogs.questions.size(), 3u);
    EXPECT_EQ(dialogs.questions[0],
              "Warning: This will disconnect the current DCC session. Continue?");
    chat.Closing();
    EXPECT_TRUE(host.closed.empty()); // chats are not in the window table
}

// Only a chat that is connected and not listening asks, so both of these close at once.
TEST_F(ChildCloseTest, ListeningOrUnconnectedChatsCloseWithoutAsking) {
    EXPECT_TRUE(openChat(true, true).CanClose());
    window.reset();
    EXPECT_TRUE(openChat(false, false).CanClose());
    EXPECT_TRUE(dialogs.questions.empty());
}

// The log path is read before reset because the form is gone afterwards. Destruction writes the
// view's place to the window's WinPos.ini section with WS 0, reports Closed to the main window,
// and writes "Session Close" to the log.
TEST_F(ChildCloseTest, DestructionSavesThePlaceWithStateAndStopsTheLog) {
    writeProfile("[Logs]\r\nChannel=1\r\n");
    TChildForm& channel = open("#kelrin", TWindowKind::wtChannel);
    channel.SetTopic("news");
    const std::filesystem::path log = channel.Log().FileName();
    view.x = 5;
    view.y = 6;
    view.w = 700;
    view.h = 500;
    window.reset();

    const IniFile positions(temp / "WinPos.ini");
    EXPECT_EQ(positions.readInteger("#kelrin", "X", -1), 5);
    EXPECT_EQ(positions.readInteger("#kelrin", "H", -1), 500);
    EXPECT_EQ(positions.readInteger("#kelrin", "WS", -1), 0);
    EXPECT_EQ(main.calls, Lines{"Closed"});
    EXPECT_TRUE(readWholeFile(log).bytes.find("Session Close") != std::string::npos);
}

class ChildMenuTest : public ChildFormTest {};

// ChannelMode and Banlist run their commands for this channel. PartChannel runs no command and
// only asks the view to close once.
TEST_F(ChildMenuTest, ChannelItemsRunTheirCommandsForThisChannel) {
    TChildForm& channel = open("#kelrin", TWindowKind::wtChannel);
    channel.ChannelMode();
    channel.Banlist();
    channel.PartChannel();
    EXPECT_EQ(host.calls, (Lines{"Execute #kelrin /chanmode", "Execute #kelrin /mode #kelrin +b"}));
    EXPECT_EQ(view.closeRequests, 1);
}

// Each toggle adds or removes the channel's upper-cased name in the host's monitored set and
// updates the menu.
TEST_F(ChildMenuTest, MonitorTogglesTheChannelInTheServersList) {
    TChildForm& channel = open("#kelrin", TWindowKind::wtChannel);
    channel.ToggleMonitor();
    EXPECT_TRUE(channel.Monitored());
    EXPECT_EQ(host.monitored, std::set<std::string>{"#KELRIN"});
    channel.ToggleMonitor();
    EXPECT_TRUE(host.monitored.empty());
    EXPECT_EQ(view.menuChanges, 2);
}

// Lines are written with their control codes kept, a bitmap line keeps only its text, and every
// line ends in CRLF.
TEST_F(ChildMenuTest, SaveBufferWritesEveryLineAsAddedToTheChosenFile) {
    TChildForm& channel = open("#kelrin", TWindowKind::wtChannel);
    console.AddFg(0, "\x02one\x02");
    console.AddBmp(12, 0, "two");
    dialogs.file = temp / "saved.log";
    channel.SaveBuffer();

    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    // The expected options are the filter, the Logs folder as resolved by folders, an empty file
    // name, "log" as the default extension and a true flag.
    EXPECT_EQ(dialogs.fileRequests[0],
              (FileDialogOptions{"Log Files (*.log)|*.log|All Files (*.*)|*.*",
                                 folders.resolve("Logs\\"), "", "log", true}));
    EXPECT_EQ(readWholeFile(temp / "saved.log").bytes, "\x02one\x02\r\ntwo\r\n");
}

// A save into a folder that does not exist adds two lines: an error naming the file in clError,
// then "-".
TEST_F(ChildMenuTest, AFailedSaveSaysSoInTheWindow) {
    colors.Set(NamedColor::clError, rgb(0xFF, 0, 0));
    TChildForm& channel = open("#kelrin", TWindowKind::wtChannel);
    dialogs.file = temp / "no such folder" / "saved.log";
    channel.SaveBuffer();
    const Lines lines = consoleLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].starts_with("Cannot save the buffer to " + dialogs.file->string()));
    EXPECT_EQ(console.RawLine(0).Parts[0].FgColor, rgb(0xFF, 0, 0));
    EXPECT_EQ(lines[1], "-");
}

// The chosen picture is shown stretched and stored relative to temp with style 1. No file exists
// at that path here. Tile and Stretch store 2 and 1. Remove clears both the picture and the stored
// name.
TEST_F(ChildMenuTest, BackgroundItemsShowAndStoreTheirChoice) {
    TChildForm& channel = open("#kelrin", TWindowKind::wtChannel);
    dialogs.file = temp / "pictures" / "sky.bmp";
    channel.SelectBackgroundImage();
    EXPECT_EQ(dialogs.fileRequests.at(0).filter, "Bitmap images (*.bmp)|*.bmp");
    EXPECT_EQ(view.picture, dialogs.file);
    EXPECT_EQ(console.BackgroundStyle(), TBackgroundStyle::bsStretched);
    EXPECT_EQ(host.settings.Layout.ChannelBGImage, "pictures/sky.bmp");
    EXPECT_EQ(host.settings.Layout.ChannelBGStyle, 1);

    channel.TileBackground();
    EXPECT_EQ(console.BackgroundStyle(), TBackgroundStyle::bsTiled);
    EXPECT_EQ(host.settings.Layout.ChannelBGStyle, 2);
    channel.StretchBackground();
    EXPECT_EQ(host.settings.Layout.ChannelBGStyle, 1);

    channel.RemoveBackground();
    EXPECT_FALSE(view.picture);
    EXPECT_EQ(console.BackgroundStyle(), TBackgroundStyle::bsNoBitmap);
    EXPECT_EQ(host.settings.Layout.ChannelBGImage, "");

    // The wallpaper comes from the main window and shows tiled, and the stored image name stays
    // empty.
    main.background = temp / "wall.bmp";
    channel.UseWallpaper();
    EXPECT_EQ(view.picture, temp / "wall.bmp");
    EXPECT_EQ(console.BackgroundStyle(), TBackgroundStyle::bsTiled);
    EXPECT_EQ(host.settings.Layout.ChannelBGImage, "");
}

// The colour code, \x04 followed by six hex digits, is added at the end of the text even though
// the caret sits at 5. The caret then moves to the end.
TEST_F(ChildMenuTest, ColorPickerAppendsTheCodeAtTheEndOfTheInput) {
    TChildForm& channel = open("#kelrin", TWindowKind::wtChannel);
    input.setText("hello world");
    input.caret = 5;
    dialogs.color = rgb(0xFF, 0, 0);
    channel.ColorPicker();
    EXPECT_EQ(input.value, "hello world\x04"
                           "FF0000");
    EXPECT_EQ(input.caret, input.value.size());

    // A cancelled colour dialog leaves the input unchanged.
    dialogs.color.reset();
    channel.ColorPicker();
    EXPECT_EQ(input.value, "hello world\x04"
                           "FF0000");
}

// Each toggle switches both the input control's flag and the form's own flag.
TEST_F(ChildMenuTest, MultiLineEditAndStayOnTopToggle) {
    TChildForm& channel = open("#kelrin", TWindowKind::wtChannel);
    channel.ToggleMultiLine();
    EXPECT_TRUE(input.multiLine);
    EXPECT_TRUE(channel.Input().MultiLine());
    channel.ToggleMultiLine();
    EXPECT_FALSE(input.multiLine);
    channel.ToggleStayOnTop();
    EXPECT_TRUE(view.stayOnTop);
    EXPECT_TRUE(channel.StayOnTop());
}

// ViewLog opens nothing before any log exists. Once logging has started it opens the current log
// file and leaves logging on.
TEST_F(ChildMenuTest, LoggingItemsAndViewLog) {
    TChildForm& channel = open("#kelrin", TWindowKind::wtChannel);
    channel.ViewLog(); // never logged: nothing to open
    EXPECT_TRUE(dialogs.opened.empty());

    channel.StartLogging();
    ASSERT_TRUE(channel.Log().Logging());
    channel.ViewLog();
    EXPECT_EQ(dialogs.opened, std::vector<std::filesystem::path>{channel.Log().FileName()});
    EXPECT_TRUE(channel.Log().Logging());
    channel.StopLogging();
    EXPECT_FALSE(channel.Log().Logging());
}

} // namespace
} // namespace kelrin::test

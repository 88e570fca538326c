/*
 * Tests how the tray icon and taskbar react to a line arriving while the program is in the
 * background, and how blinking stops. They also cover every tray menu item and hiding to the tray
 * on minimise. startWith builds an autoconnecting profile with the given [Layout] lines, logs in,
 * and then clears the call log, so each test sees only its own calls.
 */
#include "MainFormFixture.h"

namespace kelrin::test {
namespace {

class TrayTest : public MainFormTest {
protected:
    void startWith(const std::string& layout) {
        writeData("default.kpf",
                  "[Main]\nServer=irc.test\nNick1=me\nAutoconnect=1\n[Layout]\n" + layout);
        writeData("autoconn.ini", "default.kpf\n");
        network.acceptConnections("irc.test", 6667);
        start();
        stream = &logIn(0, "me");
        view.take();
    }

    // A line from the server while the user works in another program.
    void lineInTheBackground() {
        // Setting `active` to false makes applicationActive report that another program is in
        // front.
        view.active = false;
        stream->sendLine(":bob!b@h PRIVMSG me :psst");
        reactor.runPending();
    }

    MemoryTcpStream* stream = nullptr;
};

TEST_F(TrayTest, WithFlashTaskbarOffOnlyTheTrayIconBlinks) {
    startWith("FlashTaskbar=0\nTrayIcon=1\nTrayIconBlinkOnActivity=1\nHighlightTabs=0\n");
    lineInTheBackground();
    EXPECT_TRUE(form->TrayBlinking());
    // Each blink period toggles the icon, so two periods record "tray lit 0" and then "tray lit
    // 1".
    reactor.advance(TMainForm::kBlinkMs);
    reactor.advance(TMainForm::kBlinkMs);
    EXPECT_EQ(view.take(), (Lines{"tray lit 0", "tray lit 1"}));

    // A click brings the window to the front, stops blinking and leaves the icon lit. Later
    // periods record nothing.
    form->TrayClicked();
    EXPECT_FALSE(form->TrayBlinking());
    EXPECT_EQ(view.take(), (Lines{"front", "tray lit 1"}));
    reactor.advance(4 * TMainForm::kBlinkMs);
    EXPECT_EQ(view.take(), Lines{});
}

TEST_F(TrayTest, ActivityFlashesTheTaskBarByDefaultAndLeavesTheTrayAlone) {
    startWith("TrayIcon=1\nHighlightTabs=0\n");
    lineInTheBackground();
    EXPECT_FALSE(form->TrayBlinking());
    // Flashing the taskbar is the default, so every call after two periods is "flash" and the tray
    // is never blinked.
    reactor.advance(2 * TMainForm::kBlinkMs);
    const Lines calls = view.take();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "flash");
    for (const std::string& call : calls)
        EXPECT_EQ(call, "flash");
}

TEST_F(TrayTest, NothingIsToldWhileTheProgramIsInFront) {
    startWith("TrayIcon=1\nTrayIconBlinkOnActivity=1\n");
    stream->sendLine(":bob!b@h PRIVMSG me :psst");
    reactor.runPending();
    EXPECT_FALSE(form->TrayBlinking());
    EXPECT_EQ(view.take(), Lines{});
}

TEST_F(TrayTest, TheTrayMenu) {
    startWith("TrayIcon=1\nTrayIconBlinkOnActivity=1\nFlashTaskbar=0\n");
    // This drops the lines written during login.
    stream->takeWrittenLines();
    form->TrayMenu(TrayMenuItem::Hide);
    form->TrayMenu(TrayMenuItem::Show);
    form->TrayDoubleClicked();
    form->TrayMenu(TrayMenuItem::SetAway);
    form->TrayMenu(TrayMenuItem::Exit);
    // Double-clicking also records "show". SetAway records nothing on the view, and Exit records
    // "close".
    EXPECT_EQ(view.take(), (Lines{"hide", "show", "show", "close"}));
    reactor.advance(1000);
    // SetAway sends the default away message once the reactor has advanced.
    EXPECT_EQ(stream->takeWrittenLines(), (Lines{"AWAY :Away from IRC"}));

    lineInTheBackground();
    // Disabling the icon shows the window, removes the icon, stops blinking and turns the
    // profile's TrayIcon off. With FlashTaskbar=0 as well, later activity records nothing.
    form->TrayMenu(TrayMenuItem::DisableIcon);
    EXPECT_FALSE(form->TrayIconActive());
    EXPECT_FALSE(form->TrayBlinking());
    EXPECT_FALSE(server().Session().Settings().Layout.TrayIcon);
    EXPECT_EQ(view.take(), (Lines{"show", "remove tray icon"}));
    lineInTheBackground();
    EXPECT_EQ(view.take(), Lines{});
}

TEST_F(TrayTest, MinimisingHidesToTheTrayWhenAsked) {
    startWith("TrayIcon=1\nTrayIconOnMin=1\n");
    // With TrayIconOnMin, minimising hides the window. Once the icon has been disabled, minimising
    // no longer hides it.
    form->Minimized();
    EXPECT_EQ(view.take(), (Lines{"hide"}));
    form->TrayMenu(TrayMenuItem::DisableIcon);
    view.take();
    form->Minimized();
    EXPECT_EQ(view.take(), Lines{});
}

} // namespace
} // namespace kelrin::test

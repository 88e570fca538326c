/*
 * Builds a real ServerWindow over a session wired to fakes, with a virtual-time reactor, an
 * in-memory network and recording dialogs and windows, and checks its tool bar, menus, input line
 * and favorites by clicking buttons and triggering actions. open() writes a profile file first, so
 * each test can seed settings before the window reads them. connect() accepts connections on
 * irc.test port 6667, clicks Connect, runs the reactor and returns the server end of the stream
 * with the client's first lines dropped. Tests then send server lines into that stream and read
 * what the window sends back.
 */
#include "gui/ServerWindow.h"

#include "ConsoleRecorder.h"
#include "FakeDialogs.h"
#include "FakeReactor.h"
#include "FakeServerMain.h"
#include "MemoryNetwork.h"
#include "RecordingWindows.h"
#include "TemporaryFolder.h"
#include "base/AtomicFile.h"
#include "display/LogFileTable.h"
#include "display/MessageFormats.h"
#include "interpreter/TInterpreter.h"
#include "interpreter/VariableStore.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace kelrin::test {
namespace {

using Lines = std::vector<std::string>;

// Leaves separators out, so the list holds only the item texts.
QStringList texts(const QMenu& menu) {
    QStringList out;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator())
            out << action->text();
    }
    return out;
}

// When no action has this text, records a failure and returns a reference to a static placeholder
// action, so the caller still gets a reference.
QAction& item(const QMenu& menu, const QString& text) {
    for (QAction* action : menu.actions()) {
        if (action->text() == text)
            return *action;
    }
    ADD_FAILURE() << "no item " << text.toStdString();
    static QAction none;
    return none;
}

// A shown server window over a session on virtual time and in-memory sockets.
class ServerWindowTest : public testing::Test {
protected:
    ServerWindowTest() { formats.SetDefaults(); }
    // The QPointer is null if the window is already gone, and deleting null does nothing.
    ~ServerWindowTest() override { delete window.data(); }

    // Writes the profile, empty by default, before the window is built, because the window is
    // given this file as its profile.
    ServerWindow& open(const std::string& profileText = {}) {
        EXPECT_TRUE(writeFileAtomically(temp / "default.kpf", profileText).ok);
        TServerFormParams params;
        params.Profile = temp / "default.kpf";
        params.Host = "irc.test";
        params.User = {"me", "me_", "", "Real Name", "user"};
        params.Network = "TestNet";
        window = new ServerWindow(services, params);
        // A fixed 640 by 360 size keeps the layout checks repeatable; processEvents lets the shown
        // window lay itself out.
        window->resize(640, 360);
        window->show();
        QApplication::processEvents();
        return *window;
    }

    // Must follow open(); the click only starts the connection, and running the reactor's pending
    // work completes it against the in-memory listener.
    MemoryTcpStream& connect() {
        network.acceptConnections("irc.test", 6667);
        QTest::mouseClick(&window->button("Connect"), Qt::LeftButton);
        reactor.runPending();
        MemoryTcpStream& server = *network.lastStream();
        // Drops what the client sent on connecting, so tests see only the lines their own actions
        // cause.
        server.takeWrittenLines();
        return server;
    }

    TemporaryFolder temp;
    Folders folders{temp.path(), temp.path()};
    FakeReactor reactor;
    MemoryNetwork network{reactor};
    TNamedColors colors;
    TMessageFormats formats;
    LogFileTable logs{reactor};
    CharCountMeasurer measurer;
    TCustomConsole monitor{reactor, measurer};
    FakeServerMain main{monitor};
    FakeDialogs dialogs;
    RecordingWindows windows{reactor, colors};
    VariableStore variables;
    InterpreterServices interpreterServices{variables};
    // Built after every member it refers to, as declaration order requires; dialogs fills two of
    // its places.
    SessionServices services{reactor,
                             network,
                             folders,
                             main,
                             dialogs,
                             dialogs,
                             colors,
                             formats,
                             logs,
                             windows,
                             InterpreterMaker(interpreterServices),
                             {}};
    QPointer<ServerWindow> window;
};

TEST_F(ServerWindowTest, HasItsPartsInPlace) {
    // With EditHeightAdjust set to 3 in the profile, the input line is expected to be 24 high and
    // to sit at the bottom of the window.
    ServerWindow& server = open("[Misc]\r\nEditHeightAdjust=3\r\n");
    QStringList buttons;
    for (const char* name : {"Connect", "Disconnect", "Server", "Usermode", "List", "Favorites"})
        buttons << server.button(name).text() + " / " + server.button(name).toolTip();
    EXPECT_EQ(buttons,
              (QStringList{"Connect / Connect to a server", "Disconnect / Disconnect",
                           "Server / Server info...", "Usermode / Set user mode",
                           "List channels / List channels", "Favorites / Favorite channels"}));
    EXPECT_EQ(server.windowTitle(), "TestNet");
    // The channel list pane starts hidden.
    EXPECT_FALSE(server.channelListPane().isVisible());
    EXPECT_EQ(server.input().height(), 24);
    EXPECT_EQ(server.input().y() + server.input().height(), server.height());
    EXPECT_EQ(texts(server.serverMenu()),
              (QStringList{"Get server administration info", "Get message of the day (MOTD)",
                           "Get server information", "Get server links information",
                           "Get server time", "Get server version", "List users"}));
    EXPECT_EQ(texts(server.windowMenu()),
              (QStringList{"Logging", "Background", "Toggle \"Stay on top\""}));
    EXPECT_EQ(texts(*item(server.windowMenu(), "Background").menu()),
              (QStringList{"Select image...", "Use wallpaper", "Tile", "Stretch", "None"}));
    EXPECT_EQ(texts(server.inputMenu()), (QStringList{"Undo", "Cut", "Copy", "Paste", "Delete",
                                                      "Select All", "Color Picker..."}));
}

TEST_F(ServerWindowTest, TheToolBarFollowsTheConnection) {
    ServerWindow& server = open();
    EXPECT_TRUE(server.button("Connect").isEnabled());
    EXPECT_FALSE(server.button("Disconnect").isEnabled());
    EXPECT_FALSE(server.button("Usermode").isEnabled());
    EXPECT_FALSE(server.button("List").isEnabled());
    MemoryTcpStream& peer = connect();
    EXPECT_FALSE(server.button("Connect").isEnabled());
    EXPECT_TRUE(server.button("Disconnect").isEnabled());
    EXPECT_TRUE(server.button("Usermode").isEnabled());
    // Once connected, the Connect menu lists the host in use and a Server list entry.
    EXPECT_EQ(texts(server.connectMenu()), (QStringList{"irc.test", "Server list..."}));

    // The 001 welcome line enables List and puts the nickname into the title.
    peer.sendLine(":irc.test 001 me :Welcome");
    reactor.runPending();
    EXPECT_TRUE(server.button("List").isEnabled());
    EXPECT_EQ(server.windowTitle(), "me on TestNet");
    // Clears earlier output, so only the line sent by the menu item is compared.
    peer.takeWrittenLines();
    item(server.serverMenu(), "Get server version").trigger();
    EXPECT_EQ(peer.takeWrittenLines(), (Lines{"VERSION"}));

    QTest::mouseClick(&server.button("Disconnect"), Qt::LeftButton);
    EXPECT_TRUE(server.button("Connect").isEnabled());
    EXPECT_FALSE(server.button("Disconnect").isEnabled());
}

TEST_F(ServerWindowTest, TypedLinesRunAndJoinTheHistory) {
    ServerWindow& server = open();
    MemoryTcpStream& peer = connect();
    QTest::keyClicks(&server.input(), "/frob one");
    QTest::keyClick(&server.input(), Qt::Key_Return);
    // A typed /frob command reaches the server as the raw line frob one, and the input line
    // empties.
    EXPECT_EQ(peer.takeWrittenLines(), (Lines{"frob one"}));
    EXPECT_EQ(server.input().text(), "");
    // Up recalls the line exactly as typed, slash included.
    QTest::keyClick(&server.input(), Qt::Key_Up);
    EXPECT_EQ(server.input().text(), "/frob one");
}

TEST_F(ServerWindowTest, FavoritesJoinTheirChannel) {
    ServerWindow& server = open("[Favorites]\r\nCount=1\r\n1=#fav\r\n");
    EXPECT_EQ(texts(server.favoritesMenu()),
              (QStringList{"Open favorites", "Recent channels", "#fav"}));
    MemoryTcpStream& peer = connect();
    item(server.favoritesMenu(), "#fav").trigger();
    // The join is sent only after virtual time advances by 500.
    reactor.advance(500);
    EXPECT_EQ(peer.takeWrittenLines(), (Lines{"join #fav"}));

    // Channels joined are offered again under "Recent channels", each once.
    for (const char* line : {":irc.test 001 me :Welcome", ":me!u@h JOIN :#fav", ":me!u@h PART #fav",
                             ":me!u@h JOIN :#fav"})
        peer.sendLine(line);
    reactor.runPending();
    // Joining #fav twice still gives a single Recent channels entry, and the favorites menu stays
    // unchanged.
    EXPECT_EQ(texts(server.recentChannelsMenu()), (QStringList{"#fav"}));
    EXPECT_EQ(texts(server.favoritesMenu()),
              (QStringList{"Open favorites", "Recent channels", "#fav"}));
    // Drops the lines sent so far, so only the join from the recent entry is compared.
    peer.takeWrittenLines();
    item(server.recentChannelsMenu(), "#fav").trigger();
    reactor.advance(500);
    EXPECT_EQ(peer.takeWrittenLines(), (Lines{"join #fav"}));
}

} // namespace
} // namespace kelrin::test

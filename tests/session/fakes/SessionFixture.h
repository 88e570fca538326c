#pragma once

#include "ChildFormFixture.h"
#include "ConsoleRecorder.h"
#include "FakeServerMain.h"
#include "MemoryNetwork.h"
#include "RecordingEvents.h"
#include "RecordingServerView.h"
#include "RecordingSoundPlayer.h"
#include "RecordingWindows.h"
#include "interpreter/InterpreterServices.h"
#include "interpreter/VariableStore.h"
#include "session/SessionServices.h"
#include "session/TServerForm.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kelrin::test {

using Lines = std::vector<std::string>;

// A server session on virtual time and in-memory sockets, in a data folder of its own whose
// profile "default.kpf" the test may write before open(). Every console's lines are
// recorded as "glyph colour text", every event fired, every line the session sends.
class SessionTest : public testing::Test {
protected:
    SessionTest();
    ~SessionTest() override;

    void writeProfile(const std::string& text);
    // Opens the server window for irc.test:6667 as "me" (alternate "me_").
    TServerForm& open();
    // Connects as the main window does and returns the server's end, registration read.
    MemoryTcpStream& connect();
    // Connects and logs in as "me" with a 001 and the end of the MOTD; nothing recorded.
    MemoryTcpStream& logIn();
    void receive(const std::vector<std::string>& lines);
    // Logs in when not yet logged in and joins the channel, whose name list is names;
    // nothing is recorded.
    TChildForm& join(const std::string& channel, const std::string& names);
    // A channel's nick list as its display texts in order, separated by spaces.
    std::string namesIn(const std::string& channel);
    // The lines the session wrote since the last call; they outlive the connection.
    Lines sent();
    // The lines the server console or a child window's console got since the last call.
    Lines shown();
    Lines shownIn(const std::string& window);

    TemporaryFolder temp;
    Folders folders{temp.path(), temp.path()};
    std::filesystem::path profile = temp / "default.kpf";
    FakeReactor reactor;
    MemoryNetwork network{reactor};
    CharCountMeasurer measurer;
    TNamedColors colors = distinctColors();
    TMessageFormats formats;
    LogFileTable logs{reactor};
    TCustomConsole monitor{reactor, measurer};
    FakeServerMain main{monitor};
    FakeDialogs dialogs;
    RecordingWindows windows{reactor, colors};
    RecordingEvents events;
    RecordingSoundPlayer sounds;
    VariableStore variables;
    InterpreterServices interpreterServices{variables};
    SessionServices services;
    TCustomConsole console{reactor, measurer};
    ConsoleRecorder consoleLines{console, colors};
    RecordingServerView view;
    FakeInputLine input;
    TServerFormParams params;
    std::unique_ptr<TServerForm> session;
    MemoryTcpStream* stream = nullptr;

private:
    Lines m_sent;
    std::size_t m_sentTaken = 0;
};

} // namespace kelrin::test

#pragma once

#include "ChildFormFixture.h"
#include "ConsoleRecorder.h"
#include "FakeReactor.h"
#include "MemoryNetwork.h"
#include "RecordingMainView.h"
#include "RecordingServerView.h"
#include "RecordingWindows.h"
#include "ScriptedDialogs.h"
#include "TemporaryFolder.h"
#include "interpreter/InterpreterServices.h"
#include "interpreter/VariableStore.h"
#include "session/TServerForm.h"
#include "shell/ServerWindowFactory.h"
#include "shell/TMainForm.h"
#include "ui/DesktopShell.h"
#include "ui/UrlCatcher.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kelrin::test {

using Lines = std::vector<std::string>;

// Server windows made of recording fakes; each console's lines are recorded.
class RecordingServers : public ServerWindowFactory {
public:
    struct Frame : ServerWindowFrame {
        Frame(RecordingServers& owner, Reactor& reactor, const TNamedColors& colors);
        ~Frame() override;
        TServerForm& Session() override { return *form; }

        RecordingServers& owner;
        CharCountMeasurer measurer;
        TCustomConsole console;
        ConsoleRecorder lines;
        RecordingServerView view;
        FakeInputLine input;
        std::unique_ptr<TServerForm> form;
    };

    RecordingServers(Reactor& reactor, const TNamedColors& colors)
        : m_reactor(reactor)
        , m_colors(colors) {}

    std::unique_ptr<ServerWindowFrame> CreateServerWindow(const SessionServices& services,
                                                          const TServerFormParams& params) override;

    // The params of every server window made, in order.
    std::vector<TServerFormParams> made;
    // Every line the server windows sent, as "host: line"; it outlives the windows.
    std::vector<std::string> sent;
    // The frames still there, in order of creation.
    std::vector<Frame*> frames;

private:
    Reactor& m_reactor;
    const TNamedColors& m_colors;
};

// The desktop's link handler and the URL catcher.
class RecordingShell : public DesktopShell, public UrlCatcher {
public:
    void OpenDocument(const std::filesystem::path& file) override {
        opened.push_back(file.string());
    }
    void OpenUrl(const std::string& url) override { opened.push_back(url); }
    void AddUrl(const std::string& url) override { caught.push_back(url); }

    std::vector<std::string> opened;
    std::vector<std::string> caught;
};

// A main window on virtual time and in-memory sockets, with a program folder and a data
// folder of its own that the test fills before start().
class MainFormTest : public testing::Test {
protected:
    MainFormTest();
    ~MainFormTest() override;

    void writeData(const std::string& name, const std::string& text);
    void writeProgram(const std::string& name, const std::string& text);
    std::string readData(const std::string& name) const;
    // Creates the main window and shows it with the argument.
    void start(const std::string& argument = {});
    // Closes and destroys the main window as the program does at its end.
    void stop();
    // The server window made as the index-th one that is still there.
    RecordingServers::Frame& server(std::size_t index = 0);
    // Connects the server window's pending connection and logs in as nick.
    MemoryTcpStream& logIn(std::size_t index, const std::string& nick);

    TemporaryFolder temp;
    Folders folders{temp / "program", temp / "data"};
    FakeReactor reactor;
    MemoryNetwork network{reactor};
    ScriptedDialogs dialogs;
    RecordingShell shell;
    TNamedColors colors = distinctColors();
    RecordingWindows windows{reactor, colors};
    RecordingServers servers{reactor, colors};
    RecordingMainView view{reactor};
    VariableStore variables;
    InterpreterServices interpreterServices{variables};
    MainFormServices services;
    std::unique_ptr<TMainForm> form;
};

} // namespace kelrin::test

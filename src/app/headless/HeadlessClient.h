#pragma once

#include "app/headless/AnsweredDialogs.h"
#include "app/headless/HeadlessMainWindow.h"
#include "app/headless/HeadlessOptions.h"
#include "app/headless/TextChildWindow.h"
#include "app/headless/TextOutput.h"
#include "app/headless/TextServerWindow.h"
#include "config/Folders.h"
#include "display/LogFileTable.h"
#include "display/MessageFormats.h"
#include "display/NamedColors.h"
#include "interpreter/InterpreterServices.h"
#include "interpreter/VariableStore.h"
#include "session/SessionServices.h"

#include <memory>
#include <string>
#include <vector>

namespace kelrin {

class Network;
class Reactor;

// The whole client without pixels: the windows write their lines to the output, typed lines
// go into the active window (or "@window text" into that one), prompts are answered from the
// options. Until the main window exists it opens one server window for the profile's server
// (or for an irc:// argument) and connects when the profile says Autoconnect.
class HeadlessClient {
public:
    HeadlessClient(Reactor& reactor, Network& network, Folders folders,
                   const HeadlessOptions& options, TextOutput::Sink sink);
    ~HeadlessClient();

    // Opens the first server window; false, with the reason in error, when nothing could.
    bool Start(std::string& error);
    void Typed(const std::string& line);
    // Leaves as closing the main window does: each server window writes its settings and
    // quits its connection.
    void Shutdown();
    bool Running() const { return !m_servers.empty(); }

    // The named colours as the output tells them: each a value no real colour has.
    static TNamedColors NameTags();
    static std::string_view ColorName(TColor color);

    HeadlessMainWindow& MainWindow() { return m_main; }

private:
    TServerFormParams profileServer(const std::filesystem::path& profile, bool& connect) const;
    TextServerWindow& openServer(const TServerFormParams& params, bool connect);
    void openRequested(const ServerWindowRequest& request);

    Reactor& m_reactor;
    Folders m_folders;
    HeadlessOptions m_options;
    TextOutput m_output;
    TNamedColors m_colors;
    TMessageFormats m_formats;
    LogFileTable m_logs;
    HeadlessMainWindow m_main;
    AnsweredDialogs m_dialogs;
    TextChildWindows m_windows;
    VariableStore m_variables;
    InterpreterServices m_interpreterServices{m_variables};
    SessionServices m_services;
    std::vector<std::unique_ptr<TextServerWindow>> m_servers;
};

} // namespace kelrin

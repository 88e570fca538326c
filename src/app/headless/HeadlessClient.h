#pragma once

#include "app/headless/AnsweredDialogs.h"
#include "app/headless/HeadlessMainWindow.h"
#include "app/headless/HeadlessOptions.h"
#include "app/headless/TextChildWindow.h"
#include "app/headless/TextGadgets.h"
#include "app/headless/TextOutput.h"
#include "app/headless/TextServerWindow.h"
#include "config/Folders.h"
#include "display/NamedColors.h"
#include "interpreter/InterpreterServices.h"
#include "interpreter/VariableStore.h"
#include "scripting/ClientLibrary.h"
#include "scripting/ScriptServices.h"
#include "shell/TMainForm.h"

#include <functional>
#include <memory>
#include <string>

namespace kelrin {

class Network;
class Reactor;

// The whole client without pixels: the main window's start-up opens what the command line,
// autoconn.ini or the connection prompt names; the windows write their lines to the output,
// typed lines go into the active window (or "@window text" into that one), prompts are
// answered from the options.
class HeadlessClient {
public:
    HeadlessClient(Reactor& reactor, Network& network, Folders folders,
                   const HeadlessOptions& options, TextOutput::Sink sink);
    ~HeadlessClient();

    // Runs the start-up and opens what the argument names.
    void Start();
    void Typed(const std::string& line);
    // Leaves as closing the main window does: each server window writes its settings and
    // quits its connection.
    void Shutdown();
    bool Running() const { return m_form && !m_form->Closed(); }
    // The main window asked to be closed (the tray's Exit); the front end leaves.
    std::function<void()> OnClose;

    // The named colours as the output tells them: each a value no real colour has.
    static TNamedColors NameTags();
    static std::string_view ColorName(TColor color);

    HeadlessMainWindow& MainWindow() { return m_main; }
    TMainForm& Form() { return *m_form; }

private:
    Reactor& m_reactor;
    Network& m_network;
    Folders m_folders;
    HeadlessOptions m_options;
    TextOutput m_output;
    TNamedColors m_colors;
    AnsweredDialogs m_dialogs;
    HeadlessMainWindow m_main;
    TextChildWindows m_windows;
    TextServerWindows m_servers;
    VariableStore m_variables;
    InterpreterServices m_interpreterServices{m_variables};
    std::unique_ptr<script::Library> m_scriptLibrary = BuildClientLibrary();
    TextGadgets m_gadgets;
    ScriptServices m_scriptServices{*m_scriptLibrary, m_gadgets};
    std::unique_ptr<TMainForm> m_form;
};

} // namespace kelrin

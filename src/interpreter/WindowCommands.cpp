// The window commands: clearing, closing, sizing, arranging and detaching windows, custom
// windows and text put into an input line.
#include "base/AsciiCase.h"
#include "display/CustomConsole.h"
#include "interpreter/CommandWords.h"
#include "interpreter/Commands.h"
#include "interpreter/TInterpreter.h"
#include "session/TServerForm.h"
#include "ui/ServerMainWindow.h"
#include "ui/TChildForm.h"

namespace kelrin::commands {

namespace {

ServerMainWindow& mainWindow(const TVarInfo& info) {
    return info.Session.Services().Main;
}

// The session's window named by the first word, or the active window when there is none; a
// name that no window has gives nothing.
TKelrinForm* namedOrActive(const TVarInfo& info, const CommandText& params) {
    const std::string name = CommandWords(params.text()).Next();
    if (name.empty())
        return mainWindow(info).ActiveWindow();
    return info.Session.FindWindow(name);
}

} // namespace

void clear(TInterpreter&, TVarInfo& info, const CommandText& params) {
    TKelrinForm* window = namedOrActive(info, params);
    if (auto* child = dynamic_cast<TChildForm*>(window))
        child->Console().Clear();
    else if (auto* server = dynamic_cast<TServerForm*>(window))
        server->Console().Clear();
}

// Closing asks what the user's closing asks; server windows are closed by their own controls.
void close(TInterpreter&, TVarInfo& info, const CommandText& params) {
    const std::string name = CommandWords(params.text()).Next();
    TKelrinForm* window = nullptr;
    if (!name.empty())
        window = info.Session.FindWindow(name);
    else if (!info.Audience.empty())
        window = info.Session.FindWindow(info.Audience);
    else
        window = mainWindow(info).ActiveWindow();
    if (auto* child = dynamic_cast<TChildForm*>(window))
        child->RequestClose();
}

void max(TInterpreter&, TVarInfo& info, const CommandText& params) {
    if (TKelrinForm* window = namedOrActive(info, params))
        mainWindow(info).MaximizeWindow(*window);
}

// A minimised window of the client hides, as its own minimise button makes it.
void min(TInterpreter&, TVarInfo& info, const CommandText& params) {
    if (TKelrinForm* window = namedOrActive(info, params))
        window->Minimize();
}

void cascade(TInterpreter&, TVarInfo& info, const CommandText&) {
    mainWindow(info).ArrangeWindows(WindowArrangement::Cascade);
}

void tile(TInterpreter&, TVarInfo& info, const CommandText&) {
    mainWindow(info).ArrangeWindows(WindowArrangement::Tile);
}

// "-r" is an option only as the first word: a window may be named #rock-radio.
void detach(TInterpreter&, TVarInfo& info, const CommandText& params) {
    CommandWords words(params.text());
    std::string name = words.Next();
    const bool back = equalsIgnoreCase(name, "-r");
    if (back)
        name = words.Next();
    if (TChildForm* window = info.Session.FindWindow(name))
        mainWindow(info).DetachWindow(*window, !back);
}

void newWindow(TInterpreter&, TVarInfo& info, const CommandText& params) {
    const std::string name = CommandWords(params.text()).Next();
    if (name.empty())
        return;
    TServerForm& session = info.Session;
    TChildForm* window = session.FindWindow(name);
    if (!window)
        window = session.OpenWindow(name, TWindowKind::wtNew);
    if (window)
        window->SetKind(TWindowKind::wtNew);
}

void autoType(TInterpreter&, TVarInfo& info, const CommandText& params) {
    CommandWords words(params.text());
    const std::string name = words.Next();
    if (TChildForm* window = info.Session.FindWindow(name))
        window->SetInputText(std::string(words.Rest()));
}

} // namespace kelrin::commands

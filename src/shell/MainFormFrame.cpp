// What the main window's frame shows and does: the status bar, the notify tree, the menus of
// profiles and languages, printing and errors that escaped a handler.
#include "base/DateTime.h"
#include "config/IniFile.h"
#include "config/ServerList.h"
#include "display/ControlCodes.h"
#include "display/CustomConsole.h"
#include "platform/Reactor.h"
#include "session/TServerForm.h"
#include "shell/TMainForm.h"
#include "ui/CommandRunner.h"
#include "ui/Dialogs.h"
#include "ui/LanguageFile.h"
#include "ui/PrintConsole.h"
#include "ui/PrintTarget.h"
#include "ui/TChildForm.h"

namespace kelrin {

namespace {

// ShowException drops an error whose message is exactly this text and reports every other.
constexpr std::string_view kIgnoredError = "'' is not a valid integer value";
constexpr std::string_view kPrintTimePattern = "yyyy-mm-dd hh:nn";

} // namespace

void TMainForm::SetStatusText(const std::string& text) {
    m_view.setStatusText(text);
}

void TMainForm::RefreshNotifyPanel(TKelrinForm&) {
    m_view.showNotifyTree(m_windows.NotifyTree());
}

TCustomConsole& TMainForm::ChannelMonitor() {
    return m_view.channelMonitor();
}

// Chats are matched to the server by address, so two sessions on the same network are counted
// apart.
std::size_t TMainForm::OpenDCCChats(const ChildWindowHost& server) const {
    std::size_t count = 0;
    for (const auto& frame : m_chats) {
        if (&frame->Form().Server() == &server)
            ++count;
    }
    return count;
}

void TMainForm::SetCurrentProfile(const std::filesystem::path& profile) {
    m_profile = profile;
}

// The main window reads the picture switch with a default of its own: on.
std::filesystem::path TMainForm::BackgroundPicture() const {
    // An empty path means no picture: BGImage is unset or UseBGImage is off. Otherwise the stored
    // name is resolved through Dirs.
    const IniFile profile(m_profile);
    const std::string picture = profile.readString("Layout", "BGImage");
    if (picture.empty() || !profile.readBool("Layout", "UseBGImage", true))
        return {};
    return m_services.Dirs.resolve(picture);
}

// The name is taken relative to the data folder, and OpenProfile falls back to the current
// profile's path when no such file exists.
void TMainForm::ProfileChosen(const std::string& name) {
    OpenProfile(m_services.Dirs.data() / name);
}

// The choice is stored in the main settings, and the interface is relabelled at once from the
// language file in the program folder.
void TMainForm::LanguageChosen(const std::string& language) {
    m_ini.Main.Language = language;
    m_view.applyLanguage(LanguageFile::Load(m_services.Dirs.program(), language));
}

void TMainForm::ShowException(const std::string& message) {
    if (message == kIgnoredError)
        return;
    // With an active server window, the error is shown there with a separator; otherwise it goes
    // to a prompt.
    if (TServerForm* server = ActiveServer())
        server->ShowError(message);
    else
        m_services.Prompts.ShowError(message);
}

// The lines go to paper without their control codes, which a printer would show as boxes.
void TMainForm::PrintActiveWindow() {
    // Only server and child windows have a console, so any other active form prints nothing.
    if (!m_active)
        return;
    const TCustomConsole* console = nullptr;
    std::string name;
    if (auto* server = dynamic_cast<TServerForm*>(m_active)) {
        console = &server->Console();
        // A server window is titled by its engine's host and a child by its window name; the job
        // is named title.log followed by the current time in kPrintTimePattern.
        name = server->FSock().Host;
    } else if (auto* child = dynamic_cast<TChildForm*>(m_active)) {
        console = &child->Console();
        name = child->WindowName();
    }
    if (!console)
        return;
    // A cancelled printer choice returns null and ends the call.
    const std::unique_ptr<PrintTarget> printer = m_view.choosePrinter(console->Font());
    if (!printer)
        return;
    std::vector<std::string> lines;
    lines.reserve(console->LineCount());
    for (std::size_t i = 0; i < console->LineCount(); ++i)
        lines.push_back(StripCodes(console->Lines(i)));
    PrintConsole(*printer, name + ".log " + m_services.Loop.now().format(kPrintTimePattern), lines);
}

void TMainForm::LinkServerVersion(const std::string& name) {
    // Without an active server window, nothing is sent.
    if (TServerForm* server = ActiveServer())
        server->FSock().SendChecked("VERSION", {{ParamKind::Word, name}}, true);
}

void TMainForm::LinkServerMotd(const std::string& name) {
    if (TServerForm* server = ActiveServer())
        server->FSock().SendChecked("MOTD", {{ParamKind::Word, name}}, false);
}

// The name comes from the network, so the line is run without evaluation.
void TMainForm::LinkConnect(const std::string& name) {
    if (TServerForm* server = ActiveServer())
        server->Interpreter().Execute({}, "/server " + name, false);
}

void TMainForm::LinkAddToServerList(const std::string& name) {
    // Both prompts share the title, and the network field starts with the active session's network
    // name.
    constexpr std::string_view kTitle = "Add server to network";
    TServerForm* server = ActiveServer();
    const std::optional<std::string> network = m_services.Prompts.AskText(
        std::string(kTitle), "Network ID:", server ? server->NetworkName() : std::string());
    // A cancel or an empty answer at either prompt stops before the server list file is opened.
    if (!network || network->empty())
        return;
    const std::optional<std::string> entry =
        m_services.Prompts.AskText(std::string(kTitle), "Server:", name);
    if (!entry || entry->empty())
        return;
    IniFile file(ServerList::path(m_services.Dirs));
    ServerList list;
    list.load(file);
    // When addServer refuses the entry, the file is neither changed nor written.
    if (!list.addServer(*network, *entry))
        return;
    list.save(file);
    // A failed write is reported with the file's path and the error text.
    if (const FileResult saved = file.UpdateFile(); !saved)
        report("Cannot write " + file.path().string() + ": " + saved.error);
}

} // namespace kelrin

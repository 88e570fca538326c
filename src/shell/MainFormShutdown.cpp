// Closing: the question about open chats, what the main window writes, and the windows it
// closes and frees.
#include "config/IniFile.h"
#include "config/ProfileSections.h"
#include "config/WindowPos.h"
#include "platform/Reactor.h"
#include "session/TServerForm.h"
#include "shell/IdentServer.h"
#include "shell/LocalIpcService.h"
#include "shell/TMainForm.h"
#include "ui/Dialogs.h"
#include "ui/TChildForm.h"

#include <algorithm>

namespace kelrin {

// Asked once per open chat; anything but Yes keeps the program open.
bool TMainForm::CanClose() {
    DCCSettings dcc;
    dcc.load(IniFile(m_profile));
    if (!dcc.WarnOnClose)
        return true;
    const std::size_t chats = m_chats.size();
    for (std::size_t i = 0; i < chats; ++i) {
        if (m_services.Prompts.AskYesNoCancel("Are you sure?", std::string(kCloseQuestion)) !=
            TModalResult::mrYes)
            return false;
    }
    return true;
}

void TMainForm::Close() {
    if (m_closing)
        return;
    m_closing = true;
    m_connectionTimer->stop();
    writeLayout();
    if (m_services.Ident)
        m_services.Ident->Stop();
    // Each window may call back while it goes, so the lists are emptied before.
    std::vector<std::unique_ptr<ServerWindowFrame>> servers = std::move(m_servers);
    m_servers.clear();
    for (const auto& frame : servers)
        frame->Session().Close();
    // A chat reads its server's settings to the end, so the chats go first.
    std::vector<std::unique_ptr<ChildWindowFrame>> chats = std::move(m_chats);
    m_chats.clear();
    chats.clear();
    m_closedChats.clear();
    servers.clear();
    m_closedServers.clear();
    IniFile profile(m_profile);
    profile.writeBool("Layout", "ToolBar", m_layout.ToolBar);
    profile.writeBool("Layout", "StatusBar", m_layout.StatusBar);
    profile.UpdateFile();
    m_closed = true;
}

TMainForm::~TMainForm() {
    Close();
    if (m_services.Ipc)
        m_services.Ipc->Release();
    if (m_trayIcon)
        m_view.removeTrayIcon();
    writeProfileFolders();
}

void TMainForm::writeLayout() {
    IniFile ini(KelrinIni::path(m_services.Dirs));
    m_view.dockLayout().SaveTo(m_ini);
    m_ini.DockSites.save(ini);
    m_ini.WindowList.save(ini, "WindowList");
    m_ini.NotifyList.save(ini, "NotifyList");
    m_ini.ChannelMonitor.save(ini, "ChannelMonitor");
    m_ini.Layout.save(ini);
    ini.writeString("Main", "Language", m_ini.Main.Language);
    SaveWindowPos(m_view.geometry(), ini, "MainForm", true);
    if (const FileResult written = ini.UpdateFile(); !written)
        report("Cannot write " + ini.path().string() + ": " + written.error);
}

// The folders the start-up settled on, relative to the data folder when they lie in it.
void TMainForm::writeProfileFolders() {
    IniFile profile(m_startup.profile);
    const kelrin::Folders& dirs = m_services.Dirs;
    profile.writeString("Logs", "LogPath", dirs.toSetting(m_startup.logs));
    profile.writeString("Media", "SoundPath", dirs.toSetting(m_startup.media));
    profile.writeString("DCC", "Folder", dirs.toSetting(m_startup.downloads));
    profile.writeString("DCC", "Upload", dirs.toSetting(m_startup.uploads));
    profile.UpdateFile();
}

bool TMainForm::CloseServerWindow(TServerForm& server) {
    const auto owned = [&] {
        return std::find_if(m_servers.begin(), m_servers.end(),
                            [&](const auto& frame) { return &frame->Session() == &server; });
    };
    if (m_closing || owned() == m_servers.end())
        return false;
    // The question runs the loop: windows may open or close, this one included.
    const LifetimeGuard::Token session = server.Token();
    if (!server.CanClose() || !session.alive() || m_closing)
        return false;
    const auto found = owned();
    if (found == m_servers.end())
        return false;
    server.Close();
    // Its chats go with it, before it.
    std::vector<std::unique_ptr<ChildWindowFrame>> chats;
    for (auto& frame : m_chats) {
        if (&frame->Form().Server() == &server)
            chats.push_back(std::move(frame));
    }
    std::erase(m_chats, nullptr);
    chats.clear();
    m_closedServers.push_back(std::move(*found));
    m_servers.erase(found);
    m_services.Loop.postToOuterLoop([this, token = m_guard.token()] {
        if (token.alive())
            m_closedServers.clear();
    });
    return true;
}

} // namespace kelrin

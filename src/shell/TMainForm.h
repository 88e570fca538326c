#pragma once

#include "base/LifetimeGuard.h"
#include "config/KelrinIni.h"
#include "config/ProfileSections.h"
#include "config/StartupFolders.h"
#include "display/LogFileTable.h"
#include "display/MessageFormats.h"
#include "display/NamedColors.h"
#include "session/SessionServices.h"
#include "session/TServerFormParams.h"
#include "shell/MainFormServices.h"
#include "shell/MainFormView.h"
#include "shell/ServerWindowFactory.h"
#include "ui/ChildWindowFactory.h"
#include "ui/LinksWindow.h"
#include "ui/ServerMainWindow.h"
#include "ui/WindowList.h"
#include "ui/WindowSwitcher.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace kelrin {

class Timer;
class TChildForm;
class TServerForm;

// The items of the tray icon's menu.
enum class TrayMenuItem { Hide, Show, DisableIcon, SetAway, Exit };

// The main window without widgets: it starts the program (folders, formats, profile, layout,
// colours, menus, tray icon, channel monitor), owns the server windows and the DCC chat
// windows, keeps the window tree, notify tree and tab bar, opens what the command line
// names, and shuts the program down in order. Its picture is MainFormView.
class TMainForm : public ServerMainWindow {
public:
    static constexpr std::string_view kTitle = "Kelrin IRC Client";
    static constexpr std::string_view kTrayHint = "Kelrin IRC";
    static constexpr std::string_view kCloseQuestion =
        "DCC Chat windows are still open. Exiting Kelrin will close them. Continue?";
    static constexpr std::string_view kAwayText = "Away from IRC";
    static constexpr int kBlinkMs = 500;
    static constexpr int kConnectionDelayMs = 100;

    // Runs the start-up steps.
    TMainForm(const MainFormServices& services, MainFormView& view);
    // Writes what destruction writes; closing comes first.
    ~TMainForm() override;

    // Opens what the command line names, once: an irc:// or ircs:// link, a chat file, or
    // else the profiles of autoconn.ini or the connection dialog.
    void FirstShow(const std::string& argument);

    // Opening windows.
    TServerForm& OpenServerWindow(const TServerFormParams& params, bool connect);
    TChildForm* OpenDCCChatWindow(TServerForm& server, const std::string& nick);
    // The connection dialog for the current profile, and a server window for its choice.
    void NewServerConnection();

    // What the user does in the frame.
    void ActivateWindow(TKelrinForm& window);
    void TabClicked(TKelrinForm& window);
    void WindowNodeClicked(TKelrinForm& window);
    void SwitcherKey();
    void SwitcherReleased();
    void TrayClicked();
    void TrayDoubleClicked();
    void TrayMenu(TrayMenuItem item);
    void Minimized();
    void ProfileChosen(const std::string& name);
    void LanguageChosen(const std::string& language);
    void PrintActiveWindow();
    // The links window's node menu, for the server a node names, on the active server.
    void LinkServerVersion(const std::string& name);
    void LinkServerMotd(const std::string& name);
    void LinkConnect(const std::string& name);
    void LinkAddToServerList(const std::string& name);
    // An error that escaped a handler: a line in the active server window.
    void ShowException(const std::string& message);
    // A server window the user closes; false when it stays.
    bool CloseServerWindow(TServerForm& server);

    // Shut-down: the DCC question, then the closing steps.
    bool CanClose();
    void Close();
    bool Closed() const { return m_closed; }

    // State.
    const TMessageFormats& Formats() const { return m_formats; }
    const TNamedColors& Colors() const { return m_colors; }
    const std::filesystem::path& CurrentProfile() const { return m_profile; }
    const StartupFolders& StartupPaths() const { return m_startup; }
    const std::string& Language() const { return m_ini.Main.Language; }
    // What $version returns.
    const std::string& Version() const { return m_version; }
    const std::filesystem::path& HelpFile() const { return m_helpFile; }
    std::vector<TServerForm*> Servers() const;
    std::vector<TChildForm*> DCCChats() const;
    const WindowList& Windows() const { return m_windows; }
    LinksWindow& Links() { return m_links; }
    const WindowSwitcher& Switcher() const { return m_switcher; }
    bool TrayIconActive() const { return m_trayIcon; }
    bool TrayBlinking() const { return m_trayBlinking; }
    // The session of the active window; the first server window when none is active.
    TServerForm* ActiveServer() const;

    // MainWindowLink.
    bool IsActiveWindow(const TKelrinForm& window) const override;
    bool ActiveChildMaximized() const override;
    void WindowActivated(TKelrinForm& window) override;
    void ActivityChanged(TKelrinForm& window) override;
    void WindowHidden(TKelrinForm& window) override;
    void WindowRenamed(TKelrinForm& window, const std::string& name) override;
    void WindowClosed(TKelrinForm& window) override;
    void SetCurrentProfile(const std::filesystem::path& profile) override;
    void OpenLink(std::string_view text) override;
    void OpenServerWindow(const ServerWindowRequest& request) override;
    std::filesystem::path BackgroundPicture() const override;

    // ServerMainWindow.
    void ChildWindowAdded(TKelrinForm& server, TChildForm& window) override;
    void ServerEntryChanged(TKelrinForm& server, const std::string& text) override;
    void SetStatusText(const std::string& text) override;
    void RefreshNotifyPanel(TKelrinForm& server) override;
    void NotifyActivity(bool on) override;
    bool ApplicationActive() const override;
    TKelrinForm* ActiveWindow() const override { return m_active; }
    TCustomConsole& ChannelMonitor() override;
    void ShowBalloon(const std::string& title, const std::string& text) override;
    void Beep() override;
    std::size_t OpenDCCChats(const ChildWindowHost& server) const override;
    std::optional<ServerWindowRequest>
    AskServerConnection(const std::filesystem::path& profile) override;
    std::vector<TKelrinForm*> ServerWindows() const override;
    TChildForm* FindChildWindow(std::string_view name) const override;
    void OpenProfile(const std::filesystem::path& profile) override;
    bool LinksWindowOpen() const override { return m_links.Open(); }
    void CollectLinks() override { m_links.StartCollecting(); }
    void ArrangeWindows(WindowArrangement arrangement) override;
    void MaximizeWindow(TKelrinForm& window) override;
    void DetachWindow(TKelrinForm& window, bool detached) override;

private:
    // Start-up, in order.
    void loadFormats();
    void resolveFolders();
    void restoreLayout();
    void listIcons();
    void restoreGeometry();
    void loadProfileLook();
    void fillMenus();
    void showTrayIcon();
    void setUpMonitor();

    void openAutoConnect();
    void openLink(const std::string& argument);
    void openChatFile(const std::string& argument);
    void askConnection();
    TServerFormParams profileParams(const std::filesystem::path& profile, bool& connect) const;

    void refreshLists();
    void refreshTabs();
    void updateBlinking();
    void blink();
    void applyDefaultGeometry(TKelrinForm& window);
    void report(const std::string& message);
    void writeLayout();
    void writeProfileFolders();

    MainFormServices m_services;
    MainFormView& m_view;
    TMessageFormats m_formats;
    TNamedColors m_colors;
    LogFileTable m_logs;
    SessionServices m_session;

    KelrinIni m_ini;
    StartupFolders m_startup;
    std::filesystem::path m_profile;
    LayoutSettings m_layout;
    std::string m_version;
    std::filesystem::path m_helpFile;
    std::filesystem::path m_toolbarFile;

    std::vector<std::unique_ptr<ServerWindowFrame>> m_servers;
    std::vector<std::unique_ptr<ChildWindowFrame>> m_chats;
    std::vector<std::unique_ptr<ServerWindowFrame>> m_closedServers;
    std::vector<std::unique_ptr<ChildWindowFrame>> m_closedChats;
    WindowList m_windows;
    TKelrinForm* m_active = nullptr;
    LinksWindow m_links;
    WindowSwitcher m_switcher;

    std::unique_ptr<Timer> m_blinkTimer;
    std::unique_ptr<Timer> m_connectionTimer;
    bool m_blinkPhase = false;
    bool m_trayIcon = false;
    bool m_trayBlinking = false;
    bool m_firstShown = false;
    bool m_closing = false;
    bool m_closed = false;
    LifetimeGuard m_guard;
};

} // namespace kelrin

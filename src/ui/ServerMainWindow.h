#pragma once

#include "ui/MainWindowLink.h"
#include "ui/ServerWindowRequest.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelrin {

class ChildWindowHost;
class TChildForm;
class TCustomConsole;

enum class WindowArrangement { Cascade, Tile };

// What a server window asks of the main window beyond what every window asks: its place in
// the window list, the status bar, the channel monitor and the program's foreground state.
class ServerMainWindow : public MainWindowLink {
public:
    // A channel or query window of the server joins the window list under it.
    virtual void ChildWindowAdded(TKelrinForm& server, TChildForm& window) = 0;
    // The server's entry in the window list reads text (network label ":" nick).
    virtual void ServerEntryChanged(TKelrinForm& server, const std::string& text) = 0;
    // The status bar: "Connecting...", "Connected", "Logged in", "Disconnected".
    virtual void SetStatusText(const std::string& text) = 0;
    // The server's online and offline nicks changed.
    virtual void RefreshNotifyPanel(TKelrinForm& server) = 0;
    // Flashes the task bar button or blinks the tray icon while the program is in the
    // background.
    virtual void NotifyActivity(bool on) = 0;
    // The program is the one the user is working in.
    virtual bool ApplicationActive() const = 0;
    // The active server or child window, of any server; none when there is none.
    virtual TKelrinForm* ActiveWindow() const = 0;
    virtual TCustomConsole& ChannelMonitor() = 0;
    // A balloon hint by the tray icon, placed and timed by the profile's Misc settings.
    virtual void ShowBalloon(const std::string& title, const std::string& text) = 0;
    // The system beep.
    virtual void Beep() = 0;
    // The DCC chat windows of the server that are open.
    virtual std::size_t OpenDCCChats(const ChildWindowHost& server) const = 0;
    // The new-connection dialog for the profile; nothing when cancelled.
    virtual std::optional<ServerWindowRequest>
    AskServerConnection(const std::filesystem::path& profile) = 0;

    // What commands ask of it.
    // The server windows, in the order they were opened.
    virtual std::vector<TKelrinForm*> ServerWindows() const = 0;
    // The first child window of any server with that name, without regard to case; DCC
    // chats included.
    virtual TChildForm* FindChildWindow(std::string_view name) const = 0;
    // A server window for the profile, which becomes the current one; the current profile
    // when the file is not there.
    virtual void OpenProfile(const std::filesystem::path& profile) = 0;
    // The links window shows a listing.
    virtual bool LinksWindowOpen() const = 0;
    // The replies of the LINKS about to be sent are for the links window.
    virtual void CollectLinks() = 0;
    virtual void ArrangeWindows(WindowArrangement arrangement) = 0;
    virtual void MaximizeWindow(TKelrinForm& window) = 0;
    // Out of the main window as a free window that stays on top where it is on the screen,
    // or back in as a child window.
    virtual void DetachWindow(TKelrinForm& window, bool detached) = 0;
};

} // namespace kelrin

/*
 * Plays the main window a server session reports to. Each notification the tests care about
 * appends a text such as "Beep" or "Status text" to calls, in the order the notifications arrive.
 * Queries are answered from public fields that the test sets beforehand. Notifications the tests
 * ignore do nothing. The channel monitor is the console given at construction, which must outlive
 * this object.
 */
#pragma once

#include "display/CustomConsole.h"
#include "ui/ServerMainWindow.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kelrin::test {

// A main window that records what server and child windows tell it, in one list:
// "Activated", "Added #a", "Entry Net:me", "Status Connected", "OpenLink x", ...
class FakeServerMain : public ServerMainWindow {
public:
    explicit FakeServerMain(TCustomConsole& monitor)
        : m_monitor(monitor) {}

    // Only the form whose address is stored in active counts as active; while active is null, no
    // window does.
    bool IsActiveWindow(const TKelrinForm& window) const override { return &window == active; }
    bool ActiveChildMaximized() const override { return false; }
    void WindowActivated(TKelrinForm&) override { calls.push_back("Activated"); }
    void ActivityChanged(TKelrinForm&) override {}
    void WindowHidden(TKelrinForm&) override {}
    void WindowRenamed(TKelrinForm&, const std::string& name) override {
        calls.push_back("Renamed " + name);
    }
    void WindowClosed(TKelrinForm&) override {}
    void SetCurrentProfile(const std::filesystem::path& profile) override {
        currentProfile = profile;
    }
    void OpenLink(std::string_view text) override {
        calls.push_back("OpenLink " + std::string(text));
    }
    void OpenServerWindow(const ServerWindowRequest& request) override {
        servers.push_back(request);
    }
    std::filesystem::path BackgroundPicture() const override { return {}; }

    void ChildWindowAdded(TKelrinForm&, TChildForm& window) override;
    void ServerEntryChanged(TKelrinForm&, const std::string& text) override {
        calls.push_back("Entry " + text);
    }
    void SetStatusText(const std::string& text) override { calls.push_back("Status " + text); }
    void RefreshNotifyPanel(TKelrinForm&) override {}
    // Only switching activity on is logged; switching it off leaves no trace.
    void NotifyActivity(bool on) override {
        if (on)
            calls.push_back("Activity");
    }
    bool ApplicationActive() const override { return applicationActive; }
    TKelrinForm* ActiveWindow() const override { return active; }
    TCustomConsole& ChannelMonitor() override { return m_monitor; }
    void ShowBalloon(const std::string& title, const std::string& text) override {
        calls.push_back("Balloon " + title + "|" + text);
    }
    void Beep() override { calls.push_back("Beep"); }
    std::size_t OpenDCCChats(const ChildWindowHost&) const override { return dccChats; }
    // Logs the question and returns whatever connection the test stored, which is empty unless the
    // test set one.
    std::optional<ServerWindowRequest> AskServerConnection(const std::filesystem::path&) override {
        calls.push_back("AskServerConnection");
        return connection;
    }
    std::vector<TKelrinForm*> ServerWindows() const override { return serverWindows; }
    TChildForm* FindChildWindow(std::string_view name) const override;
    void OpenProfile(const std::filesystem::path& profile) override {
        calls.push_back("OpenProfile " + profile.filename().string());
    }
    bool LinksWindowOpen() const override { return linksOpen; }
    void CollectLinks() override { calls.push_back("CollectLinks"); }
    void ArrangeWindows(WindowArrangement arrangement) override {
        // Any arrangement other than Tile is logged as Cascade.
        calls.push_back(arrangement == WindowArrangement::Tile ? "Tile" : "Cascade");
    }
    void MaximizeWindow(TKelrinForm& window) override;
    void DetachWindow(TKelrinForm& window, bool detached) override;

    // Answer for both IsActiveWindow and ActiveWindow; null until the test sets it.
    TKelrinForm* active = nullptr;
    bool applicationActive = true;
    std::size_t dccChats = 0;
    // Returned by every AskServerConnection, so the same answer repeats until the test changes it.
    std::optional<ServerWindowRequest> connection;
    std::filesystem::path currentProfile;
    // Every OpenServerWindow request, in order; these are kept here and not logged in calls.
    std::vector<ServerWindowRequest> servers;
    // The server windows and the DCC chats of the main window's lists.
    std::vector<TKelrinForm*> serverWindows;
    std::vector<TChildForm*> chats;
    bool linksOpen = false;
    // The notification log in arrival order; tests clear it so they see only the calls that come
    // later.
    std::vector<std::string> calls;

private:
    static std::string nameOf(const TKelrinForm& window);

    TCustomConsole& m_monitor;
};

} // namespace kelrin::test

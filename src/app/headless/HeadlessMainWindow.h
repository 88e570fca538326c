#pragma once

#include "app/headless/TextViews.h"
#include "ui/ServerMainWindow.h"

#include <functional>
#include <string>
#include <vector>

namespace kelrin {

class TextOutput;

// A window of the text front end: a name to print lines under and an input line to type into.
class TextWindow {
public:
    virtual ~TextWindow() = default;
    virtual std::string Name() const = 0;
    virtual TKelrinForm& Form() = 0;
    virtual TCustomConsole& Console() = 0;
    virtual void Activate() = 0;
    // Types a line into the input line and presses Enter.
    virtual void Type(const std::string& line) = 0;
};

// The main window of the text front end: its list of windows, the active one and the
// channel monitor. There is no status bar, tray or taskbar to tell anything.
class HeadlessMainWindow : public ServerMainWindow {
public:
    using OpenServer = std::function<void(const ServerWindowRequest& request)>;

    HeadlessMainWindow(Reactor& reactor, TextOutput& output);

    void Register(TextWindow& window);
    void Unregister(TextWindow& window);
    // A window by its printed name, without regard to case.
    TextWindow* Find(std::string_view name) const;
    TextWindow* Active() const { return m_active; }
    std::string ActiveName() const;
    const std::vector<TextWindow*>& Windows() const { return m_windows; }
    // Where irc:// links in consoles open their server windows.
    void SetOpenServer(OpenServer open) { m_openServer = std::move(open); }

    bool IsActiveWindow(const TKelrinForm& window) const override;
    bool ActiveChildMaximized() const override { return false; }
    void WindowActivated(TKelrinForm& window) override;
    void ActivityChanged(TKelrinForm&) override {}
    void WindowHidden(TKelrinForm&) override {}
    void WindowRenamed(TKelrinForm&, const std::string&) override {}
    void WindowClosed(TKelrinForm& window) override;
    void SetCurrentProfile(const std::filesystem::path&) override {}
    void OpenLink(std::string_view text) override;
    void OpenServerWindow(const ServerWindowRequest& request) override;
    std::filesystem::path BackgroundPicture() const override { return {}; }

    void ChildWindowAdded(TKelrinForm&, TChildForm&) override {}
    void ServerEntryChanged(TKelrinForm&, const std::string&) override {}
    void SetStatusText(const std::string&) override {}
    void RefreshNotifyPanel(TKelrinForm&) override {}
    void NotifyActivity(bool) override {}
    bool ApplicationActive() const override { return true; }
    TKelrinForm* ActiveWindow() const override;
    TCustomConsole& ChannelMonitor() override { return m_monitor.console(); }
    std::size_t OpenDCCChats(const ChildWindowHost&) const override { return 0; }
    std::optional<ServerWindowRequest> AskServerConnection(const std::filesystem::path&) override {
        return std::nullopt;
    }

private:
    TextWindow* windowOf(const TKelrinForm& form) const;

    std::vector<TextWindow*> m_windows;
    TextWindow* m_active = nullptr;
    TextConsole m_monitor;
    OpenServer m_openServer;
};

} // namespace kelrin

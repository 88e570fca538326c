#pragma once

#include "config/WindowPos.h"
#include "display/CustomConsole.h"
#include "display/TextMeasurer.h"
#include "session/ServerWindowView.h"
#include "ui/ChildWindowFactory.h"
#include "ui/ChildWindowView.h"
#include "ui/DesktopShell.h"
#include "ui/Dialogs.h"
#include "ui/InputLineView.h"
#include "ui/ServerMainWindow.h"
#include "ui/TChildForm.h"

#include <functional>
#include <memory>

namespace kelrin::bench {

// Windows with no picture at all: what the session costs by itself.

class FixedMeasurer : public TextMeasurer {
public:
    // Width is 7 per byte, not per character: "abc" measures 21 and a two-byte UTF-8 character 14.
    // Font kind and style are ignored here, as they are for the fixed height of 14.
    int textWidth(std::string_view utf8, TFontKind, TFontStyles) const override {
        return static_cast<int>(utf8.size()) * 7;
    }
    int textHeight(TFontKind, TFontStyles) const override { return 14; }
};

// Reports a 640 by 480 normal window at the origin of a 1024 by 768 screen; setters are dropped,
// so a read after a set still returns these values.
class NullGeometry : public WindowGeometry {
public:
    int left() const override { return 0; }
    int top() const override { return 0; }
    int width() const override { return 640; }
    int height() const override { return 480; }
    WindowState windowState() const override { return WindowState::Normal; }
    void setLeft(int) override {}
    void setTop(int) override {}
    void setWidth(int) override {}
    void setHeight(int) override {}
    void setWindowState(WindowState) override {}
    int screenWidth() const override { return 1024; }
    int screenHeight() const override { return 768; }
    bool activeChildMaximized() const override { return false; }
};

// An input line that always reads empty and drops every edit and focus request.
class NullInput : public InputLineView {
public:
    std::string text() const override { return {}; }
    void setText(const std::string&) override {}
    void insertText(const std::string&) override {}
    void setMultiLine(bool) override {}
    void focus() override {}
};

// setBackgroundPicture reports failure with false, and windowGeometry hands out the owned
// NullGeometry, so callers that resize this window change nothing.
class NullServerView : public ServerWindowView {
public:
    void setCaption(const std::string&) override {}
    void setButtons(const ServerButtons&) override {}
    void setRecentServers(const std::vector<std::string>&) override {}
    void setFavorites(const std::vector<std::string>&) override {}
    void setRecentChannels(const std::vector<std::string>&) override {}
    void setInputFont(const TFontSpec&) override {}
    void setColors(const ServerColors&) override {}
    void setInputHeight(int) override {}
    void setPopupFiles(const std::filesystem::path&, const std::filesystem::path&) override {}
    bool setBackgroundPicture(const std::filesystem::path&) override { return false; }
    void clearBackgroundPicture() override {}
    void menusChanged() override {}
    void setStayOnTop(bool) override {}
    void setBusyCursor(bool) override {}
    void showWindow() override {}
    void hideWindow() override {}
    void bringToFront() override {}
    WindowGeometry& windowGeometry() override { return m_geometry; }

private:
    NullGeometry m_geometry;
};

// The form is real and the view does nothing. Callers see a ChildWindowFrame, while the form sees
// the object's ChildWindowView; that base is private, so only the class itself can hand the view
// out.
class NullChildWindow : public ChildWindowFrame, private ChildWindowView {
public:
    NullChildWindow(Reactor& reactor, ChildWindowHost& server, const ChildWindowServices& services,
                    const std::string& name, TWindowKind kind)
        : m_console(reactor, m_measurer) {
        // The conversion to the private base is allowed here inside the class. The form then gets
        // this object as its view, with m_console and m_input as its console and input line.
        ChildWindowView& view = *this;
        m_form =
            std::make_unique<TChildForm>(server, services, m_console, view, m_input, name, kind);
    }
    TChildForm& Form() override { return *m_form; }

private:
    void setCaption(const std::string&) override {}
    void setLabel(const std::string&) override {}
    void setMemberCount(const std::string&) override {}
    void applyLayout(const ChildLayout&) override {}
    void setFonts(const TFontSpec&, const TFontSpec&) override {}
    void setColors(const ChildColors&) override {}
    bool setBackgroundPicture(const std::filesystem::path&) override { return false; }
    void clearBackgroundPicture() override {}
    void shake() override {}
    void menusChanged() override {}
    void setStayOnTop(bool) override {}
    void showWindow(TShowMode) override {}
    void hideWindow() override {}
    void bringToFront() override {}
    void closeWindow() override {}
    void popupMenu(TChildPopup, int, int) override {}
    WindowGeometry& windowGeometry() override { return m_geometry; }

    // Declaration order matters: measurer, console, input and geometry are built before m_form and
    // destroyed after it, since the form is given references to the console, the input and this
    // view.
    FixedMeasurer m_measurer;
    TCustomConsole m_console;
    NullInput m_input;
    NullGeometry m_geometry;
    std::unique_ptr<TChildForm> m_form;
};

// Makes a NullChildWindow for each request; the reactor is held by reference, so it must outlive
// the factory.
class NullChildWindows : public ChildWindowFactory {
public:
    explicit NullChildWindows(Reactor& reactor)
        : m_reactor(reactor) {}
    std::unique_ptr<ChildWindowFrame> CreateChildWindow(ChildWindowHost& server,
                                                        const ChildWindowServices& services,
                                                        const std::string& name,
                                                        TWindowKind kind) override {
        return std::make_unique<NullChildWindow>(m_reactor, server, services, name, kind);
    }

private:
    Reactor& m_reactor;
};

// Another factory's windows, each console handed to a watcher as the window is made.
class WatchedChildWindows : public ChildWindowFactory {
public:
    WatchedChildWindows(ChildWindowFactory& windows,
                        std::function<void(TCustomConsole& console)> watch)
        : m_windows(windows)
        , m_watch(std::move(watch)) {}
    // Delegates to the wrapped factory, then passes the new window's console to the watcher before
    // the caller gets the window. The result is dereferenced unchecked, so the wrapped factory
    // must not return null. The console belongs to the window, so a watcher that keeps it must not
    // use it after the window is gone.
    std::unique_ptr<ChildWindowFrame> CreateChildWindow(ChildWindowHost& server,
                                                        const ChildWindowServices& services,
                                                        const std::string& name,
                                                        TWindowKind kind) override {
        auto window = m_windows.CreateChildWindow(server, services, name, kind);
        m_watch(window->Form().Console());
        return window;
    }

private:
    ChildWindowFactory& m_windows;
    std::function<void(TCustomConsole& console)> m_watch;
};

// Prompts answer at once: yes to yes/no/cancel, the caller's default to yes/no, and an empty
// optional to every text, folder, file and colour request; messages, errors, documents and links
// are dropped.
class NullDialogs : public Dialogs, public DesktopShell {
public:
    TModalResult AskYesNoCancel(const std::string&, const std::string&) override {
        return TModalResult::mrYes;
    }
    bool AskYesNo(const std::string&, const std::string&, bool yesIsDefault) override {
        return yesIsDefault;
    }
    std::optional<std::string> AskText(const std::string&, const std::string&,
                                       const std::string&) override {
        return std::nullopt;
    }
    void ShowError(const std::string&) override {}
    void ShowMessage(const std::string&, const std::string&) override {}
    std::optional<std::filesystem::path> AskFolder(const std::filesystem::path&) override {
        return std::nullopt;
    }
    std::optional<std::filesystem::path> SaveFileName(const FileDialogOptions&) override {
        return std::nullopt;
    }
    std::optional<std::filesystem::path> OpenFileName(const FileDialogOptions&) override {
        return std::nullopt;
    }
    std::optional<TColor> PickColor() override { return std::nullopt; }
    void OpenDocument(const std::filesystem::path&) override {}
    void OpenUrl(const std::string&) override {}
};

// Nothing is ever active or found here: no active or server windows, no child windows, a DCC chat
// count of 0 and no connection prompt, yet ApplicationActive reports true. Only ChannelMonitor
// returns something real, the owned console.
class NullMainWindow : public ServerMainWindow {
public:
    explicit NullMainWindow(Reactor& reactor)
        : m_monitor(reactor, m_measurer) {}
    bool IsActiveWindow(const TKelrinForm&) const override { return false; }
    bool ActiveChildMaximized() const override { return false; }
    void WindowActivated(TKelrinForm&) override {}
    void ActivityChanged(TKelrinForm&) override {}
    void WindowHidden(TKelrinForm&) override {}
    void WindowRenamed(TKelrinForm&, const std::string&) override {}
    void WindowClosed(TKelrinForm&) override {}
    void SetCurrentProfile(const std::filesystem::path&) override {}
    void OpenLink(std::string_view) override {}
    void OpenServerWindow(const ServerWindowRequest&) override {}
    std::filesystem::path BackgroundPicture() const override { return {}; }
    void ChildWindowAdded(TKelrinForm&, TChildForm&) override {}
    void ServerEntryChanged(TKelrinForm&, const std::string&) override {}
    void SetStatusText(const std::string&) override {}
    void RefreshNotifyPanel(TKelrinForm&) override {}
    void NotifyActivity(bool) override {}
    bool ApplicationActive() const override { return true; }
    TKelrinForm* ActiveWindow() const override { return nullptr; }
    TCustomConsole& ChannelMonitor() override { return m_monitor; }
    void ShowBalloon(const std::string&, const std::string&) override {}
    void Beep() override {}
    std::size_t OpenDCCChats(const ChildWindowHost&) const override { return 0; }
    std::optional<ServerWindowRequest> AskServerConnection(const std::filesystem::path&) override {
        return std::nullopt;
    }
    std::vector<TKelrinForm*> ServerWindows() const override { return {}; }
    TChildForm* FindChildWindow(std::string_view) const override { return nullptr; }
    void OpenProfile(const std::filesystem::path&) override {}
    bool LinksWindowOpen() const override { return false; }
    void CollectLinks() override {}
    void ArrangeWindows(WindowArrangement) override {}
    void MaximizeWindow(TKelrinForm&) override {}
    void DetachWindow(TKelrinForm&, bool) override {}

private:
    // m_measurer precedes m_monitor, so it exists when the monitor is built with a reference to
    // it.
    FixedMeasurer m_measurer;
    TCustomConsole m_monitor;
};

} // namespace kelrin::bench

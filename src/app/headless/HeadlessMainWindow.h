#pragma once

#include "app/headless/TextViews.h"
#include "shell/MainFormView.h"
#include "ui/LinksWindow.h"

#include <functional>
#include <string>
#include <vector>

namespace kelrin {

class AnsweredDialogs;
class TKelrinForm;
class TMainForm;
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

// The main window's picture in text: the windows by their printed names, the channel
// monitor as "*monitor", the links window's tree as lines under its caption, and the
// connection dialog as one prompt. There is no frame, tray or task bar to show.
class HeadlessMainWindow : public MainFormView, private LinksWindowView {
public:
    static constexpr const char* kConnectionPrompt =
        "Server, port, nickname and alternate nickname";

    HeadlessMainWindow(Reactor& reactor, TextOutput& output, AnsweredDialogs& dialogs);

    // The main window whose active window is the one typed into.
    void SetForm(TMainForm* form) { m_form = form; }
    void Register(TextWindow& window);
    void Unregister(TextWindow& window);
    // A window by its printed name, without regard to case.
    TextWindow* Find(std::string_view name) const;
    TextWindow* Active() const;
    std::string ActiveName() const;
    const std::vector<TextWindow*>& Windows() const { return m_windows; }

    void setCaption(const std::string&) override {}
    void setApplicationFont(const TFontSpec&) override {}
    WindowGeometry& geometry() override { return m_geometry; }
    void applyDockLayout(const DockLayout& layout) override { m_layout = layout; }
    DockLayout dockLayout() const override { return m_layout; }
    void setTabBarEdge(int) override {}
    void setBars(bool, bool) override {}
    void setBackground(const std::filesystem::path&, int) override {}
    void setMenuIcons(const std::vector<std::filesystem::path>&) override {}
    void setMenus(const MainMenus&) override {}
    void applyLanguage(const LanguageFile&) override {}
    TCustomConsole& channelMonitor() override { return m_monitor.console(); }
    void setListColors(TColor, TColor) override {}
    LinksWindowView& linksWindow() override { return *this; }

    void showWindowTree(const std::vector<WindowTreeNode>&) override {}
    void showNotifyTree(const std::vector<WindowTreeNode>&) override {}
    void showTabs(const std::vector<WindowTab>&) override {}
    void selectWindow(TKelrinForm*) override {}
    void setStatusText(const std::string&) override {}
    void setListingProgress(int, int) override {}
    // Text windows have no place on a screen to arrange, size or detach.
    void setWindowBounds(TKelrinForm&, int, int, int, int) override {}
    void arrangeWindows(WindowArrangement) override {}
    void maximizeWindow(TKelrinForm&) override {}
    void detachWindow(TKelrinForm&, bool) override {}
    bool activeChildMaximized() const override { return false; }
    bool applicationActive() const override { return true; }

    void showTrayIcon(const std::filesystem::path&, const std::string&) override {}
    void removeTrayIcon() override {}
    void setTrayIconLit(bool) override {}
    void flashTaskbar() override {}
    void showBalloon(const BalloonHint&) override {}
    void beep() override {}
    void showMainWindow() override {}
    void hideMainWindow() override {}
    void bringToFront() override {}
    void closeMainWindow() override;
    // Called to leave as closing the main window does.
    std::function<void()> OnClose;

    void showSwitcher(const WindowSwitcher&) override {}
    void hideSwitcher() override {}

    std::optional<ConnectionChoice> askConnection(const ConnectionChoice& proposed,
                                                  const ConnectionCheck& check) override;
    std::unique_ptr<PrintTarget> choosePrinter(const TFontSpec&) override { return nullptr; }

private:
    void showTree(const std::vector<LinkNode>& roots) override { m_links = roots; }
    void showWindow() override;
    void hideWindow() override {}
    void showDetails(const std::string&, const std::string&) override {}

    TextOutput& m_output;
    AnsweredDialogs& m_dialogs;
    TMainForm* m_form = nullptr;
    std::vector<TextWindow*> m_windows;
    TextConsole m_monitor;
    TextGeometry m_geometry;
    DockLayout m_layout;
    std::vector<LinkNode> m_links;
};

} // namespace kelrin

/*
 * Declares the fakes the main-form tests drive. These are a window geometry on a fixed screen, a
 * printer that records what it draws, and RecordingMainView, which serves as both the main-window
 * view and the links-window view. The view's public fields are the state that tests inspect
 * afterwards or set up beforehand: tabs, trees, layout, geometry, the `active` and `maximized`
 * switches, queued connection answers and printerChosen. Because linksWindow() returns the view
 * itself, links-window calls land in the same call log as everything else.
 */
#pragma once

#include "ChildFormFixture.h"
#include "display/CustomConsole.h"
#include "shell/MainFormView.h"
#include "ui/LinksWindow.h"
#include "ui/PrintTarget.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace kelrin::test {

// The main window's place on a 1024x768 screen.
class TestGeometry : public WindowGeometry {
public:
    // Each getter and setter reads or writes the public fields below. A test can therefore place
    // the window by assigning x, y, w and h, and the form's save sees those numbers.
    int left() const override { return x; }
    int top() const override { return y; }
    int width() const override { return w; }
    int height() const override { return h; }
    WindowState windowState() const override { return state; }
    void setLeft(int value) override { x = value; }
    void setTop(int value) override { y = value; }
    void setWidth(int value) override { w = value; }
    void setHeight(int value) override { h = value; }
    void setWindowState(WindowState value) override { state = value; }
    // The screen is always 1024x768. The balloon test expects 1004,748 for the default position,
    // which is 20 short of each screen edge.
    int screenWidth() const override { return 1024; }
    int screenHeight() const override { return 768; }
    // This geometry always reports no maximised child. The view's own activeChildMaximized answers
    // from its `maximized` field instead.
    bool activeChildMaximized() const override { return false; }

    // The window starts at 0,0 with size 640x480 until the form or a test changes it.
    int x = 0, y = 0, w = 640, h = 480;
    WindowState state = WindowState::Normal;
};

// A printer whose pages hold a few lines; what it prints is recorded as "page:y text".
class RecordingPrinter : public PrintTarget {
public:
    // Small units let a few lines fill a page. With a page height of 100 and a line height of 20,
    // the printing test sees the header alone on page 1 and text lines at 10, 30, 50 and 70 on
    // page 2.
    int pageHeight() const override { return 100; }
    int millimetre() const override { return 10; }
    int lineHeight() const override { return 20; }
    // The x position is dropped, and each line is recorded as "page:y text", e.g. "2:30 <bob>
    // first".
    void drawText(int, int y, const std::string& text) override {
        drawn.push_back(std::to_string(page) + ":" + std::to_string(y) + " " + text);
    }
    // The page number starts at 1 and only ever goes up.
    void newPage() override { ++page; }

    int page = 1;
    // Refers to the view's `printed` list, which must outlive every printer handed out.
    std::vector<std::string>& drawn;
    explicit RecordingPrinter(std::vector<std::string>& into)
        : drawn(into) {}
};

// The main window's picture as state, with what it was told in order as calls:
// "caption Kelrin IRC Client", "tray lit 0", "flash", "balloon t|x at 20,0 for 3000" ...
class RecordingMainView : public MainFormView, public LinksWindowView {
public:
    // The reactor is passed on to the channel monitor.
    explicit RecordingMainView(Reactor& reactor);

    void setCaption(const std::string& caption) override;
    // The font is only stored and is never written to the call log.
    void setApplicationFont(const TFontSpec& font) override { applicationFont = font; }
    WindowGeometry& geometry() override { return place; }
    void applyDockLayout(const DockLayout& value) override;
    DockLayout dockLayout() const override { return layout; }
    void setTabBarEdge(int edge) override;
    void setBars(bool toolBar, bool statusBar) override;
    void setBackground(const std::filesystem::path& picture, int mode) override;
    void setMenuIcons(const std::vector<std::filesystem::path>& icons) override;
    void setMenus(const MainMenus& value) override;
    void applyLanguage(const LanguageFile& language) override;
    TCustomConsole& channelMonitor() override { return monitor; }
    void setListColors(TColor background, TColor text) override;
    // Returns this same object, so links-window calls are recorded alongside main-window calls.
    LinksWindowView& linksWindow() override { return *this; }

    void showWindowTree(const std::vector<WindowTreeNode>& roots) override { tree = roots; }
    void showNotifyTree(const std::vector<WindowTreeNode>& roots) override { notify = roots; }
    void showTabs(const std::vector<WindowTab>& value) override { tabs = value; }
    // The pointer is not owned and may be null.
    void selectWindow(TKelrinForm* window) override { selected = window; }
    void setStatusText(const std::string& text) override { status = text; }
    // Listing progress is ignored.
    void setListingProgress(int, int) override {}
    void setWindowBounds(TKelrinForm& window, int x, int y, int width, int height) override;
    void arrangeWindows(WindowArrangement arrangement) override;
    void maximizeWindow(TKelrinForm& window) override;
    void detachWindow(TKelrinForm& window, bool detached) override;
    // Tests set `maximized` to true to make newly opened windows skip their default bounds.
    bool activeChildMaximized() const override { return maximized; }
    // Tests set `active` to false to act as if another program is in front.
    bool applicationActive() const override { return active; }

    void showTrayIcon(const std::filesystem::path& icon, const std::string& hint) override;
    void removeTrayIcon() override { calls.push_back("remove tray icon"); }
    void setTrayIconLit(bool lit) override;
    void flashTaskbar() override { calls.push_back("flash"); }
    void showBalloon(const BalloonHint& balloon) override;
    void beep() override { calls.push_back("beep"); }
    void showMainWindow() override { calls.push_back("show"); }
    void hideMainWindow() override { calls.push_back("hide"); }
    void bringToFront() override { calls.push_back("front"); }
    void closeMainWindow() override { calls.push_back("close"); }

    void showSwitcher(const WindowSwitcher& switcher) override;
    void hideSwitcher() override { calls.push_back("switcher hidden"); }

    std::optional<ConnectionChoice> askConnection(const ConnectionChoice& proposed,
                                                  const ConnectionCheck& check) override;
    std::unique_ptr<PrintTarget> choosePrinter(const TFontSpec& font) override;

    void showTree(const std::vector<LinkNode>& roots) override { links = roots; }
    void showWindow() override { calls.push_back("links shown"); }
    void hideWindow() override { calls.push_back("links hidden"); }
    // Link details are ignored.
    void showDetails(const std::string&, const std::string&) override {}

    // The calls since the last take.
    std::vector<std::string> take();
    // The texts of the tabs and their pictures, "text:image".
    std::vector<std::string> tabTexts() const;

    // The ordered log of recorded calls, which take() empties.
    std::vector<std::string> calls;
    // This must stay declared before `monitor`, because the monitor is constructed from it.
    CharCountMeasurer measurer;
    TCustomConsole monitor;
    TestGeometry place;
    DockLayout layout;
    TFontSpec applicationFont;
    std::vector<WindowTreeNode> tree;
    std::vector<WindowTreeNode> notify;
    std::vector<WindowTab> tabs;
    TKelrinForm* selected = nullptr;
    std::string status;
    std::vector<LinkNode> links;
    bool maximized = false;
    // The program starts out in front.
    bool active = true;
    // Answers to the connection dialog; none left cancels it.
    std::deque<ConnectionChoice> connections;
    // Holds every proposal passed to askConnection, in the order they arrived.
    std::vector<ConnectionChoice> proposals;
    // What a printer chosen prints; printing is cancelled unless set.
    bool printerChosen = false;
    std::vector<std::string> printed;
};

} // namespace kelrin::test

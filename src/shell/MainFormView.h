#pragma once

#include "config/FontSpec.h"
#include "display/Color.h"
#include "ui/BalloonPlacement.h"
#include "ui/ConnectionDialog.h"
#include "ui/DockLayout.h"
#include "ui/PrintTarget.h"
#include "ui/ServerMainWindow.h"
#include "ui/WindowList.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kelrin {

class LanguageFile;
class LinksWindowView;
class TCustomConsole;
class TKelrinForm;
class WindowGeometry;
class WindowSwitcher;

// The main window's menus that list files.
struct MainMenus {
    std::vector<std::string> Profiles;  // *.kpf of the data folder
    std::vector<std::string> TextFiles; // *.txt of the program folder
    std::vector<std::string> Languages; // *.lng of the program folder, without the extension
    std::string Language;               // the one selected
    bool operator==(const MainMenus&) const = default;
};

struct BalloonHint {
    std::string Title;
    std::string Text;
    ScreenPoint Point;
    int Milliseconds = 0;
    bool operator==(const BalloonHint&) const = default;
};

// What the main window asks of its picture: the frame with its bars and dock panels, the
// window lists, the tray icon and task bar, and the dialogs only it opens. Server and child
// windows have pictures of their own.
class MainFormView {
public:
    virtual ~MainFormView() = default;

    virtual void setCaption(const std::string& caption) = 0;
    virtual void setApplicationFont(const TFontSpec& font) = 0;
    virtual WindowGeometry& geometry() = 0;
    virtual void applyDockLayout(const DockLayout& layout) = 0;
    virtual DockLayout dockLayout() const = 0;
    // 1 top, 2 bottom, 3 left, 4 right.
    virtual void setTabBarEdge(int edge) = 0;
    virtual void setBars(bool toolBar, bool statusBar) = 0;
    // mode: 0 centred, 1 tiled, 2 stretched; an empty path for none.
    virtual void setBackground(const std::filesystem::path& picture, int mode) = 0;
    virtual void setMenuIcons(const std::vector<std::filesystem::path>& icons) = 0;
    virtual void setMenus(const MainMenus& menus) = 0;
    virtual void applyLanguage(const LanguageFile& language) = 0;
    virtual TCustomConsole& channelMonitor() = 0;
    // The window list's and notify list's colours.
    virtual void setListColors(TColor background, TColor text) = 0;
    virtual LinksWindowView& linksWindow() = 0;

    virtual void showWindowTree(const std::vector<WindowTreeNode>& roots) = 0;
    virtual void showNotifyTree(const std::vector<WindowTreeNode>& roots) = 0;
    virtual void showTabs(const std::vector<WindowTab>& tabs) = 0;
    // Marks the active window in the tree and the tab bar; none when there is none.
    virtual void selectWindow(TKelrinForm* window) = 0;
    virtual void setStatusText(const std::string& text) = 0;
    // The channel list's progress: shown while a list arrives, hidden with a maximum of 0.
    virtual void setListingProgress(int position, int maximum) = 0;
    virtual void setWindowBounds(TKelrinForm& window, int x, int y, int width, int height) = 0;
    virtual void arrangeWindows(WindowArrangement arrangement) = 0;
    virtual void maximizeWindow(TKelrinForm& window) = 0;
    // Out of the client area as a free window that stays on top where it is on the screen,
    // or back in.
    virtual void detachWindow(TKelrinForm& window, bool detached) = 0;
    virtual bool activeChildMaximized() const = 0;
    virtual bool applicationActive() const = 0;

    virtual void showTrayIcon(const std::filesystem::path& icon, const std::string& hint) = 0;
    virtual void removeTrayIcon() = 0;
    // The two phases of a blinking tray icon; lit is the icon as shown normally.
    virtual void setTrayIconLit(bool lit) = 0;
    // Flashes the task bar button until the program comes to the front.
    virtual void flashTaskbar() = 0;
    virtual void showBalloon(const BalloonHint& balloon) = 0;
    virtual void beep() = 0;
    virtual void showMainWindow() = 0;
    virtual void hideMainWindow() = 0;
    virtual void bringToFront() = 0;
    // Closes the main window, which asks the main window whether it may.
    virtual void closeMainWindow() = 0;

    virtual void showSwitcher(const WindowSwitcher& switcher) = 0;
    virtual void hideSwitcher() = 0;

    // The "New server connection" dialog; check says why a choice cannot be taken.
    virtual std::optional<ConnectionChoice> askConnection(const ConnectionChoice& proposed,
                                                          const ConnectionCheck& check) = 0;
    // The print dialog; nothing when cancelled.
    virtual std::unique_ptr<PrintTarget> choosePrinter(const TFontSpec& font) = 0;
};

} // namespace kelrin

/*
 * Binds the Qt frame to TMainForm through the private MainFormView interface, so the form logic
 * drives the caption, docks, lists, tray, dialogs and printing without touching widgets itself.
 * The getters expose widgets and helpers to code that wires up signals. The m_updating flag is
 * raised while lists and tabs are rebuilt or reselected in code, so press handlers ignore what the
 * code itself causes. Member order matters: several members are built from members declared
 * earlier, and m_form, declared last, is destroyed before any of them.
 */
#pragma once

#include "gui/LinksWindowWidget.h"
#include "gui/MdiWindows.h"
#include "gui/PaletteSystemColors.h"
#include "gui/QtDialogs.h"
#include "gui/QtGadgets.h"
#include "gui/TTextScroller.h"
#include "gui/WidgetGeometry.h"
#include "gui/WindowSwitcherDialog.h"
#include "interpreter/InterpreterServices.h"
#include "interpreter/VariableStore.h"
#include "platform/qt/QtSoundPlayer.h"
#include "scripting/ClientLibrary.h"
#include "scripting/ScriptServices.h"
#include "shell/MainFormView.h"
#include "shell/TMainForm.h"
#include "ui/LanguageFile.h"

#include <QDockWidget>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QToolBar>
#include <QTreeWidget>

#include <array>
#include <memory>
#include <optional>

namespace kelrin {

class Network;
class Reactor;

// The main window: server and child windows as MDI sub-windows, the window list, notify list
// and channel monitor as dock panels, the tab bar on its edge, the status bar with the
// channel list's progress, the tray icon, the Ctrl+Tab switcher and printing. Every
// decision is TMainForm's.
class MainWindow : public QMainWindow, private MainFormView {
    Q_OBJECT

public:
    // Runs the start-up; the first show is the caller's, after show().
    MainWindow(Reactor& reactor, Network& network, const Folders& folders);
    ~MainWindow() override;

    // Dereferences m_form without a check, so it may only be called once the constructor has made
    // the form.
    TMainForm& form() { return *m_form; }
    MdiWindows& windows() { return m_windows; }
    QMdiArea& mdiArea() { return m_mdi; }
    QTreeWidget& windowTree() { return m_windowList; }
    QTreeWidget& notifyTree() { return m_notifyList; }
    QTabBar& tabBar() { return m_tabs; }
    QToolBar& tabBarHolder() { return m_tabHolder; }
    TTextScroller& monitor() { return m_monitor; }
    // Indexes m_docks by the panel's enum value. The array starts as all null pointers, so a
    // panel's entry must be set before this is called.
    QDockWidget& dock(DockPanel panel) { return *m_docks[static_cast<std::size_t>(panel)]; }
    QLabel& statusText() { return m_status; }
    QProgressBar& listingProgress() { return m_progress; }
    QSystemTrayIcon& trayIcon() { return m_tray; }
    LinksWindowWidget& links() { return m_links; }
    WindowSwitcherDialog& switcher() { return m_switcher; }
    const std::vector<QIcon>& menuIcons() const { return m_menuIcons; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildDocks();
    void buildMenus();
    void buildStatusBar();
    void buildTray();
    void hookWindows();
    void subWindowActivated(QMdiSubWindow* sub);
    void treePressed(QTreeWidgetItem* item);
    void windowMenuAt(TKelrinForm& form, const QPoint& at);
    void updateBackground();
    bool ownsKeyEvent(QObject* watched) const;

    // MainFormView.
    void setCaption(const std::string& caption) override;
    void setApplicationFont(const TFontSpec& font) override;
    WindowGeometry& geometry() override { return m_geometry; }
    void applyDockLayout(const DockLayout& layout) override;
    DockLayout dockLayout() const override;
    void setTabBarEdge(int edge) override;
    void setBars(bool toolBar, bool statusBar) override;
    void setBackground(const std::filesystem::path& picture, int mode) override;
    void setMenuIcons(const std::vector<std::filesystem::path>& icons) override;
    void setMenus(const MainMenus& menus) override;
    void applyLanguage(const LanguageFile& language) override;
    TCustomConsole& channelMonitor() override { return m_monitor.console(); }
    void setListColors(TColor background, TColor text) override;
    LinksWindowView& linksWindow() override { return m_links; }
    void showWindowTree(const std::vector<WindowTreeNode>& roots) override;
    void showNotifyTree(const std::vector<WindowTreeNode>& roots) override;
    void showTabs(const std::vector<WindowTab>& tabs) override;
    void selectWindow(TKelrinForm* window) override;
    void setStatusText(const std::string& text) override;
    void setListingProgress(int position, int maximum) override;
    void setWindowBounds(TKelrinForm& window, int x, int y, int width, int height) override;
    void arrangeWindows(WindowArrangement arrangement) override;
    void maximizeWindow(TKelrinForm& window) override;
    void detachWindow(TKelrinForm& window, bool detached) override;
    bool activeChildMaximized() const override;
    bool applicationActive() const override;
    void showTrayIcon(const std::filesystem::path& icon, const std::string& hint) override;
    void removeTrayIcon() override;
    void setTrayIconLit(bool lit) override;
    void flashTaskbar() override;
    void showBalloon(const BalloonHint& balloon) override;
    void beep() override;
    void showMainWindow() override;
    void hideMainWindow() override;
    void bringToFront() override;
    void closeMainWindow() override;
    void showSwitcher(const WindowSwitcher& switcher) override;
    void hideSwitcher() override;
    std::optional<ConnectionChoice> askConnection(const ConnectionChoice& proposed,
                                                  const ConnectionCheck& check) override;
    std::unique_ptr<PrintTarget> choosePrinter(const TFontSpec& font) override;

    Reactor& m_reactor;
    std::filesystem::path m_programFolder;
    QtDialogs m_dialogs;
    QtSoundPlayer m_sounds;
    QMdiArea m_mdi;
    MdiWindows m_windows;
    // One pointer per DockPanel, indexed by the enum's value, and value-initialized to null.
    std::array<QDockWidget*, kDockPanelCount> m_docks{};
    QTreeWidget m_windowList;
    QTreeWidget m_notifyList;
    TTextScroller m_monitor;
    QToolBar m_toolBar;
    QToolBar m_tabHolder;
    QTabBar m_tabs;
    QLabel m_status;
    QProgressBar m_progress;
    QMenu m_profileMenu;
    QMenu m_languageMenu;
    QMenu m_textMenu;
    QMenu m_trayMenu;
    QSystemTrayIcon m_tray;
    QIcon m_trayImage;
    LinksWindowWidget m_links;
    WindowSwitcherDialog m_switcher;
    PaletteSystemColors m_systemColors;
    WidgetGeometry m_geometry;
    std::vector<QIcon> m_menuIcons;
    // Empty until applyLanguage stores a copy of the language last applied.
    std::optional<LanguageFile> m_language;
    QImage m_background;
    // Same meaning as in updateBackground: 0 centred, 1 tiled, 2 stretched, so the default is
    // tiled.
    int m_backgroundMode = 1;
    // A QPointer, so it reads as null once the sub-window it tracked has been destroyed.
    QPointer<QMdiSubWindow> m_activeSub;
    // Set while the window tree, tabs or selection are changed in code; treePressed returns early
    // while it is true.
    bool m_updating = false;
    VariableStore m_variables;
    // Built from m_variables, so m_variables must stay declared above it.
    InterpreterServices m_interpreterServices{m_variables};
    std::unique_ptr<script::Library> m_scriptLibrary = BuildClientLibrary();
    // Takes m_reactor, a reference member declared first, and this window.
    QtGadgetFactory m_gadgets{m_reactor, this};
    // Uses the library made just above and m_gadgets, so these declarations must keep this order;
    // m_form, declared after them, is destroyed before them.
    ScriptServices m_scriptServices{*m_scriptLibrary, m_gadgets};
    // Made once the widgets it shows are in place.
    std::unique_ptr<TMainForm> m_form;
};

} // namespace kelrin

/*
 * Builds the application's main window: the MDI area, the three dock panels, menus, tool bar,
 * status bar and tray. It then creates the TMainForm that holds the window logic and sees this
 * window through MainFormView. User actions in these widgets go to TMainForm methods, and the
 * activation and minimising of each sub-window reach the server or child forms. An
 * application-wide event filter takes Ctrl+Tab for the window switcher and repaints the background
 * when the MDI area is resized. The form is created last and destroyed first, and eventFilter and
 * changeEvent check it for null.
 */
#include "gui/MainWindow.h"

#include "events/EventEngine.h"
#include "gui/ByteText.h"
#include "gui/ChildWindow.h"
#include "gui/ServerWindow.h"
#include "gui/Translation.h"
#include "gui/WindowImages.h"
#include "interpreter/TInterpreter.h"
#include "scripting/ScriptHost.h"
#include "session/TServerForm.h"
#include "ui/TChildForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>

namespace kelrin {

namespace {

// Indexed alongside the contents array in buildDocks, so the names, the titles and that array must
// keep the same panel order.
constexpr std::array<const char*, kDockPanelCount> kPanelNames = {"WindowListPanel", "NotifyPanel",
                                                                  "ChannelMonitor"};
constexpr std::array<const char*, kDockPanelCount> kPanelTitles = {"Windows", "Notify",
                                                                   "Channel Monitor"};

} // namespace

MainWindow::MainWindow(Reactor& reactor, Network& network, const Folders& folders)
    : m_reactor(reactor)
    , m_programFolder(folders.program())
    , m_dialogs(this)
    , m_windows(reactor, m_mdi)
    , m_monitor(reactor)
    , m_links(this)
    , m_switcher(this)
    , m_systemColors(palette())
    , m_geometry(*this, [] { return false; }) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowIcon(programIcon());
    m_mdi.setObjectName(QStringLiteral("ClientArea"));
    m_mdi.installEventFilter(this);
    setCentralWidget(&m_mdi);
    buildDocks();
    buildMenus();
    buildStatusBar();
    buildTray();
    hookWindows();
    // The filter sees events for every object in the application; ownsKeyEvent later limits
    // Ctrl+Tab to this window's widgets. It is installed before m_form exists, which is why
    // eventFilter checks m_form.
    qApp->installEventFilter(this);
    resize(1000, 700);

    // Filled in before InterpreterMaker is given m_interpreterServices below.
    m_interpreterServices.MainCaption = [this] { return toBytes(windowTitle()); };
    MainFormServices services{reactor,   network,   folders,  m_dialogs,
                              m_dialogs, m_windows, m_windows};
    services.MakeInterpreter = InterpreterMaker(m_interpreterServices);
    services.MakeEvents = EventEngineMaker();
    services.MakeScripts = ScriptHostMaker(m_scriptServices);
    services.Sounds = &m_sounds;
    MainFormView& view = *this;
    m_form = std::make_unique<TMainForm>(services, view);
    // The links window only gets the form once it exists; until then its clicks and menu do
    // nothing.
    m_links.setForm(m_form.get());
}

// The windows go while the widgets they tell are still there.
MainWindow::~MainWindow() {
    // Removing the application filter first keeps key events from reaching a window whose form is
    // being torn down.
    qApp->removeEventFilter(this);
    m_form.reset();
}

void MainWindow::buildDocks() {
    setDockNestingEnabled(true);
    // Both left corners go to the left dock area, so left panels run the full height of the
    // window.
    setCorner(Qt::TopLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    QWidget* contents[] = {&m_windowList, &m_notifyList, &m_monitor};
    for (std::size_t i = 0; i < kDockPanelCount; ++i) {
        auto* dock = new QDockWidget(tr(kPanelTitles[i]), this);
        dock->setObjectName(QString::fromLatin1(kPanelNames[i]));
        dock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea |
                              Qt::TopDockWidgetArea);
        dock->setWidget(contents[i]);
        // The docks are kept for the View menu, so buildDocks must run before buildMenus.
        m_docks[i] = dock;
    }
    m_windowList.setObjectName(QStringLiteral("WindowList"));
    m_notifyList.setObjectName(QStringLiteral("NotifyList"));
    m_monitor.setObjectName(QStringLiteral("Output"));
    for (QTreeWidget* tree : {&m_windowList, &m_notifyList}) {
        tree->setHeaderHidden(true);
        tree->setRootIsDecorated(true);
    }
    connect(&m_windowList, &QTreeWidget::itemPressed, this,
            [this](QTreeWidgetItem* item) { treePressed(item); });
    m_tabs.setObjectName(QStringLiteral("NewestTabBar"));
    m_tabs.setExpanding(false);
    m_tabs.setDrawBase(false);
    m_tabHolder.setObjectName(QStringLiteral("TabBar"));
    m_tabHolder.setMovable(false);
    m_tabHolder.addWidget(&m_tabs);
    connect(&m_tabs, &QTabBar::tabBarClicked, this, [this](int index) {
        // The tab data holds the form's address as an integer. A click outside any tab gives index
        // -1, whose data is empty and reads as null, so nothing happens.
        auto* window = reinterpret_cast<TKelrinForm*>(m_tabs.tabData(index).value<quintptr>());
        if (index >= 0 && window)
            m_form->TabClicked(*window);
    });
}

void MainWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    QAction* connectAction = file->addAction(programIcon(), tr("&New server connection..."), this,
                                             [this] { m_form->NewServerConnection(); });
    connectAction->setObjectName(QStringLiteral("NewConnection"));
    connectAction->setStatusTip(tr("Open a server window"));
    m_profileMenu.setTitle(tr("&Profiles"));
    m_profileMenu.setObjectName(QStringLiteral("ProfileMenu"));
    file->addMenu(&m_profileMenu);
    file->addSeparator();
    QAction* print = file->addAction(tr("&Print the active window..."), this,
                                     [this] { m_form->PrintActiveWindow(); });
    print->setObjectName(QStringLiteral("PrintWindow"));
    // Print is enabled anew each time the File menu opens, and only while a window is active.
    connect(file, &QMenu::aboutToShow, this,
            [this, print] { print->setEnabled(m_form->ActiveWindow() != nullptr); });
    file->addSeparator();
    // Exit goes through close(), so it passes the same closeEvent checks as closing the window.
    file->addAction(tr("E&xit"), this, &QWidget::close)->setObjectName(QStringLiteral("Exit"));

    QMenu* viewMenu = menuBar()->addMenu(tr("&View"));
    viewMenu->setObjectName(QStringLiteral("ViewMenu"));
    for (QDockWidget* dock : m_docks)
        viewMenu->addAction(dock->toggleViewAction());
    viewMenu->addAction(m_toolBar.toggleViewAction());
    m_languageMenu.setTitle(tr("&Language"));
    m_languageMenu.setObjectName(QStringLiteral("LanguageMenu"));
    viewMenu->addMenu(&m_languageMenu);

    QMenu* windowMenu = menuBar()->addMenu(tr("&Window"));
    windowMenu->setObjectName(QStringLiteral("WindowMenu"));
    windowMenu->addAction(tr("&Cascade"), &m_mdi, &QMdiArea::cascadeSubWindows);
    windowMenu->addAction(tr("&Tile"), &m_mdi, &QMdiArea::tileSubWindows);
    windowMenu->addAction(tr("&Next"), &m_mdi, &QMdiArea::activateNextSubWindow);
    windowMenu->addAction(tr("&Previous"), &m_mdi, &QMdiArea::activatePreviousSubWindow);

    m_textMenu.setTitle(tr("&Help"));
    m_textMenu.setObjectName(QStringLiteral("HelpMenu"));
    menuBar()->addMenu(&m_textMenu);

    m_toolBar.setObjectName(QStringLiteral("ToolBar"));
    m_toolBar.setWindowTitle(tr("Tool bar"));
    m_toolBar.addAction(connectAction);
    addToolBar(Qt::TopToolBarArea, &m_toolBar);
}

void MainWindow::buildStatusBar() {
    statusBar()->setObjectName(QStringLiteral("Status"));
    m_status.setObjectName(QStringLiteral("StatusText"));
    m_progress.setObjectName(QStringLiteral("ChanProg"));
    m_progress.setMaximumWidth(150);
    m_progress.setTextVisible(false);
    m_progress.hide();
    statusBar()->addWidget(&m_status, 1);
    statusBar()->addPermanentWidget(&m_progress);
}

void MainWindow::buildTray() {
    m_trayMenu.setObjectName(QStringLiteral("TrayMenu"));
    const std::pair<const char*, TrayMenuItem> items[] = {
        {"Hide", TrayMenuItem::Hide},
        {"Show", TrayMenuItem::Show},
        {"Disable Icon", TrayMenuItem::DisableIcon},
        {"Set \"away\"", TrayMenuItem::SetAway},
        {"Exit", TrayMenuItem::Exit}};
    for (const auto& [text, item] : items) {
        // The binding is copied because a C++17 lambda cannot capture a structured binding.
        const TrayMenuItem chosen = item;
        m_trayMenu.addAction(tr(text), this, [this, chosen] { m_form->TrayMenu(chosen); });
    }
    m_tray.setContextMenu(&m_trayMenu);
    connect(&m_tray, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // Single and double clicks on the icon go to the form; other activation reasons
                // are ignored here, and the context menu is Qt's own.
                if (reason == QSystemTrayIcon::Trigger)
                    m_form->TrayClicked();
                else if (reason == QSystemTrayIcon::DoubleClick)
                    m_form->TrayDoubleClicked();
            });
}

// Each new window is translated and hooked to the MDI area: its sub-window's activation and
// minimising reach the window logic, and a server window asks the main window to close.
void MainWindow::hookWindows() {
    connect(&m_mdi, &QMdiArea::subWindowActivated, this, &MainWindow::subWindowActivated);
    m_windows.OnServerWindow = [this](ServerWindow& window) {
        TServerForm& session = window.form();
        // Closing a server window is handed to the main form, and the request itself answers
        // false.
        window.OnCloseRequest = [this, &session] {
            m_form->CloseServerWindow(session);
            return false;
        };
        auto* sub = qobject_cast<QMdiSubWindow*>(window.parentWidget());
        sub->setWindowIcon(iconOf(WindowImage::Server));
        connect(sub, &QMdiSubWindow::windowStateChanged, this,
                [&session](Qt::WindowStates before, Qt::WindowStates now) {
                    // Only the change into the minimised state counts; staying minimised or being
                    // restored does nothing.
                    if (!(before & Qt::WindowMinimized) && (now & Qt::WindowMinimized))
                        session.Minimize();
                });
        if (m_language)
            translateWindow(window, "ServerForm", *m_language);
    };
    m_windows.OnChildWindow = [this](ChildWindow& window) {
        auto* sub = qobject_cast<QMdiSubWindow*>(window.parentWidget());
        sub->setWindowIcon(iconOf(WindowList::ImageOf(window.form().Kind())));
        // The child window is the connection's context, so the connection is dropped along with
        // that window.
        connect(sub, &QMdiSubWindow::windowStateChanged, &window,
                [&window](Qt::WindowStates before, Qt::WindowStates now) {
                    if (!(before & Qt::WindowMinimized) && (now & Qt::WindowMinimized) &&
                        !window.showing())
                        window.form().Minimize();
                });
        if (m_language)
            translateWindow(window, "ChildForm", *m_language);
    };
}

void MainWindow::subWindowActivated(QMdiSubWindow* sub) {
    // A repeated activation of the same sub-window is ignored, so a form is not activated twice in
    // a row.
    if (sub == m_activeSub)
        return;
    // Only a child form is told it lost activation, and the new form is looked up only after
    // m_activeSub moves.
    if (auto* previous = dynamic_cast<TChildForm*>(m_windows.formOf(m_activeSub)))
        previous->Deactivate();
    m_activeSub = sub;
    TKelrinForm* form = m_windows.formOf(sub);
    if (auto* server = dynamic_cast<TServerForm*>(form))
        server->Activate();
    else if (auto* child = dynamic_cast<TChildForm*>(form))
        child->Activate();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A form that has already closed skips CanClose; otherwise CanClose may refuse, and the event
    // is ignored.
    if (!m_form->Closed() && !m_form->CanClose()) {
        event->ignore();
        return;
    }
    m_form->Close();
    // The links window, the switcher and the tray icon are hidden along with the main window.
    m_links.hide();
    m_switcher.hide();
    m_tray.hide();
    event->accept();
}

void MainWindow::changeEvent(QEvent* event) {
    // The base class runs first. m_form is null while construction is still under way, so
    // minimising is not reported then.
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized() && m_form)
        m_form->Minimized();
}

bool MainWindow::ownsKeyEvent(QObject* watched) const {
    const auto* widget = qobject_cast<const QWidget*>(watched);
    // Widgets of other top-level windows, such as the links tool window, have a different window()
    // and are left alone.
    return widget && widget->window() == this;
}

// Ctrl+Tab is the switcher's before the MDI area sees it; releasing Ctrl picks the window.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // The resize is not consumed; it falls through to the normal handling below.
    if (watched == &m_mdi && event->type() == QEvent::Resize)
        updateBackground();
    if (!m_form || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
        return QMainWindow::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // The modifiers must be Ctrl alone, so Ctrl+Shift+Tab is not taken. The press is consumed, so
    // the MDI area never sees it.
    if (event->type() == QEvent::KeyPress && key->key() == Qt::Key_Tab &&
        key->modifiers() == Qt::ControlModifier && ownsKeyEvent(watched)) {
        m_form->SwitcherKey();
        return true;
    }
    // Releasing Ctrl picks a window only while the switcher is open, and the release is still
    // passed on.
    if (event->type() == QEvent::KeyRelease && key->key() == Qt::Key_Control &&
        m_form->Switcher().Open())
        m_form->SwitcherReleased();
    return QMainWindow::eventFilter(watched, event);
}

} // namespace kelrin

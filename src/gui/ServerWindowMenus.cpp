// The server window's tool bar, its window menu and its input line's menu.
#include "base/NestedLoop.h"
#include "display/CustomConsole.h"
#include "gui/ByteText.h"
#include "gui/ServerWindow.h"
#include "gui/WindowMenus.h"

namespace kelrin {

namespace {

// Runs a hook the owner may have left unset. An empty std::function is skipped, so buttons bound
// to unset hooks do nothing instead of throwing bad_function_call.
void call(const std::function<void()>& hook) {
    if (hook)
        hook();
}

} // namespace

// The button is parented to the tool bar, so it is deleted with the tool bar. The name becomes the
// object name that button() looks up.
QToolButton* ServerWindow::addButton(const char* name, const char* text, const char* hint) {
    auto* button = new QToolButton(&m_toolBar);
    button->setObjectName(QString::fromUtf8(name));
    button->setText(QString::fromUtf8(text));
    button->setToolTip(QString::fromUtf8(hint));
    m_toolBar.addWidget(button);
    return button;
}

// Finds a button by the object name addButton gave it, e.g. "Connect". findChild returns null for
// an unknown name, so the caller must pass a name that addButton used.
QToolButton& ServerWindow::button(const QString& objectName) const {
    return *m_toolBar.findChild<QToolButton*>(objectName);
}

// The lambdas read m_form when they fire, not when they are built, so the form must exist by the
// time a button is clicked.
void ServerWindow::buildToolBar() {
    QToolButton* connect = addButton("Connect", "Connect", "Connect to a server");
    connect->setMenu(&m_connectMenu);
    // With MenuButtonPopup, clicking the face of the button connects and its arrow opens the
    // recent-server menu. Server uses InstantPopup, so any click on it opens its menu.
    connect->setPopupMode(QToolButton::MenuButtonPopup);
    QObject::connect(connect, &QToolButton::clicked, this, [this] { m_form->ConnectClick(); });
    QToolButton* disconnect = addButton("Disconnect", "Disconnect", "Disconnect");
    QObject::connect(disconnect, &QToolButton::clicked, this,
                     [this] { m_form->DisconnectClick(); });
    QToolButton* server = addButton("Server", "Server", "Server info...");
    server->setMenu(&m_serverMenu);
    server->setPopupMode(QToolButton::InstantPopup);
    // Each item captures its index i, so ServerMenuClick receives the item's position in
    // kServerMenu. Reordering that table changes which index each caption sends.
    for (std::size_t i = 0; i < TServerForm::kServerMenu.size(); ++i)
        addMenuItem(m_serverMenu, fromBytes(std::string(TServerForm::kServerMenu[i].Caption)),
                    [this, i] { m_form->ServerMenuClick(i); });
    QToolButton* userMode = addButton("Usermode", "Usermode", "Set user mode");
    QObject::connect(userMode, &QToolButton::clicked, this, [this] { call(OnUserMode); });
    QToolButton* list = addButton("List", "List channels", "List channels");
    QObject::connect(list, &QToolButton::clicked, this, [this] { call(OnListChannels); });
    QToolButton* favorites = addButton("Favorites", "Favorites", "Favorite channels");
    favorites->setMenu(&m_favoritesMenu);
    favorites->setPopupMode(QToolButton::MenuButtonPopup);
    QObject::connect(favorites, &QToolButton::clicked, this, [this] { call(OnOpenFavorites); });
    m_recentChannelsMenu.setTitle(QStringLiteral("Recent channels"));
    // The connect and favorites menus are filled with their fixed items before any lists are
    // known. Empty lists leave only "Server list..." and the favorites header.
    setRecentServers({});
    setFavorites({});
}

// "Server list..." is there only while disconnected.
void ServerWindow::setRecentServers(const std::vector<std::string>& hosts) {
    m_connectMenu.clear();
    for (const std::string& host : hosts)
        addMenuItem(m_connectMenu, fromBytes(host),
                    [this, host] { m_form->RecentServerClick(host); });
    // The separator is added only when there are hosts above it, so an empty list leaves no stray
    // line over "Server list...".
    if (!hosts.empty())
        m_connectMenu.addSeparator();
    QAction* serverList = addMenuItem(m_connectMenu, QStringLiteral("Server list..."),
                                      [this] { m_form->ServerListClick(); });
    // The enabled state is read from the socket each time the menu opens. Any session state other
    // than ssDisconnected greys the item out.
    QObject::connect(&m_connectMenu, &QMenu::aboutToShow, serverList, [this, serverList] {
        serverList->setEnabled(m_form->FSock().State() == TSessionState::ssDisconnected);
    });
}

void ServerWindow::setFavorites(const std::vector<std::string>& channels) {
    m_favorites = channels;
    m_favoritesMenu.clear();
    addMenuItem(m_favoritesMenu, QStringLiteral("Open favorites"),
                [this] { call(OnOpenFavorites); });
    // The recent-channels submenu is a member that keeps its own items, which setRecentChannels
    // fills. Here it is only attached again after the clear.
    m_favoritesMenu.addMenu(&m_recentChannelsMenu);
    m_favoritesMenu.addSeparator();
    for (const std::string& channel : channels)
        addMenuItem(m_favoritesMenu, fromBytes(channel),
                    [this, channel] { m_form->FavoriteClick(channel); });
}

// Recent channels open through the same FavoriteClick handler as favorites.
void ServerWindow::setRecentChannels(const std::vector<std::string>& channels) {
    m_recentChannelsMenu.clear();
    for (const std::string& channel : channels)
        addMenuItem(m_recentChannelsMenu, fromBytes(channel),
                    [this, channel] { m_form->FavoriteClick(channel); });
}

// The lambdas hold a reference to the form that m_form points at now.
void ServerWindow::buildWindowMenu() {
    TServerForm& form = *m_form;
    QMenu* logging = m_windowMenu.addMenu(QStringLiteral("Logging"));
    addMenuItem(*logging, QStringLiteral("Start logging"), [&form] { form.StartLogging(); });
    addMenuItem(*logging, QStringLiteral("Stop logging"), [&form] { form.StopLogging(); });
    addMenuItem(*logging, QStringLiteral("Save buffer..."), [&form] { form.SaveBuffer(); });
    QMenu* background = m_windowMenu.addMenu(QStringLiteral("Background"));
    addMenuItem(*background, QStringLiteral("Select image..."),
                [&form] { form.SelectBackgroundImage(); });
    addMenuItem(*background, QStringLiteral("Use wallpaper"), [&form] { form.UseWallpaper(); });
    // The check marks on Tile, Stretch, None and Stay on top are set by updateMenus when the menu
    // opens, from the real state, not by these handlers.
    addCheckMenuItem(*background, QStringLiteral("Tile"), [&form] { form.TileBackground(); });
    addCheckMenuItem(*background, QStringLiteral("Stretch"), [&form] { form.StretchBackground(); });
    addCheckMenuItem(*background, QStringLiteral("None"), [&form] { form.RemoveBackground(); });
    addCheckMenuItem(m_windowMenu, QStringLiteral("Toggle \"Stay on top\""),
                     [&form] { form.ToggleStayOnTop(); });
    connect(&m_windowMenu, &QMenu::aboutToShow, this, &ServerWindow::updateMenus);
}

void ServerWindow::buildInputMenu() {
    TInputMemo& input = m_input;
    TServerForm& form = *m_form;
    addEditItems(m_inputMenu, input);
    m_inputMenu.addSeparator();
    addMenuItem(m_inputMenu, QStringLiteral("Color Picker..."), [&form] { form.ColorPicker(); });
    // CustomContextMenu makes the widget emit customContextMenuRequested instead of showing its
    // own menu, so m_inputMenu replaces TInputMemo's standard menu.
    m_input.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&m_input, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // exec runs its own event loop until the menu closes. The NestedLoop guard lives exactly
        // that long.
        const NestedLoop nested;
        m_inputMenu.exec(m_input.mapToGlobal(at));
    });
}

void ServerWindow::menusChanged() {
    updateMenus();
}

// Checks and enabled states follow the window's state each time the menu opens.
void ServerWindow::updateMenus() {
    // The logging flag, the console's background style and stay-on-top are read fresh on each
    // call, so the checks match the window when the menu opens.
    updateWindowMenuStates(m_windowMenu, m_form->Log().Logging(),
                           m_scroller.console().BackgroundStyle(), m_form->StayOnTop());
}

} // namespace kelrin

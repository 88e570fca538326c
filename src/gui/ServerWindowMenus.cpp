// The server window's tool bar, its window menu and its input line's menu.
#include "display/CustomConsole.h"
#include "gui/ByteText.h"
#include "gui/ServerWindow.h"

namespace kelrin {

namespace {

QAction* addItem(QMenu& menu, const QString& text, const std::function<void()>& run) {
    QAction* action = menu.addAction(text);
    QObject::connect(action, &QAction::triggered, &menu, [run] { run(); });
    return action;
}

QAction* addCheckItem(QMenu& menu, const char* text, const std::function<void()>& run) {
    QAction* action = addItem(menu, QString::fromUtf8(text), run);
    action->setCheckable(true);
    return action;
}

void call(const std::function<void()>& hook) {
    if (hook)
        hook();
}

} // namespace

QToolButton* ServerWindow::addButton(const char* name, const char* text, const char* hint) {
    auto* button = new QToolButton(&m_toolBar);
    button->setObjectName(QString::fromUtf8(name));
    button->setText(QString::fromUtf8(text));
    button->setToolTip(QString::fromUtf8(hint));
    m_toolBar.addWidget(button);
    return button;
}

QToolButton& ServerWindow::button(const QString& objectName) const {
    return *m_toolBar.findChild<QToolButton*>(objectName);
}

void ServerWindow::buildToolBar() {
    QToolButton* connect = addButton("Connect", "Connect", "Connect to a server");
    connect->setMenu(&m_connectMenu);
    connect->setPopupMode(QToolButton::MenuButtonPopup);
    QObject::connect(connect, &QToolButton::clicked, this, [this] { m_form->ConnectClick(); });
    QToolButton* disconnect = addButton("Disconnect", "Disconnect", "Disconnect");
    QObject::connect(disconnect, &QToolButton::clicked, this,
                     [this] { m_form->DisconnectClick(); });
    QToolButton* server = addButton("Server", "Server", "Server info...");
    server->setMenu(&m_serverMenu);
    server->setPopupMode(QToolButton::InstantPopup);
    for (std::size_t i = 0; i < TServerForm::kServerMenu.size(); ++i)
        addItem(m_serverMenu, fromBytes(std::string(TServerForm::kServerMenu[i].Caption)),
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
    setRecentServers({});
    setFavorites({});
}

// "Server list..." is there only while disconnected.
void ServerWindow::setRecentServers(const std::vector<std::string>& hosts) {
    m_connectMenu.clear();
    for (const std::string& host : hosts)
        addItem(m_connectMenu, fromBytes(host), [this, host] { m_form->RecentServerClick(host); });
    if (!hosts.empty())
        m_connectMenu.addSeparator();
    QAction* serverList = addItem(m_connectMenu, QStringLiteral("Server list..."),
                                  [this] { m_form->ServerListClick(); });
    QObject::connect(&m_connectMenu, &QMenu::aboutToShow, serverList, [this, serverList] {
        serverList->setEnabled(m_form->FSock().State() == TSessionState::ssDisconnected);
    });
}

void ServerWindow::setFavorites(const std::vector<std::string>& channels) {
    m_favorites = channels;
    m_favoritesMenu.clear();
    addItem(m_favoritesMenu, QStringLiteral("Open favorites"), [this] { call(OnOpenFavorites); });
    m_favoritesMenu.addMenu(&m_recentChannelsMenu);
    m_favoritesMenu.addSeparator();
    for (const std::string& channel : channels)
        addItem(m_favoritesMenu, fromBytes(channel),
                [this, channel] { m_form->FavoriteClick(channel); });
}

void ServerWindow::setRecentChannels(const std::vector<std::string>& channels) {
    m_recentChannelsMenu.clear();
    for (const std::string& channel : channels)
        addItem(m_recentChannelsMenu, fromBytes(channel),
                [this, channel] { m_form->FavoriteClick(channel); });
}

void ServerWindow::buildWindowMenu() {
    TServerForm& form = *m_form;
    QMenu* logging = m_windowMenu.addMenu(QStringLiteral("Logging"));
    addItem(*logging, QStringLiteral("Start logging"), [&form] { form.StartLogging(); });
    addItem(*logging, QStringLiteral("Stop logging"), [&form] { form.StopLogging(); });
    addItem(*logging, QStringLiteral("Save buffer..."), [&form] { form.SaveBuffer(); });
    QMenu* background = m_windowMenu.addMenu(QStringLiteral("Background"));
    addItem(*background, QStringLiteral("Select image..."),
            [&form] { form.SelectBackgroundImage(); });
    addItem(*background, QStringLiteral("Use wallpaper"), [&form] { form.UseWallpaper(); });
    addCheckItem(*background, "Tile", [&form] { form.TileBackground(); });
    addCheckItem(*background, "Stretch", [&form] { form.StretchBackground(); });
    addCheckItem(*background, "None", [&form] { form.RemoveBackground(); });
    addCheckItem(m_windowMenu, "Toggle \"Stay on top\"", [&form] { form.ToggleStayOnTop(); });
    connect(&m_windowMenu, &QMenu::aboutToShow, this, &ServerWindow::updateMenus);
}

void ServerWindow::buildInputMenu() {
    TInputMemo& input = m_input;
    TServerForm& form = *m_form;
    addItem(m_inputMenu, QStringLiteral("Undo"), [&input] { input.undo(); });
    m_inputMenu.addSeparator();
    addItem(m_inputMenu, QStringLiteral("Cut"), [&input] { input.cut(); });
    addItem(m_inputMenu, QStringLiteral("Copy"), [&input] { input.copy(); });
    addItem(m_inputMenu, QStringLiteral("Paste"), [&input] { input.paste(); });
    addItem(m_inputMenu, QStringLiteral("Delete"),
            [&input] { input.textCursor().removeSelectedText(); });
    m_inputMenu.addSeparator();
    addItem(m_inputMenu, QStringLiteral("Select All"), [&input] { input.selectAll(); });
    m_inputMenu.addSeparator();
    addItem(m_inputMenu, QStringLiteral("Color Picker..."), [&form] { form.ColorPicker(); });
    m_input.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&m_input, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_inputMenu.exec(m_input.mapToGlobal(at)); });
}

void ServerWindow::menusChanged() {
    updateMenus();
}

// Checks and enabled states follow the window's state each time the menu opens.
void ServerWindow::updateMenus() {
    const TBackgroundStyle style = m_scroller.console().BackgroundStyle();
    const bool logging = m_form->Log().Logging();
    const auto setState = [](QMenu& menu, const QString& text, bool checked, bool enabled) {
        for (QAction* action : menu.actions()) {
            if (action->text() == text) {
                action->setChecked(checked);
                action->setEnabled(enabled);
            }
        }
    };
    setState(m_windowMenu, QStringLiteral("Toggle \"Stay on top\""), m_form->StayOnTop(), true);
    for (QAction* sub : m_windowMenu.actions()) {
        if (QMenu* menu = sub->menu()) {
            setState(*menu, QStringLiteral("Start logging"), false, !logging);
            setState(*menu, QStringLiteral("Stop logging"), false, logging);
            setState(*menu, QStringLiteral("Tile"), style == TBackgroundStyle::bsTiled, true);
            setState(*menu, QStringLiteral("Stretch"), style == TBackgroundStyle::bsStretched,
                     true);
            setState(*menu, QStringLiteral("None"), style == TBackgroundStyle::bsNoBitmap, true);
        }
    }
}

} // namespace kelrin

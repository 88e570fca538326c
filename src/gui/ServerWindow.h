#pragma once

#include "gui/PaletteSystemColors.h"
#include "gui/TInputMemo.h"
#include "gui/TTextScroller.h"
#include "gui/WidgetGeometry.h"
#include "session/ServerWindowView.h"
#include "session/TServerForm.h"

#include <QMenu>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

#include <functional>
#include <memory>

namespace kelrin {

// A server window: the tool bar (Connect with the recent servers, Disconnect, Server,
// Usermode, List channels, Favorites), the console, the channel list's pane beside it and the
// input line below, with the window menu and the input menu. Every decision is TServerForm's.
class ServerWindow : public QWidget, private ServerWindowView {
    Q_OBJECT

public:
    ServerWindow(const SessionServices& services, const TServerFormParams& params,
                 QWidget* parent = nullptr);
    ~ServerWindow() override;

    TServerForm& form() { return *m_form; }
    TTextScroller& scroller() { return m_scroller; }
    TInputMemo& input() { return m_input; }
    QToolBar& toolBar() { return m_toolBar; }
    QToolButton& button(const QString& objectName) const;
    // The pane the channel list fills; empty and hidden until a listing arrives.
    QWidget& channelListPane() { return m_channelList; }
    // Logging, Background and stay on top: the window menu the main window shows.
    QMenu& windowMenu() { return m_windowMenu; }
    QMenu& serverMenu() { return m_serverMenu; }
    QMenu& connectMenu() { return m_connectMenu; }
    QMenu& favoritesMenu() { return m_favoritesMenu; }
    QMenu& recentChannelsMenu() { return m_recentChannelsMenu; }
    QMenu& inputMenu() { return m_inputMenu; }

    // The dialogs and windows the tool bar opens belong to other windows: the user mode
    // dialog, the channel list, the favourites window and the recent channels.
    std::function<void()> OnUserMode;
    std::function<void()> OnListChannels;
    std::function<void()> OnOpenFavorites;
    // Closing asks the owner, which frees the window itself; without one it just closes.
    std::function<bool()> OnCloseRequest;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildLayout();
    void buildToolBar();
    void buildWindowMenu();
    void buildInputMenu();
    void updateMenus();
    QToolButton* addButton(const char* name, const char* text, const char* hint);

    void setCaption(const std::string& caption) override;
    void setButtons(const ServerButtons& buttons) override;
    void setRecentServers(const std::vector<std::string>& hosts) override;
    void setFavorites(const std::vector<std::string>& channels) override;
    void setRecentChannels(const std::vector<std::string>& channels) override;
    void setInputFont(const TFontSpec& font) override;
    void setColors(const ServerColors& colors) override;
    void setInputHeight(int pixels) override;
    void setPopupFiles(const std::filesystem::path&, const std::filesystem::path&) override {}
    bool setBackgroundPicture(const std::filesystem::path& file) override;
    void clearBackgroundPicture() override;
    void menusChanged() override;
    void setStayOnTop(bool on) override;
    void setBusyCursor(bool busy) override;
    void showWindow() override;
    void hideWindow() override;
    void bringToFront() override;
    WindowGeometry& windowGeometry() override { return m_geometry; }

    QToolBar m_toolBar;
    QSplitter m_splitter;
    TTextScroller m_scroller;
    QWidget m_channelList;
    TInputMemo m_input;
    QMenu m_connectMenu;
    QMenu m_serverMenu;
    QMenu m_favoritesMenu;
    QMenu m_recentChannelsMenu;
    QMenu m_windowMenu;
    QMenu m_inputMenu;
    PaletteSystemColors m_systemColors;
    WidgetGeometry m_geometry;
    std::vector<std::string> m_favorites;
    // Made once the widgets it shows are in place.
    std::unique_ptr<TServerForm> m_form;
};

} // namespace kelrin

#pragma once

#include "gui/NickListWidget.h"
#include "gui/NickPanel.h"
#include "gui/OpsPanelWidget.h"
#include "gui/PaletteSystemColors.h"
#include "gui/TInputMemo.h"
#include "gui/TTextScroller.h"
#include "gui/WidgetGeometry.h"
#include "ui/ChildWindowView.h"
#include "ui/TChildForm.h"

#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace kelrin {

class Reactor;

// A channel, query, DCC chat, message or output window: the tool bar with the Channel menu
// button and the window label, the console, the nick panel beside it and the input line
// below. Every decision is TChildForm's. Closing hides the window; its owner frees it.
class ChildWindow : public QWidget, private ChildWindowView {
    Q_OBJECT

public:
    // Fills a menu from a popup file; run takes the command of the item the user picks.
    using PopupBuilder =
        std::function<void(QMenu& menu, const std::filesystem::path& file,
                           const std::function<void(const std::string& command)>& run)>;

    ChildWindow(Reactor& reactor, ChildWindowHost& server, const ChildWindowServices& services,
                const std::string& name, TWindowKind kind, QWidget* parent = nullptr);
    ~ChildWindow() override;

    TChildForm& form() { return *m_form; }
    TTextScroller& scroller() { return m_scroller; }
    TInputMemo& input() { return m_input; }
    NickPanel& nickPanel() { return m_nickPanel; }
    NickListWidget& nickList() { return *m_nickList; }
    OpsPanelWidget& opsPanel() { return *m_opsPanel; }
    QSplitter& splitter() { return m_splitter; }
    QToolBar& toolBar() { return m_toolBar; }
    QToolButton& channelButton() { return m_channelButton; }
    QLabel& windowLabel() { return m_label; }
    // The Channel menu, which the main window may also show in its menu bar.
    QMenu& channelMenu() { return m_channelMenu; }
    QMenu& inputMenu() { return m_inputMenu; }

    // The window is being shown in a state of its own choosing, not changed by the user.
    bool showing() const { return m_showing; }

    // Until one is set, the console and nick list have no popup menus.
    void setPopupBuilder(PopupBuilder builder) { m_popupBuilder = std::move(builder); }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildLayout();
    void buildChannelMenu();
    void buildInputMenu();
    void updateMenus();
    void execPopup(TChildPopup menu, const QPoint& global);

    void setCaption(const std::string& caption) override;
    void setLabel(const std::string& label) override;
    void setMemberCount(const std::string& text) override;
    void applyLayout(const ChildLayout& layout) override;
    void setFonts(const TFontSpec& nickList, const TFontSpec& input) override;
    void setColors(const ChildColors& colors) override;
    bool setBackgroundPicture(const std::filesystem::path& file) override;
    void clearBackgroundPicture() override;
    void menusChanged() override;
    void setStayOnTop(bool on) override;
    void showWindow(TShowMode mode) override;
    void hideWindow() override;
    void bringToFront() override;
    void shake() override;
    void closeWindow() override;
    void popupMenu(TChildPopup menu, int x, int y) override;
    WindowGeometry& windowGeometry() override { return m_geometry; }

    QToolBar m_toolBar;
    QToolButton m_channelButton;
    QLabel m_label;
    QSplitter m_splitter;
    TTextScroller m_scroller;
    NickPanel m_nickPanel;
    NickListWidget* m_nickList; // in the nick panel's areas
    OpsPanelWidget* m_opsPanel;
    TInputMemo m_input;
    QMenu m_channelMenu;
    QMenu m_inputMenu;
    PaletteSystemColors m_systemColors;
    PopupBuilder m_popupBuilder;
    WidgetGeometry m_geometry;
    QAction* m_channelButtonAction = nullptr;
    QAction* m_channelSeparator = nullptr;
    bool m_showing = false;
    // Made once the widgets it shows are in place.
    std::unique_ptr<TChildForm> m_form;
};

} // namespace kelrin

// The window tree, the notify tree, the tab bar and the switcher: pictures of the main
// window logic's lists, and clicks on them passed back.
#include "gui/ByteText.h"
#include "gui/ChildWindow.h"
#include "gui/MainWindow.h"
#include "gui/ServerWindow.h"
#include "gui/WindowImages.h"

#include <QApplication>
#include <QCursor>
#include <QMdiSubWindow>
#include <QStyle>

namespace kelrin {

namespace {

// Data slot of column 0 that holds a window's TKelrinForm pointer, stored as a quintptr.
constexpr int kWindowRole = Qt::UserRole;

// Reads back the pointer that addNodes or the caller stored. A null item gives null, and an item
// with no stored value reads as 0, which also gives null.
TKelrinForm* windowOf(const QTreeWidgetItem* item) {
    return item ? reinterpret_cast<TKelrinForm*>(item->data(0, kWindowRole).value<quintptr>())
                : nullptr;
}

// Builds depth first: each node's item goes under parent, or at top level when parent is null, and
// its children go under it in order.
void addNodes(QTreeWidget& tree, QTreeWidgetItem* parent,
              const std::vector<WindowTreeNode>& nodes) {
    for (const WindowTreeNode& node : nodes) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(&tree);
        item->setText(0, fromBytes(node.Text));
        item->setIcon(0, iconOf(node.Image));
        item->setData(0, kWindowRole, QVariant::fromValue(reinterpret_cast<quintptr>(node.Window)));
        addNodes(tree, item, node.Children);
    }
}

// The tree is cleared, so every refresh replaces all items, and then it is fully expanded so every
// level shows.
void showNodes(QTreeWidget& tree, const std::vector<WindowTreeNode>& roots) {
    tree.clear();
    addNodes(tree, nullptr, roots);
    tree.expandAll();
}

// Preorder depth-first search that returns the first item whose stored pointer equals window. A
// null window matches any item that stores no window.
QTreeWidgetItem* findItem(QTreeWidgetItem* item, const TKelrinForm* window) {
    if (windowOf(item) == window)
        return item;
    for (int i = 0; i < item->childCount(); ++i) {
        if (QTreeWidgetItem* found = findItem(item->child(i), window))
            return found;
    }
    return nullptr;
}

} // namespace

void MainWindow::showWindowTree(const std::vector<WindowTreeNode>& roots) {
    // Clearing and refilling can change the current item; with the flag up, treePressed ignores
    // any press reported meanwhile.
    m_updating = true;
    showNodes(m_windowList, roots);
    m_updating = false;
}

void MainWindow::showNotifyTree(const std::vector<WindowTreeNode>& roots) {
    showNodes(m_notifyList, roots);
}

// Tabs are changed in place while the windows stay the same, so a blink does not rebuild.
void MainWindow::showTabs(const std::vector<WindowTab>& tabs) {
    // Surplus tabs are removed from the end first, then missing ones are appended. For example, 5
    // tabs and 3 new entries remove tabs 4 and 3; 2 tabs and 4 entries add tabs 2 and 3. Text,
    // icon and window pointer are then written for every index.
    m_updating = true;
    while (m_tabs.count() > static_cast<int>(tabs.size()))
        m_tabs.removeTab(m_tabs.count() - 1);
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const int index = static_cast<int>(i);
        if (index >= m_tabs.count())
            m_tabs.addTab(QString());
        m_tabs.setTabText(index, fromBytes(tabs[i].Text));
        m_tabs.setTabIcon(index, iconOf(tabs[i].Image));
        m_tabs.setTabData(index, QVariant::fromValue(reinterpret_cast<quintptr>(tabs[i].Window)));
    }
    m_updating = false;
}

// Searches the top-level items in order until one holds window. Because findItem can match items
// with no window, a null window clears the selection instead of selecting such an item.
void MainWindow::selectWindow(TKelrinForm* window) {
    m_updating = true;
    QTreeWidgetItem* found = nullptr;
    for (int i = 0; !found && i < m_windowList.topLevelItemCount(); ++i)
        found = findItem(m_windowList.topLevelItem(i), window);
    if (found && window)
        m_windowList.setCurrentItem(found);
    else
        m_windowList.clearSelection();
    // A tab whose stored pointer matches becomes current; when none matches, the current tab stays
    // as it was.
    for (int i = 0; i < m_tabs.count(); ++i) {
        if (window && m_tabs.tabData(i).value<quintptr>() == reinterpret_cast<quintptr>(window))
            m_tabs.setCurrentIndex(i);
    }
    m_updating = false;
}

// Presses on items without a window, or during a rebuild, do nothing. The mouse buttons are read
// at press time, and the form is told of the click before any right-click menu opens at the
// cursor.
void MainWindow::treePressed(QTreeWidgetItem* item) {
    TKelrinForm* window = windowOf(item);
    if (m_updating || !window)
        return;
    const bool right = QApplication::mouseButtons() & Qt::RightButton;
    m_form->WindowNodeClicked(*window);
    if (right)
        windowMenuAt(*window, QCursor::pos());
}

// The sub-window's system menu with the window's own items.
void MainWindow::windowMenuAt(TKelrinForm& form, const QPoint& at) {
    // A form without a sub-window gets no menu.
    QMdiSubWindow* sub = m_windows.subWindowOf(form);
    if (!sub)
        return;
    // A local menu shown modally by exec. addActions adds the same QAction objects, so they stay
    // owned by the system and window menus.
    QMenu menu;
    if (QMenu* system = sub->systemMenu())
        menu.addActions(system->actions());
    QMenu* own = nullptr;
    if (auto* server = qobject_cast<ServerWindow*>(sub->widget()))
        own = &server->windowMenu();
    else if (auto* child = qobject_cast<ChildWindow*>(sub->widget()))
        own = &child->channelMenu();
    // The separator and window items appear only when the window has its own non-empty menu.
    if (own && !own->isEmpty()) {
        menu.addSeparator();
        menu.addActions(own->actions());
    }
    menu.exec(at);
}

void MainWindow::showSwitcher(const WindowSwitcher& switcher) {
    const QMdiSubWindow* active = m_mdi.activeSubWindow();
    // With no active sub-window, half the viewport is used: an 800x600 viewport gives 400x300 for
    // sizing the dialog and thumbnails.
    const QSize activeSize = active ? active->size() : m_mdi.viewport()->size() / 2;
    const int caption = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const SwitcherSize dialog =
        WindowSwitcher::DialogSize(activeSize.width(), activeSize.height(), caption);
    const SwitcherSize thumbnail =
        WindowSwitcher::ThumbnailSize(activeSize.width(), activeSize.height());
    std::vector<WindowSwitcherDialog::Thumbnail> thumbnails;
    for (const WindowSwitcher::Item& item : switcher.Items()) {
        // A window with no sub-window keeps a null pixmap but is still listed with its caption.
        // Grabs are scaled to the thumbnail size regardless of their aspect ratio.
        QPixmap picture;
        if (QMdiSubWindow* sub = m_windows.subWindowOf(*item.Window))
            picture = sub->grab().scaled(thumbnail.Width, thumbnail.Height, Qt::IgnoreAspectRatio,
                                         Qt::SmoothTransformation);
        thumbnails.push_back({picture, fromBytes(item.Caption)});
    }
    m_switcher.showThumbnails(thumbnails, switcher.Selected(), QSize(dialog.Width, dialog.Height));
}

void MainWindow::hideSwitcher() {
    m_switcher.hide();
}

} // namespace kelrin

/*
 * Shows the network's server tree in a tool window and passes clicks, menu choices and closing to
 * the main form's link logic. That logic fills the tree and the details through the
 * LinksWindowView methods. With no form set, clicks and the menu do nothing and closing only hides
 * the window.
 */
#include "gui/LinksWindowWidget.h"

#include "gui/ByteText.h"
#include "shell/TMainForm.h"

#include <QCloseEvent>
#include <QMenu>
#include <QVBoxLayout>

namespace kelrin {

namespace {

// Works depth first: each node's children are added under its item before its next sibling. A null
// parent makes top-level items of the tree.
void addNodes(QTreeWidgetItem* parent, QTreeWidget& tree, const std::vector<LinkNode>& nodes) {
    for (const LinkNode& node : nodes) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(&tree);
        item->setText(0, fromBytes(node.Name));
        addNodes(item, tree, node.Children);
    }
}

} // namespace

LinksWindowWidget::LinksWindowWidget(QWidget* parent)
    : QWidget(parent, Qt::Tool) {
    setObjectName(QStringLiteral("LinksForm"));
    setWindowTitle(fromBytes(LinksWindow::kCaption));
    m_tree.setObjectName(QStringLiteral("LinksTree"));
    m_tree.setHeaderHidden(true);
    m_tree.setContextMenuPolicy(Qt::CustomContextMenu);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(&m_tree, 1);
    layout->addWidget(&m_hops);
    layout->addWidget(&m_info);
    resize(360, 420);
    connect(&m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        if (m_form)
            m_form->Links().NodeClicked(toBytes(item->text(0)));
    });
    connect(&m_tree, &QWidget::customContextMenuRequested, this, &LinksWindowWidget::nodeMenu);
}

void LinksWindowWidget::showTree(const std::vector<LinkNode>& roots) {
    // A new tree also clears the hops and info of the node shown before.
    m_tree.clear();
    addNodes(nullptr, m_tree, roots);
    m_tree.expandAll();
    m_hops.clear();
    m_info.clear();
}

void LinksWindowWidget::showWindow() {
    show();
    raise();
}

void LinksWindowWidget::hideWindow() {
    hide();
}

void LinksWindowWidget::showDetails(const std::string& hops, const std::string& info) {
    m_hops.setText(fromBytes(hops));
    m_info.setText(fromBytes(info));
}

void LinksWindowWidget::closeEvent(QCloseEvent* event) {
    // The close is ignored, so the widget stays alive; the form's link logic decides what closing
    // does.
    event->ignore();
    if (m_form)
        m_form->Links().Close();
    else
        hide();
}

void LinksWindowWidget::nodeMenu(const QPoint& at) {
    // The requested point is in viewport coordinates, which is why it is mapped to global through
    // the viewport below.
    QTreeWidgetItem* item = m_tree.itemAt(at);
    if (!item || !m_form)
        return;
    const std::string name = toBytes(item->text(0));
    QMenu menu;
    // Each action captures the node's name by value and calls the matching main form method with
    // it.
    menu.addAction(tr("Server Version"), this, [this, name] { m_form->LinkServerVersion(name); });
    menu.addAction(tr("Server MOTD"), this, [this, name] { m_form->LinkServerMotd(name); });
    menu.addAction(tr("Connect to server"), this, [this, name] { m_form->LinkConnect(name); });
    menu.addAction(tr("Add to Server List"), this,
                   [this, name] { m_form->LinkAddToServerList(name); });
    // exec blocks until an action is chosen or the menu is dismissed; the chosen action's lambda
    // runs inside it.
    menu.exec(m_tree.viewport()->mapToGlobal(at));
}

} // namespace kelrin

#pragma once

#include "ui/LinksWindow.h"

#include <QLabel>
#include <QTreeWidget>
#include <QWidget>

namespace kelrin {

class TMainForm;

// "Network Links": the tree of the network's servers with the details of the node clicked
// and the node menu. Closing hides it.
class LinksWindowWidget : public QWidget, public LinksWindowView {
    Q_OBJECT

public:
    explicit LinksWindowWidget(QWidget* parent = nullptr);

    void setForm(TMainForm* form) { m_form = form; }
    QTreeWidget& tree() { return m_tree; }

    void showTree(const std::vector<LinkNode>& roots) override;
    void showWindow() override;
    void hideWindow() override;
    void showDetails(const std::string& hops, const std::string& info) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void nodeMenu(const QPoint& at);

    QTreeWidget m_tree;
    QLabel m_hops;
    QLabel m_info;
    TMainForm* m_form = nullptr;
};

} // namespace kelrin

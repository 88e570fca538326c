#pragma once

#include "ui/NickListView.h"

#include <QListView>

#include <functional>
#include <memory>

namespace kelrin {

class NickListDelegate;
class NickListModel;
class SystemColors;
class TChildForm;

// The nick list of a channel window: shows the window's members, owner-drawn or plain, and
// hands clicks, double clicks, selection, focus and scrolling to the window. Selection and
// top row live in the window's list; this view keeps Qt's in step with it both ways.
class NickListWidget : public QListView, private NickListView {
    Q_OBJECT

public:
    explicit NickListWidget(QWidget* parent = nullptr);
    ~NickListWidget() override;

    // Shows the window's members from now on; detach before the window goes.
    void attach(TChildForm& form, const SystemColors& systemColors);
    void detach();
    void setOwnerDrawn(bool on);
    bool ownerDrawn() const { return m_ownerDrawn; }
    // The row shown at the top.
    int topRow() const;

    // Right click: the nick popup at a point of the screen.
    std::function<void(const QPoint& global)> OnPopup;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void nickListChanging(const NickListChange& change) override;
    void nickListChanged(const NickListChange& change) override;
    void nickSelectionChanged() override;
    void nickTopRowChanged() override;

    void selectionFromView(const QItemSelection& selected, const QItemSelection& deselected);
    void focusFromView();
    void topRowFromView(int value);
    bool quiet() const { return m_syncing || m_changing; }

    TChildForm* m_form = nullptr;
    std::unique_ptr<NickListModel> m_model;
    QAbstractItemDelegate* m_plain;
    NickListDelegate* m_ownerDraw;
    bool m_ownerDrawn = false;
    // Set while Qt's state is being made the list's, and while the rows change, so that
    // neither echoes back.
    bool m_syncing = false;
    bool m_changing = false;
};

} // namespace kelrin

#pragma once

#include "ui/NickListView.h"

#include <QAbstractItemView>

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
//
// Every row has one height, so a row's place is its number times that height: a view of
// its own rather than QListView, whose layout walks every row after each change and would
// make each join in a 100,000-member channel cost milliseconds.
class NickListWidget : public QAbstractItemView, private NickListView {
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
    int rowHeight() const;

    // Right click: the nick popup at a point of the screen.
    std::function<void(const QPoint& global)> OnPopup;

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override { return 0; }
    int verticalOffset() const override { return topRow() * rowHeight(); }
    bool isIndexHidden(const QModelIndex&) const override { return false; }
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;

    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void nickListChanging(const NickListChange& change) override;
    void nickListChanged(const NickListChange& change) override;
    void nickSelectionChanged() override;
    void nickTopRowChanged() override;

    int rowCount() const;
    int pageRows() const;
    void rowsChanged();
    void selectionFromView(const QItemSelection& selected, const QItemSelection& deselected);
    void focusFromView();
    void topRowFromView(int value);
    bool quiet() const { return m_syncing || m_changing; }

    TChildForm* m_form = nullptr;
    std::unique_ptr<NickListModel> m_model;
    QAbstractItemDelegate* m_plain;
    NickListDelegate* m_ownerDraw;
    bool m_ownerDrawn = false;
    mutable int m_rowHeight = 0; // 0: to be measured
    // Set while Qt's state is being made the list's, and while the rows change, so that
    // neither echoes back.
    bool m_syncing = false;
    bool m_changing = false;
};

} // namespace kelrin

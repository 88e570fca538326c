/*
 * Shows a nick list as rows of one fixed height, so a row's pixel position is its distance from
 * the top row times rowHeight. The top row is the vertical scroll bar's value, scrolling moves one
 * row per step, and no per-row layout is kept. attach builds a NickListModel over the form's list
 * and registers this widget as the list's view. The list then calls nickListChanging and
 * nickListChanged around each row change, and nickSelectionChanged and nickTopRowChanged when its
 * own state moves. Qt's selection, current row and scroll value go back through selectionFromView,
 * focusFromView and topRowFromView, with m_syncing and m_changing stopping echoes.
 */
#include "gui/NickListWidget.h"

#include "gui/NickListDelegate.h"
#include "gui/NickListModel.h"
#include "ui/TChildForm.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace kelrin {

// Both delegates are children of the widget; setOwnerDrawn switches between them and deletes
// neither.
NickListWidget::NickListWidget(QWidget* parent)
    : QAbstractItemView(parent)
    , m_plain(new QStyledItemDelegate(this))
    , m_ownerDraw(new NickListDelegate(this)) {
    setObjectName(QStringLiteral("NickList"));
    setItemDelegate(m_plain);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every change of the scroll value, by the user or by code, reaches the list as its top row
    // unless a sync is under way.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &NickListWidget::topRowFromView);
}

NickListWidget::~NickListWidget() {
    // Unregistering here keeps the list from calling a destroyed view.
    detach();
}

void NickListWidget::attach(TChildForm& form, const SystemColors& systemColors) {
    // Any earlier form is detached first, so one widget follows only one list at a time.
    detach();
    m_form = &form;
    m_model = std::make_unique<NickListModel>(form, systemColors);
    setModel(m_model.get());
    // Row-count changes only schedule a relayout, so many changes in one turn cost one layout.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_model.get(), signal, this, &NickListWidget::rowsChanged);
    connect(m_model.get(), &QAbstractItemModel::rowsMoved, this, &NickListWidget::rowsChanged);
    connect(m_model.get(), &QAbstractItemModel::modelReset, this, &NickListWidget::rowsChanged);
    // setModel gives the view a new selection model, so these connections must come after it.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &NickListWidget::selectionFromView);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            &NickListWidget::focusFromView);
    // Once registered, later list changes reach this widget; the range is then computed and the
    // list's selection and focus are copied into Qt.
    form.Nicks().SetView(this);
    rowsChanged();
    nickSelectionChanged();
}

void NickListWidget::detach() {
    if (!m_form)
        return;
    // The list is unregistered before the model goes, so no further change reaches a freed model.
    m_form->Nicks().SetView(nullptr);
    // The view drops its model pointer before the unique_ptr frees the model.
    setModel(nullptr);
    m_model.reset();
    m_form = nullptr;
}

void NickListWidget::setOwnerDrawn(bool on) {
    m_ownerDrawn = on;
    setItemDelegate(on ? static_cast<QAbstractItemDelegate*>(m_ownerDraw) : m_plain);
    // The cached height belongs to the old delegate; zero forces a new measurement, and
    // updateGeometries recomputes the page and scroll range from it.
    m_rowHeight = 0;
    updateGeometries();
}

int NickListWidget::rowCount() const {
    return model() ? model()->rowCount() : 0;
}

// Measured on a row when there is one; an empty list is measured again once filled.
int NickListWidget::rowHeight() const {
    if (m_rowHeight > 0)
        return m_rowHeight;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // With no rows the delegate is asked with an invalid index, and that result is not cached.
    const QModelIndex first = model() && rowCount() > 0 ? model()->index(0, 0) : QModelIndex();
    const int height = itemDelegate()->sizeHint(option, first).height();
    // A non-positive height falls back to the font's line height, so the divisions by rowHeight
    // never divide by zero.
    const int measured = height > 0 ? height : fontMetrics().height();
    if (first.isValid())
        m_rowHeight = measured;
    return measured;
}

int NickListWidget::pageRows() const {
    // Counts only whole rows, with at least 1 so page steps always move; a 100 px viewport with 18
    // px rows gives 5.
    return std::max(1, viewport()->height() / rowHeight());
}

int NickListWidget::topRow() const {
    return verticalScrollBar()->value();
}

QRect NickListWidget::visualRect(const QModelIndex& index) const {
    if (!index.isValid())
        return {};
    const int height = rowHeight();
    // Row 12 with top row 10 and 18 px rows sits at y 36.
    return {0, (index.row() - topRow()) * height, viewport()->width(), height};
}

QModelIndex NickListWidget::indexAt(const QPoint& point) const {
    if (!model() || point.y() < 0)
        return {};
    // y 40 with 18 px rows and top row 10 gives row 12; a point below the last row hits nothing.
    const int row = topRow() + point.y() / rowHeight();
    return row < rowCount() ? model()->index(row, 0) : QModelIndex();
}

void NickListWidget::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid())
        return;
    executeDelayedItemsLayout(); // the range must know of rows added this turn
    const int row = index.row();
    const int page = pageRows();
    QScrollBar& bar = *verticalScrollBar();
    switch (hint) {
    case PositionAtTop:
        bar.setValue(row);
        break;
    case PositionAtBottom:
        // The scroll bar clamps to its range, so values below 0 settle at the first row.
        bar.setValue(row - page + 1);
        break;
    case PositionAtCenter:
        bar.setValue(row - page / 2);
        break;
    case EnsureVisible:
        // EnsureVisible scrolls only when the row is above the top or below the last whole row,
        // and then only as far as needed.
        if (row < topRow())
            bar.setValue(row);
        else if (row >= topRow() + page)
            bar.setValue(row - page + 1);
        break;
    }
}

QModelIndex NickListWidget::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
    const int count = rowCount();
    if (count == 0)
        return {};
    // With no current row, movement counts from row 0.
    const int current = currentIndex().isValid() ? currentIndex().row() : 0;
    int row = current;
    switch (action) {
    case MoveUp:
    case MovePrevious:
        row = current - 1;
        break;
    case MoveDown:
    case MoveNext:
        row = current + 1;
        break;
    case MovePageUp:
        row = current - pageRows();
        break;
    case MovePageDown:
        row = current + pageRows();
        break;
    case MoveHome:
        row = 0;
        break;
    case MoveEnd:
        row = count - 1;
        break;
    case MoveLeft:
    case MoveRight:
        break;
    }
    // Clamping stops page moves and moves past either end at the first or last row; left and right
    // keep the current row.
    return model()->index(std::clamp(row, 0, count - 1), 0);
}

void NickListWidget::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    const int count = rowCount();
    if (count == 0)
        return;
    const QRect area = rect.normalized();
    // The rectangle's top and bottom map to rows as in indexAt; clamping lets a drag past the end
    // select up to the last row.
    const int first = std::clamp(topRow() + area.top() / rowHeight(), 0, count - 1);
    const int last = std::clamp(topRow() + area.bottom() / rowHeight(), 0, count - 1);
    selectionModel()->select(QItemSelection(model()->index(first, 0), model()->index(last, 0)),
                             command);
}

QRegion NickListWidget::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion region;
    const int height = rowHeight();
    for (const QItemSelectionRange& range : selection) {
        const int top = std::max(range.top(), topRow());
        // The range is cut to the visible rows plus one partly shown row at the bottom, so a large
        // selection yields at most a page of region.
        const int bottom = std::min(range.bottom(), topRow() + pageRows());
        if (top <= bottom)
            region += QRect(0, (top - topRow()) * height, viewport()->width(),
                            (bottom - top + 1) * height);
    }
    return region;
}

void NickListWidget::updateGeometries() {
    QScrollBar& bar = *verticalScrollBar();
    bar.setSingleStep(1);
    bar.setPageStep(pageRows());
    // The largest top row leaves a full page shown: 50 rows with 10 per page give a range of 0 to
    // 40.
    bar.setRange(0, std::max(0, rowCount() - pageRows()));
    // There is no horizontal scrolling.
    horizontalScrollBar()->setRange(0, 0);
    QAbstractItemView::updateGeometries();
}

void NickListWidget::scrollContentsBy(int, int) {
    // Row positions come from topRow at paint time, so a scroll repaints the viewport instead of
    // moving pixels.
    viewport()->update();
}

// Scroll range and picture follow once per turn of the loop, however many rows changed.
void NickListWidget::rowsChanged() {
    scheduleDelayedItemsLayout();
}

void NickListWidget::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    if (!model())
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QModelIndex current = currentIndex();
    // One row past a full page is drawn, to fill a partly shown row at the bottom.
    const int last = std::min(rowCount(), topRow() + pageRows() + 1);
    for (int row = topRow(); row < last; ++row) {
        const QModelIndex index = model()->index(row, 0);
        QStyleOptionViewItem item = option;
        item.rect = visualRect(index);
        if (selectionModel()->isSelected(index))
            item.state |= QStyle::State_Selected;
        // Only the current row, and only while the widget has focus, is drawn with focus.
        if (index == current && hasFocus())
            item.state |= QStyle::State_HasFocus;
        itemDelegate()->paint(&painter, item, index);
    }
}

void NickListWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // A new font or style can change the delegate's row height, so the cache is cleared and
        // the range recomputed.
        m_rowHeight = 0;
        updateGeometries();
    }
    QAbstractItemView::changeEvent(event);
}

void NickListWidget::nickListChanging(const NickListChange& change) {
    // m_changing stays set until nickListChanged, so selection and current-row signals Qt sends
    // during the change are not written back to the list.
    m_changing = true;
    m_model->changing(change);
}

// Qt moves its current row off a removed one by itself; the list learns where it went.
void NickListWidget::nickListChanged(const NickListChange& change) {
    m_model->changed(change);
    m_changing = false;
    focusFromView();
}

void NickListWidget::nickSelectionChanged() {
    if (quiet() || !m_form)
        return;
    // QScopedValueRollback restores m_syncing on exit, so the selection, current and scroll
    // signals these calls raise do not flow back to the list.
    QScopedValueRollback syncing(m_syncing, true);
    const NickList& nicks = m_form->Nicks();
    QItemSelection selection;
    for (std::size_t row : nicks.Selected()) {
        const QModelIndex index = m_model->index(static_cast<int>(row));
        selection.select(index, index);
    }
    // ClearAndSelect replaces Qt's selection with the list's rows; NoUpdate then moves the current
    // row without touching that selection.
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    const std::optional<std::size_t> focused = nicks.Focused();
    selectionModel()->setCurrentIndex(focused ? m_model->index(static_cast<int>(*focused))
                                              : QModelIndex(),
                                      QItemSelectionModel::NoUpdate);
}

void NickListWidget::nickTopRowChanged() {
    if (quiet() || !m_form)
        return;
    QScopedValueRollback syncing(m_syncing, true);
    // Laying out first gives the scroll range any rows added this turn; otherwise setValue would
    // clamp to an old maximum.
    executeDelayedItemsLayout();
    verticalScrollBar()->setValue(static_cast<int>(m_form->Nicks().TopRow()));
}

void NickListWidget::selectionFromView(const QItemSelection& selected,
                                       const QItemSelection& deselected) {
    if (quiet() || !m_form)
        return;
    QScopedValueRollback syncing(m_syncing, true);
    NickList& nicks = m_form->Nicks();
    // Deselections are applied before selections.
    for (const QModelIndex& index : deselected.indexes())
        nicks.Deselect(static_cast<std::size_t>(index.row()));
    for (const QModelIndex& index : selected.indexes())
        nicks.Select(static_cast<std::size_t>(index.row()));
}

void NickListWidget::focusFromView() {
    if (quiet() || !m_form)
        return;
    QScopedValueRollback syncing(m_syncing, true);
    const QModelIndex current = currentIndex();
    m_form->Nicks().SetFocused(current.isValid() ? std::optional<std::size_t>(current.row())
                                                 : std::nullopt);
}

void NickListWidget::topRowFromView(int value) {
    // Only m_syncing is checked, so a scroll during a row change still reaches the list.
    if (m_syncing || !m_form)
        return;
    // A negative value becomes 0 before the conversion to size_t.
    m_form->Nicks().SetTopRow(static_cast<std::size_t>(std::max(value, 0)));
}

void NickListWidget::mouseReleaseEvent(QMouseEvent* event) {
    // The base class updates Qt's selection first, so the form's click handler sees the new
    // selection.
    QAbstractItemView::mouseReleaseEvent(event);
    if (m_form)
        m_form->NickListClick();
}

void NickListWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    QAbstractItemView::mouseDoubleClickEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    // A double click that is not on a row does not reach the form.
    if (m_form && index.isValid())
        m_form->NickListDoubleClick(static_cast<std::size_t>(index.row()));
}

void NickListWidget::contextMenuEvent(QContextMenuEvent* event) {
    // The popup opens only when the list has at least one selected nick.
    if (OnPopup && m_form && !m_form->Nicks().Selected().empty())
        OnPopup(event->globalPos());
}

} // namespace kelrin

#include "gui/NickListWidget.h"

#include "gui/NickListDelegate.h"
#include "gui/NickListModel.h"
#include "ui/TChildForm.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace kelrin {

NickListWidget::NickListWidget(QWidget* parent)
    : QListView(parent)
    , m_plain(itemDelegate())
    , m_ownerDraw(new NickListDelegate(this)) {
    setObjectName(QStringLiteral("NickList"));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &NickListWidget::topRowFromView);
}

NickListWidget::~NickListWidget() {
    detach();
}

void NickListWidget::attach(TChildForm& form, const SystemColors& systemColors) {
    detach();
    m_form = &form;
    m_model = std::make_unique<NickListModel>(form, systemColors);
    setModel(m_model.get());
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &NickListWidget::selectionFromView);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            &NickListWidget::focusFromView);
    form.Nicks().SetView(this);
    nickSelectionChanged();
}

void NickListWidget::detach() {
    if (!m_form)
        return;
    m_form->Nicks().SetView(nullptr);
    setModel(nullptr);
    m_model.reset();
    m_form = nullptr;
}

void NickListWidget::setOwnerDrawn(bool on) {
    m_ownerDrawn = on;
    setItemDelegate(on ? m_ownerDraw : m_plain);
}

int NickListWidget::topRow() const {
    return verticalScrollBar()->value();
}

void NickListWidget::nickListChanging(const NickListChange& change) {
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
    QScopedValueRollback syncing(m_syncing, true);
    const NickList& nicks = m_form->Nicks();
    QItemSelection selection;
    for (std::size_t row : nicks.Selected()) {
        const QModelIndex index = m_model->index(static_cast<int>(row));
        selection.select(index, index);
    }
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
    verticalScrollBar()->setValue(static_cast<int>(m_form->Nicks().TopRow()));
}

void NickListWidget::selectionFromView(const QItemSelection& selected,
                                       const QItemSelection& deselected) {
    if (quiet() || !m_form)
        return;
    QScopedValueRollback syncing(m_syncing, true);
    NickList& nicks = m_form->Nicks();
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
    if (quiet() || !m_form)
        return;
    m_form->Nicks().SetTopRow(static_cast<std::size_t>(std::max(value, 0)));
}

void NickListWidget::mouseReleaseEvent(QMouseEvent* event) {
    QListView::mouseReleaseEvent(event);
    if (m_form)
        m_form->NickListClick();
}

void NickListWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    QListView::mouseDoubleClickEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (m_form && index.isValid())
        m_form->NickListDoubleClick(static_cast<std::size_t>(index.row()));
}

void NickListWidget::contextMenuEvent(QContextMenuEvent* event) {
    if (OnPopup && m_form && !m_form->Nicks().Selected().empty())
        OnPopup(event->globalPos());
}

} // namespace kelrin

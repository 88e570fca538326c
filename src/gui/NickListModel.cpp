/*
 * Exposes a TChildForm's nick list as a flat Qt list model. rowCount and data read the form's list
 * on each call and keep no copy of it. changing and changed bracket each single-row change with
 * the matching begin and end calls, so views see one row inserted, removed, moved or updated at a
 * time. Each change needs changing before the list alters its rows and changed after, as a pair.
 */
#include "gui/NickListModel.h"

#include "gui/ByteText.h"
#include "gui/QtColors.h"
#include "ui/TChildForm.h"

#include <QBrush>

namespace kelrin {

namespace {

using Kind = NickListChange::Kind;

int qtRow(std::size_t row) {
    return static_cast<int>(row);
}

} // namespace

NickListModel::NickListModel(const TChildForm& form, const SystemColors& systemColors,
                             QObject* parent)
    : QAbstractListModel(parent)
    , m_form(form)
    , m_systemColors(systemColors) {}

int NickListModel::rowCount(const QModelIndex& parent) const {
    // A list model has rows only under the invisible root; any valid parent has none.
    return parent.isValid() ? 0 : static_cast<int>(m_form.Nicks().Count());
}

QVariant NickListModel::data(const QModelIndex& index, int role) const {
    // A row at or past the list's count gives an empty QVariant, which views treat as no data.
    if (!index.isValid() || static_cast<std::size_t>(index.row()) >= m_form.Nicks().Count())
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return fromBytes(m_form.Nicks().DisplayText(row));
    case Qt::ForegroundRole:
        // The nick's colour is resolved against the system colours and turned into a QRgb; the
        // delegate uses this brush's colour as its pen for unselected rows.
        return QBrush(QColor(qrgbOf(resolveColor(m_form.NickColor(row), m_systemColors))));
    default:
        return {};
    }
}

// A move's destination is counted by Qt in the rows before the move.
void NickListModel::changing(const NickListChange& change) {
    switch (change.What) {
    case Kind::Insert:
        beginInsertRows({}, qtRow(change.Row), qtRow(change.Row));
        break;
    case Kind::Remove:
        beginRemoveRows({}, qtRow(change.Row), qtRow(change.Row));
        break;
    case Kind::Move:
        // Moving row 2 to 5 passes 6, because Qt counts the destination before row 2 is taken out;
        // moving 5 to 2 passes 2 unchanged.
        beginMoveRows({}, qtRow(change.Row), qtRow(change.Row), {},
                      qtRow(change.To > change.Row ? change.To + 1 : change.To));
        break;
    // An update needs no preparation; changed emits dataChanged for that one row.
    case Kind::Update:
        break;
    case Kind::Reset:
        beginResetModel();
        break;
    }
}

void NickListModel::changed(const NickListChange& change) {
    switch (change.What) {
    case Kind::Insert:
        endInsertRows();
        break;
    case Kind::Remove:
        endRemoveRows();
        break;
    case Kind::Move:
        endMoveRows();
        break;
    case Kind::Update:
        emit dataChanged(index(qtRow(change.Row)), index(qtRow(change.Row)));
        break;
    case Kind::Reset:
        endResetModel();
        break;
    }
}

} // namespace kelrin

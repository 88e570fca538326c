#pragma once

#include "ui/NickListView.h"

#include <QAbstractListModel>

namespace kelrin {

class SystemColors;
class TChildForm;

// A channel window's members as Qt rows, following the window's nick list one row at a time:
// each insert, move and removal reaches the views as that single row.
class NickListModel : public QAbstractListModel {
    Q_OBJECT

public:
    NickListModel(const TChildForm& form, const SystemColors& systemColors,
                  QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    void changing(const NickListChange& change);
    void changed(const NickListChange& change);

private:
    const TChildForm& m_form;
    const SystemColors& m_systemColors;
};

} // namespace kelrin

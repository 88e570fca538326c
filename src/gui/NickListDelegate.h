#pragma once

#include <QStyledItemDelegate>

namespace kelrin {

// The owner-drawn rows of a nick list: the list's background, the text in the row's colour
// 2 pixels from the left and 1 from the top, selected rows in the highlight colours with a
// focus rectangle, and rows twice the font's point size high.
class NickListDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace kelrin

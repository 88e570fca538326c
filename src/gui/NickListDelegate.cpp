/*
 * Paints one nick-list row and reports the row height. The widget calls paint for each visible
 * row, with State_Selected set in the option when the row is selected, and uses the height from
 * sizeHint for every row alike.
 */
#include "gui/NickListDelegate.h"

#include "ui/NickListDrawing.h"

#include <QApplication>
#include <QPainter>

namespace kelrin {

void NickListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    const QPalette& palette = option.palette;
    painter->save();
    painter->fillRect(option.rect, selected ? palette.highlight() : palette.base());
    painter->setFont(option.font);
    painter->setPen(selected ? palette.highlightedText().color()
                             : index.data(Qt::ForegroundRole).value<QBrush>().color());
    // The text box is the row rectangle moved in only on the left and top by NickListDrawing's
    // offsets, so every row's text starts at the same inset.
    const QRect text =
        option.rect.adjusted(NickListDrawing::TextLeft, NickListDrawing::TextTop, 0, 0);
    painter->drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
    if (selected) {
        // Assigning through the QStyleOption base copies the item's state, rect, palette and font
        // into the focus option; backgroundColor tells the style what lies behind the frame.
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.backgroundColor = palette.highlight().color();
        const QWidget* widget = option.widget;
        // With no widget in the option, the application style draws the frame.
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    painter->restore();
}

// A font set in pixels has no point size; its height stands in for it.
QSize NickListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    // pointSize() is -1 for a pixel-sized font, so only a positive value reaches RowHeight; a
    // 9-point font gives RowHeight(9).
    const int points = option.font.pointSize();
    const int height =
        points > 0 ? NickListDrawing::RowHeight(points) : QFontMetrics(option.font).height();
    return {option.rect.width(), height};
}

} // namespace kelrin

/*
 * Event filters that pass a script gadget widget's focus, clicks, double clicks, splitter drags,
 * close requests and resizes to its ScriptControl, plus a widget that paints bevel frames and
 * lines, a filter that swallows tooltips of script widgets, and a mapping from cursor codes to Qt
 * cursor shapes.
 */
#include "gui/GadgetWidgets.h"

#include "scripting/ScriptControl.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

namespace kelrin {

bool InputFilter::eventFilter(QObject*, QEvent* event) {
    // With no control, every event passes through untouched.
    if (!m_control)
        return false;
    ScriptControl& control = *m_control;
    // Focus is reported even when clicks are off, and the event still reaches the widget.
    if (event->type() == QEvent::FocusIn) {
        control.Focused();
        return false;
    }
    // With clicks off, only Close goes on to the switch.
    if (!m_clicks && event->type() != QEvent::Close)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // The press point seeds the splitter drag below.
        m_dragFrom = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        return false;
    case QEvent::MouseMove:
        if (control.Kind() == GadgetKind::Splitter &&
            (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton)) {
            const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            // Each move reports only what has changed since the last event, because the start
            // point moves with the mouse. From (100, 50) to (104, 50), Dragged receives (4, 0).
            const QPoint moved = at - m_dragFrom;
            m_dragFrom = at;
            control.SplitterDragged(moved.x(), moved.y());
            // A splitter drag is consumed, so the widget itself does not see the move.
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease:
        control.Clicked();
        return false;
    case QEvent::MouseButtonDblClick:
        control.DoubleClicked();
        return false;
    case QEvent::Close:
        // The form decides whether it closes; the widget follows what it holds.
        event->ignore();
        control.CloseRequested();
        return true;
    default:
        return false;
    }
}

bool ResizeFilter::eventFilter(QObject*, QEvent* event) {
    if (m_control && event->type() == QEvent::Resize) {
        const QSize size = static_cast<QResizeEvent*>(event)->size();
        m_control->Resized(size.width(), size.height());
    }
    return false;
}

void BevelWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor dark = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    const QColor first = m_raised ? light : dark;
    const QColor second = m_raised ? dark : light;
    // Shrinking by one pixel keeps the right and bottom lines inside the widget.
    const QRect area = rect().adjusted(0, 0, -1, -1);
    // Shape 0 is a single box and shape 1 a double box; shapes 2 to 5 are a double line at the
    // top, bottom, left or right, and any other shape draws nothing. m_raised decides which of the
    // two lines is light and which is dark.
    switch (m_shape) {
    case 0:
        frame(painter, area, first, second);
        break;
    case 1:
        // The outer box is drawn in first and the inner one, one pixel in, in second, giving the
        // double edge.
        frame(painter, area.adjusted(0, 0, -1, -1), first, first);
        frame(painter, area.adjusted(1, 1, 0, 0), second, second);
        break;
    case 2:
        line(painter, area.topLeft(), area.topRight(), QPoint(0, 1), first, second);
        break;
    case 3:
        // Bottom and right lines start one pixel in, so their second line, one step out, still
        // falls inside the area.
        line(painter, area.bottomLeft() - QPoint(0, 1), area.bottomRight() - QPoint(0, 1),
             QPoint(0, 1), first, second);
        break;
    case 4:
        line(painter, area.topLeft(), area.bottomLeft(), QPoint(1, 0), first, second);
        break;
    case 5:
        line(painter, area.topRight() - QPoint(1, 0), area.bottomRight() - QPoint(1, 0),
             QPoint(1, 0), first, second);
        break;
    default:
        break;
    }
}

void BevelWidget::frame(QPainter& painter, const QRect& area, const QColor& topLeft,
                        const QColor& bottomRight) {
    painter.setPen(topLeft);
    painter.drawLine(area.topLeft(), area.topRight());
    painter.drawLine(area.topLeft(), area.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.topRight(), area.bottomRight());
}
void BevelWidget::line(QPainter& painter, QPoint from, QPoint to, QPoint step, const QColor& first,
                       const QColor& second) {
    painter.setPen(first);
    painter.drawLine(from, to);
    painter.setPen(second);
    painter.drawLine(from + step, to + step);
}

bool HintFilter::eventFilter(QObject* watched, QEvent* event) {
    // Returning true swallows the tooltip for widgets carrying the kScriptWidget property; every
    // other event and widget passes through.
    return event->type() == QEvent::ToolTip && watched->property(kScriptWidget).toBool();
}

// Several codes share a shape, and any code not listed, including 0 and positive codes, gives the
// arrow.
Qt::CursorShape cursorShape(int cursor) {
    switch (cursor) {
    case -1:
        return Qt::BlankCursor;
    case -3:
        return Qt::CrossCursor;
    case -4:
        return Qt::IBeamCursor;
    case -6:
        return Qt::SizeBDiagCursor;
    case -7:
        return Qt::SizeVerCursor;
    case -8:
        return Qt::SizeFDiagCursor;
    case -9:
        return Qt::SizeHorCursor;
    case -10:
        return Qt::UpArrowCursor;
    case -11:
    case -17:
        return Qt::WaitCursor;
    case -12:
    case -16:
        return Qt::DragMoveCursor;
    case -13:
    case -18:
        return Qt::ForbiddenCursor;
    case -14:
        return Qt::SplitHCursor;
    case -15:
        return Qt::SplitVCursor;
    case -19:
        return Qt::BusyCursor;
    case -20:
        return Qt::WhatsThisCursor;
    case -21:
        return Qt::PointingHandCursor;
    case -22:
        return Qt::SizeAllCursor;
    default:
        return Qt::ArrowCursor;
    }
}

} // namespace kelrin

#pragma once

#include <QComboBox>
#include <QPoint>
#include <QWidget>

#include <functional>

class QColor;
class QPainter;

namespace kelrin {

class ScriptControl;

// Marks the widgets of script controls, whose hints Application.ShowHint switches.
inline constexpr const char* kScriptWidget = "kelrinScriptControl";

// Clicks, double clicks and closing of widgets that have no signal for them. The control may
// free its window from inside, so nothing of the filter is touched after it was told; the
// filter goes with its widget, later.
class InputFilter : public QObject {
public:
    // clicks: the widget has no signals for clicks, so its mouse buttons are the control's.
    InputFilter(ScriptControl& control, QObject* widget, bool clicks)
        : QObject(widget)
        , m_control(&control)
        , m_clicks(clicks) {}

    void detach() { m_control = nullptr; }

protected:
    bool eventFilter(QObject*, QEvent* event) override;

private:
    ScriptControl* m_control;
    bool m_clicks;
    QPoint m_dragFrom;
};

// A form's client area resized with its window: what is aligned in it follows.
class ResizeFilter : public QObject {
public:
    ResizeFilter(ScriptControl& control, QObject* widget)
        : QObject(widget)
        , m_control(&control) {}

    void detach() { m_control = nullptr; }

protected:
    bool eventFilter(QObject*, QEvent* event) override;

private:
    ScriptControl* m_control;
};

// A combo box that says when its list opens and closes.
class DropDownCombo : public QComboBox {
public:
    std::function<void(bool)> shown;

    void showPopup() override {
        QComboBox::showPopup();
        if (shown)
            shown(true);
    }
    void hidePopup() override {
        QComboBox::hidePopup();
        if (shown)
            shown(false);
    }
};

// A bevel: a box, a frame or one line along an edge, sunk or raised.
class BevelWidget : public QWidget {
public:
    void setBevel(int shape, int style) {
        m_shape = shape;
        m_raised = style == 1;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    static void frame(QPainter& painter, const QRect& area, const QColor& topLeft,
                      const QColor& bottomRight);
    static void line(QPainter& painter, QPoint from, QPoint to, QPoint step, const QColor& first,
                     const QColor& second);

    int m_shape = 0;
    bool m_raised = false;
};

// Application.ShowHint off: no tips over script controls.
class HintFilter : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// A cursor of the toolkit's numbers (crHourGlass -11 ..) as Qt has it.
Qt::CursorShape cursorShape(int cursor);

} // namespace kelrin

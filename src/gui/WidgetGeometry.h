/*
 * Declares the Qt widget implementation of WindowGeometry, whose overrides all act on the frame of
 * one widget held by reference.
 */
#pragma once

#include "config/WindowPos.h"

#include <functional>

class QWidget;

namespace kelrin {

// A widget's place and state as WinPos.ini stores them.
class WidgetGeometry : public WindowGeometry {
public:
    // The widget must outlive this object; the callback may be empty.
    WidgetGeometry(QWidget& widget, std::function<bool()> activeChildMaximized);

    int left() const override;
    int top() const override;
    int width() const override;
    int height() const override;
    WindowState windowState() const override;
    void setLeft(int left) override;
    void setTop(int top) override;
    void setWidth(int width) override;
    void setHeight(int height) override;
    void setWindowState(WindowState state) override;
    int screenWidth() const override;
    int screenHeight() const override;
    bool activeChildMaximized() const override;

private:
    QWidget& m_widget;
    // Asked on each activeChildMaximized call, so the answer reflects the current child.
    std::function<bool()> m_activeChildMaximized;
};

} // namespace kelrin

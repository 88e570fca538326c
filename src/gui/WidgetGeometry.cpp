/*
 * Lets stored window positions be read from and applied to a Qt widget. Every position, size and
 * state goes through frameOf, so a window shown as an MDI sub-window reports and changes the
 * sub-window rather than its inner widget. Each single-coordinate setter reads the other
 * coordinate back from the frame, so setting left and then top moves the frame twice.
 */
#include "gui/WidgetGeometry.h"

#include "gui/WindowFrame.h"

#include <QScreen>
#include <QWidget>

namespace kelrin {

WidgetGeometry::WidgetGeometry(QWidget& widget, std::function<bool()> activeChildMaximized)
    : m_widget(widget)
    , m_activeChildMaximized(std::move(activeChildMaximized)) {}

// Inside the main window the place is the sub-window's, in the MDI area.
int WidgetGeometry::left() const {
    return frameOf(m_widget).geometry().x();
}

int WidgetGeometry::top() const {
    return frameOf(m_widget).geometry().y();
}

int WidgetGeometry::width() const {
    return frameOf(m_widget).width();
}

int WidgetGeometry::height() const {
    return frameOf(m_widget).height();
}

WindowState WidgetGeometry::windowState() const {
    const QWidget& frame = frameOf(m_widget);
    // Minimised is checked first, so a window that is both minimised and maximised reports
    // Minimised.
    if (frame.isMinimized())
        return WindowState::Minimized;
    return frame.isMaximized() ? WindowState::Maximized : WindowState::Normal;
}

void WidgetGeometry::setLeft(int left) {
    frameOf(m_widget).move(left, top());
}

void WidgetGeometry::setTop(int top) {
    frameOf(m_widget).move(left(), top);
}

void WidgetGeometry::setWidth(int width) {
    frameOf(m_widget).resize(width, height());
}

void WidgetGeometry::setHeight(int height) {
    frameOf(m_widget).resize(width(), height);
}

void WidgetGeometry::setWindowState(WindowState state) {
    QWidget& frame = frameOf(m_widget);
    switch (state) {
    case WindowState::Normal:
        frame.setWindowState(Qt::WindowNoState);
        break;
    case WindowState::Minimized:
        frame.setWindowState(Qt::WindowMinimized);
        break;
    case WindowState::Maximized:
        frame.setWindowState(Qt::WindowMaximized);
        break;
    }
}

int WidgetGeometry::screenWidth() const {
    const QScreen* screen = m_widget.screen();
    // A null screen gives 0 for both screen dimensions.
    return screen ? screen->geometry().width() : 0;
}

int WidgetGeometry::screenHeight() const {
    const QScreen* screen = m_widget.screen();
    return screen ? screen->geometry().height() : 0;
}

bool WidgetGeometry::activeChildMaximized() const {
    // An empty callback counts as no maximised child.
    return m_activeChildMaximized && m_activeChildMaximized();
}

} // namespace kelrin

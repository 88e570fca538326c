#include "gui/WidgetGeometry.h"

#include <QScreen>
#include <QWidget>

namespace kelrin {

WidgetGeometry::WidgetGeometry(QWidget& widget, std::function<bool()> activeChildMaximized)
    : m_widget(widget)
    , m_activeChildMaximized(std::move(activeChildMaximized)) {}

int WidgetGeometry::left() const {
    return m_widget.geometry().x();
}

int WidgetGeometry::top() const {
    return m_widget.geometry().y();
}

int WidgetGeometry::width() const {
    return m_widget.width();
}

int WidgetGeometry::height() const {
    return m_widget.height();
}

WindowState WidgetGeometry::windowState() const {
    if (m_widget.isMinimized())
        return WindowState::Minimized;
    return m_widget.isMaximized() ? WindowState::Maximized : WindowState::Normal;
}

void WidgetGeometry::setLeft(int left) {
    m_widget.move(left, top());
}

void WidgetGeometry::setTop(int top) {
    m_widget.move(left(), top);
}

void WidgetGeometry::setWidth(int width) {
    m_widget.resize(width, height());
}

void WidgetGeometry::setHeight(int height) {
    m_widget.resize(width(), height);
}

void WidgetGeometry::setWindowState(WindowState state) {
    switch (state) {
    case WindowState::Normal:
        m_widget.setWindowState(Qt::WindowNoState);
        break;
    case WindowState::Minimized:
        m_widget.setWindowState(Qt::WindowMinimized);
        break;
    case WindowState::Maximized:
        m_widget.setWindowState(Qt::WindowMaximized);
        break;
    }
}

int WidgetGeometry::screenWidth() const {
    const QScreen* screen = m_widget.screen();
    return screen ? screen->geometry().width() : 0;
}

int WidgetGeometry::screenHeight() const {
    const QScreen* screen = m_widget.screen();
    return screen ? screen->geometry().height() : 0;
}

bool WidgetGeometry::activeChildMaximized() const {
    return m_activeChildMaximized && m_activeChildMaximized();
}

} // namespace kelrin

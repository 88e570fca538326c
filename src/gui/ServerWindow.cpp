/*
 * A Qt server window that only lays out widgets and relays: as the ServerWindowView, it lets
 * TServerForm push caption, buttons, colours, background and visibility in through the view calls,
 * while keys, activation, minimising and close requests go back out to the form or the owner. The
 * form is built after the layout and the tool bar, because it is given the console, the input line
 * and this view, and the menus are built after the form. Until then m_form is null.
 */
#include "gui/ServerWindow.h"

#include "gui/ByteText.h"
#include "gui/QtColors.h"
#include "gui/WidgetLook.h"
#include "gui/WindowFrame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QImage>
#include <QVBoxLayout>

namespace kelrin {

namespace {

constexpr int kChannelListWidth = 260;

} // namespace

ServerWindow::ServerWindow(const SessionServices& services, const TServerFormParams& params,
                           QWidget* parent)
    : QWidget(parent)
    , m_scroller(services.Loop)
    , m_systemColors(palette())
    , m_geometry(*this, [] { return false; }) {
    buildLayout();
    buildToolBar();
    ServerWindowView& view = *this;
    m_form = std::make_unique<TServerForm>(services, m_scroller.console(), view, m_input, params);
    buildWindowMenu();
    buildInputMenu();
    // Keys typed in the input line go to the form's input handling, and its result is handed back
    // to the input line.
    m_input.setKeyHandler(
        [this](InputKey key, bool ctrl) { return m_form->Input().KeyDown(key, ctrl); });
    updateMenus();
}

ServerWindow::~ServerWindow() = default;

void ServerWindow::buildLayout() {
    m_toolBar.setObjectName(QStringLiteral("ToolBar1"));
    m_scroller.setObjectName(QStringLiteral("Output"));
    m_channelList.setObjectName(QStringLiteral("ChannelList"));
    m_channelList.hide();
    m_input.setObjectName(QStringLiteral("Input"));
    // Neither pane can be dragged shut. The console takes all extra width, and the two panes start
    // in a 1000 to 260 ratio.
    m_splitter.setChildrenCollapsible(false);
    m_splitter.addWidget(&m_scroller);
    m_splitter.addWidget(&m_channelList);
    m_splitter.setStretchFactor(0, 1);
    m_splitter.setSizes({1000, kChannelListWidth});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(&m_toolBar);
    // Only the splitter stretches, so the tool bar and the input line keep their heights.
    layout->addWidget(&m_splitter, 1);
    layout->addWidget(&m_input);
}

void ServerWindow::setCaption(const std::string& caption) {
    setWindowTitle(fromBytes(caption));
}

void ServerWindow::setButtons(const ServerButtons& buttons) {
    button(QStringLiteral("Connect")).setEnabled(buttons.Connect);
    button(QStringLiteral("Disconnect")).setEnabled(buttons.Disconnect);
    button(QStringLiteral("List")).setEnabled(buttons.List);
    button(QStringLiteral("Usermode")).setEnabled(buttons.UserMode);
}

void ServerWindow::setInputFont(const TFontSpec& font) {
    m_input.setFont(qfontOf(font));
}

void ServerWindow::setColors(const ServerColors& colors) {
    // Colours are resolved against the palette as it was at construction.
    auto qrgb = [this](TColor color) { return qrgbOf(resolveColor(color, m_systemColors)); };
    setWidgetColors(m_input, qrgb(colors.InputBg), qrgb(colors.InputFg));
    setWidgetColors(m_channelList, qrgb(colors.ChannelListBg), qrgb(colors.ChannelListFg));
}

void ServerWindow::setInputHeight(int pixels) {
    m_input.setFixedHeight(pixels);
}

bool ServerWindow::setBackgroundPicture(const std::filesystem::path& file) {
    return loadConsoleBackground(m_scroller, file);
}

void ServerWindow::clearBackgroundPicture() {
    // An empty image clears the console's background.
    m_scroller.SetBackground(QImage());
}

void ServerWindow::setStayOnTop(bool on) {
    setStaysOnTop(*this, on);
}

void ServerWindow::setBusyCursor(bool busy) {
    if (busy)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

void ServerWindow::showWindow() {
    show();
}

void ServerWindow::hideWindow() {
    hide();
}

void ServerWindow::bringToFront() {
    bringWindowToFront(*this);
}

// Inside the main window, its MDI area tells activation and minimising instead.
void ServerWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // m_form is null while the constructor runs, so change events that arrive before then are
    // dropped.
    if (!m_form || !isWindow())
        return;
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_form->Activate();
    else if (event->type() == QEvent::WindowStateChange && isMinimized())
        m_form->Minimize();
}

void ServerWindow::closeEvent(QCloseEvent* event) {
    // Without a handler the close is accepted; a handler that returns false keeps the window open.
    if (OnCloseRequest && !OnCloseRequest())
        event->ignore();
    else
        event->accept();
}

void ServerWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Each resize hands focus back to the input line.
    m_input.focus();
}

} // namespace kelrin

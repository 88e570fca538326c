/*
 * The Qt side of a child window. The constructor builds the widgets first, then makes the
 * TChildForm from the console, this view and the input line, and only after that attaches the nick
 * list and ops panel and builds the menus, since those need the form. From then on the form drives
 * the widgets through the ChildWindowView overrides, and Qt events such as activation, minimising,
 * close and file drops go back to it. m_showing brackets every show the code makes itself, so
 * changeEvent does not report it as the user minimising.
 */
#include "gui/ChildWindow.h"

#include "base/NestedLoop.h"
#include "gui/ByteText.h"
#include "gui/QtColors.h"
#include "gui/WidgetLook.h"
#include "gui/WindowFrame.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QPropertyAnimation>
#include <QVBoxLayout>

namespace kelrin {

namespace {

constexpr int kNickPanelWidth = 130;

} // namespace

ChildWindow::ChildWindow(Reactor& reactor, ChildWindowHost& server,
                         const ChildWindowServices& services, const std::string& name,
                         TWindowKind kind, QWidget* parent)
    : QWidget(parent)
    , m_scroller(reactor)
    , m_nickList(new NickListWidget(&m_nickPanel.nickListArea()))
    , m_opsPanel(new OpsPanelWidget(&m_nickPanel.opsPanelArea()))
    , m_systemColors(palette())
    , m_geometry(*this, [this] { return m_form && m_form->ActiveChildMaximized(); }) {
    // The widgets must be parented and laid out before the form is made, because the form is
    // handed m_scroller's console and m_input.
    buildLayout();
    ChildWindowView& view = *this;
    m_form = std::make_unique<TChildForm>(server, services, m_scroller.console(), view, m_input,
                                          name, kind);
    m_nickList->attach(*m_form, m_systemColors);
    m_nickList->OnPopup = [this](const QPoint& at) { execPopup(TChildPopup::NickList, at); };
    m_opsPanel->attach(*m_form);
    // Both menu builders dereference m_form and capture the form by reference in every item.
    buildChannelMenu();
    buildInputMenu();
    // Every key in the input line goes to the form's input handler; its bool result is passed back
    // to TInputMemo.
    m_input.setKeyHandler(
        [this](InputKey key, bool ctrl) { return m_form->Input().KeyDown(key, ctrl); });
    // Sets the initial checks and states, as the menus would show them before the user has opened
    // one.
    updateMenus();
}

// The list and the panel show the window's state, which goes first.
ChildWindow::~ChildWindow() {
    // This body runs before any member is destroyed, so both widgets let go of the form while it
    // is still alive.
    m_nickList->detach();
    m_opsPanel->detach();
}

void ChildWindow::buildLayout() {
    m_toolBar.setObjectName(QStringLiteral("ToolBar1"));
    m_channelButton.setText(QStringLiteral("Channel"));
    m_channelButton.setMenu(&m_channelMenu);
    m_channelButton.setPopupMode(QToolButton::InstantPopup);
    // The action is kept because a widget added to a QToolBar is shown and hidden through its
    // action; applyLayout relies on this.
    m_channelButtonAction = m_toolBar.addWidget(&m_channelButton);
    m_channelSeparator = m_toolBar.addSeparator();
    m_label.setObjectName(QStringLiteral("WindowLabel"));
    m_toolBar.addWidget(&m_label);

    m_splitter.setObjectName(QStringLiteral("Splitter1"));
    m_splitter.setChildrenCollapsible(false);
    m_scroller.setObjectName(QStringLiteral("Output"));
    m_input.setObjectName(QStringLiteral("Input"));
    m_splitter.addWidget(&m_scroller);
    m_splitter.addWidget(&m_nickPanel);
    // The nick panel's areas must already have layouts; the list and the ops panel fill them.
    m_nickPanel.nickListArea().layout()->addWidget(m_nickList);
    m_nickPanel.opsPanelArea().layout()->addWidget(m_opsPanel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(&m_toolBar);
    // Stretch 1 gives all spare height to the splitter; the tool bar and the input line keep their
    // own heights.
    layout->addWidget(&m_splitter, 1);
    layout->addWidget(&m_input);
}

void ChildWindow::setCaption(const std::string& caption) {
    setWindowTitle(fromBytes(caption));
}

void ChildWindow::setLabel(const std::string& label) {
    m_label.setText(fromBytes(label));
}

void ChildWindow::setMemberCount(const std::string& text) {
    m_nickPanel.memberCount().setText(fromBytes(text));
}

void ChildWindow::applyLayout(const ChildLayout& layout) {
    m_nickPanel.setVisible(layout.NickPanel);
    m_nickPanel.memberCount().setVisible(layout.MemberCount);
    m_nickList->setOwnerDrawn(layout.ColorNickList);
    // insertWidget moves a widget that is already in the splitter, so this only sets which side
    // the panel is on.
    m_splitter.insertWidget(layout.NickListOnLeft ? 0 : 1, &m_nickPanel);
    // With two widgets the console's index is 0 or 1, so 1 - console is the panel. With the list
    // on the left, the panel is 0 and the console 1, and only the console stretches.
    const int console = m_splitter.indexOf(&m_scroller);
    m_splitter.setStretchFactor(console, 1);
    m_splitter.setStretchFactor(1 - console, 0);
    // The order of sizes follows the panel's side, so the panel starts at kNickPanelWidth and the
    // console takes the larger share.
    m_splitter.setSizes(layout.NickListOnLeft ? QList<int>{kNickPanelWidth, 1000}
                                              : QList<int>{1000, kNickPanelWidth});
    m_toolBar.setVisible(layout.ToolBar);
    // The button is hidden through its action, and the separator goes with it so no lone separator
    // is left.
    m_channelButtonAction->setVisible(layout.ChannelButton);
    m_channelSeparator->setVisible(layout.ChannelButton);
    // Menu only disables the Channel menu; the button's visibility is set by ChannelButton.
    m_channelMenu.setEnabled(layout.Menu);
    m_input.setVisible(layout.Input);
    m_input.setFixedHeight(layout.InputHeight);
    // Drops are accepted only when AcceptFiles is set; dragEnterEvent then also requires URLs.
    setAcceptDrops(layout.AcceptFiles);
}

void ChildWindow::setFonts(const TFontSpec& nickList, const TFontSpec& input) {
    m_nickPanel.setFont(qfontOf(nickList));
    m_input.setFont(qfontOf(input));
}

void ChildWindow::setColors(const ChildColors& colors) {
    // Colours are resolved against the palette taken at construction, so system colour entries map
    // to that palette.
    auto qrgb = [this](TColor color) { return qrgbOf(resolveColor(color, m_systemColors)); };
    setWidgetColors(m_nickPanel.nickListArea(), qrgb(colors.NickListBg), qrgb(colors.NickListFg));
    setWidgetColors(m_input, qrgb(colors.InputBg), qrgb(colors.InputFg));
}

bool ChildWindow::setBackgroundPicture(const std::filesystem::path& file) {
    return loadConsoleBackground(m_scroller, file);
}

void ChildWindow::clearBackgroundPicture() {
    // A null image clears the console's background.
    m_scroller.SetBackground(QImage());
}

void ChildWindow::setStayOnTop(bool on) {
    setStaysOnTop(*this, on);
}

// Showing a window minimised is not the user minimising it: it must not hide.
void ChildWindow::showWindow(TShowMode mode) {
    // changeEvent reads m_showing while the show calls below run, so a window shown minimised does
    // not report a minimise.
    m_showing = true;
    const bool activate = mode == TShowMode::Normal || mode == TShowMode::Maximized;
    setAttribute(Qt::WA_ShowWithoutActivating, !activate);
    switch (mode) {
    case TShowMode::Normal:
    case TShowMode::NoActivate:
        show();
        break;
    case TShowMode::Maximized:
        showMaximized();
        break;
    case TShowMode::MinimizedNoActivate:
        showMinimized();
        break;
    }
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    m_showing = false;
}

void ChildWindow::hideWindow() {
    hide();
}

void ChildWindow::bringToFront() {
    bringWindowToFront(*this);
}

// The frame moves: the sub-window inside the main window, or the window on the desktop.
void ChildWindow::shake() {
    QWidget* frame = &frameOf(*this);
    // A maximised or full-screen frame is left where it is.
    if (frame->isMaximized() || frame->isFullScreen())
        return;
    const QPoint home = frame->pos();
    auto* animation = new QPropertyAnimation(frame, "pos", frame);
    animation->setDuration(400);
    animation->setStartValue(home);
    // Key values fall at 0.1 to 0.9. Odd steps are 8 pixels right and even steps 8 left, so over
    // 400 ms the frame jolts nine times and returns home.
    for (int step = 1; step < 10; ++step)
        animation->setKeyValueAt(step / 10.0, home + QPoint(step % 2 ? 8 : -8, 0));
    animation->setEndValue(home);
    // The animation is parented to the frame and deletes itself when it ends.
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

// Closing hides; the window's owner frees it outside any dialog or menu that may still use it.
void ChildWindow::closeWindow() {
    frameOf(*this).close();
}

void ChildWindow::popupMenu(TChildPopup which, int x, int y) {
    // x and y are in the console viewport's coordinates; the menu needs global ones.
    execPopup(which, m_scroller.viewport()->mapToGlobal(QPoint(x, y)));
}

void ChildWindow::execPopup(TChildPopup which, const QPoint& global) {
    const TChildForm& form = *m_form;
    const std::filesystem::path& file =
        which == TChildPopup::Console ? form.PopupFiles().Console : form.PopupFiles().NickList;
    // With no builder, or no popup file for this kind of menu, no menu is shown.
    if (!m_popupBuilder || file.empty())
        return;
    QMenu menu;
    // The callback captures which, so a picked command goes to the matching form handler.
    m_popupBuilder(menu, file, [this, which](const std::string& command) {
        if (which == TChildPopup::Console)
            m_form->ConsolePopupCommand(command);
        else
            m_form->NickListPopupCommand(command);
    });
    // A menu the file left empty is not shown at all.
    if (!menu.isEmpty()) {
        // The guard lives for exactly as long as the menu's own event loop runs.
        const NestedLoop nested;
        menu.exec(global);
    }
}

// Inside the main window, its MDI area tells activation and minimising instead.
void ChildWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // m_form is null until the constructor makes it, and Qt may send change events before then.
    if (!m_form || !isWindow())
        return;
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            m_form->Activate();
        else
            m_form->Deactivate();
    } else if (event->type() == QEvent::WindowStateChange && isMinimized() && !m_showing) {
        m_form->Minimize();
    }
}

void ChildWindow::closeEvent(QCloseEvent* event) {
    // When the form refuses, the close is ignored and the window stays open.
    if (!m_form->CanClose()) {
        event->ignore();
        return;
    }
    // The form is told before the close is accepted.
    m_form->Closing();
    event->accept();
}

void ChildWindow::dragEnterEvent(QDragEnterEvent* event) {
    // Any drag carrying URLs is accepted here; URLs that are not local files are dropped in
    // dropEvent.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void ChildWindow::dropEvent(QDropEvent* event) {
    std::vector<std::filesystem::path> files;
    for (const QUrl& url : event->mimeData()->urls()) {
        // encodeName gives the local 8-bit file name bytes for the path.
        if (url.isLocalFile())
            files.emplace_back(QFile::encodeName(url.toLocalFile()).toStdString());
    }
    // The form is called even when the list is empty, for example when no URL was a local file.
    m_form->FilesDropped(files);
    event->acceptProposedAction();
}

} // namespace kelrin

// Showing, activation and closing of a child window.
#include "config/TSettings.h"
#include "config/WindowPos.h"
#include "display/CustomConsole.h"
#include "ui/ChatConnection.h"
#include "ui/ChildWindowHost.h"
#include "ui/Dialogs.h"
#include "ui/InputLineView.h"
#include "ui/MainWindowLink.h"
#include "ui/TChildForm.h"

namespace kelrin {

std::filesystem::path TChildForm::winPosFile() const {
    return settings().folders().data() / "WinPos.ini";
}

bool TChildForm::ActiveChildMaximized() const {
    return mainWindow().ActiveChildMaximized();
}

// New queries and chats may appear without taking the user away from what they are doing.
TShowMode TChildForm::showMode() const {
    const LayoutSettings& layout = settings().Layout;
    const bool maximized = ActiveChildMaximized();
    if (m_kind != TWindowKind::wtChannel && (layout.NoInterrupt || layout.MinNewWindows)) {
        if (layout.MinNewWindows || !maximized)
            return TShowMode::MinimizedNoActivate;
        return TShowMode::NoActivate;
    }
    return maximized ? TShowMode::Maximized : TShowMode::Normal;
}

void TChildForm::Show() {
    if (!m_positioned) {
        m_positioned = true;
        LoadWindowPos(m_view.windowGeometry(), winPosFile(), windowPosSection(m_caption));
    }
    m_view.showWindow(showMode());
    setShown(true);
}

void TChildForm::hideWindow() {
    m_view.hideWindow();
}

void TChildForm::BringToFront() {
    m_view.bringToFront();
    if (m_kind != TWindowKind::wtNew)
        m_inputView.focus();
}

void TChildForm::Activate() {
    m_deactivated = false;
    clearActivity();
    mainWindow().WindowActivated(*this);
    if (m_kind != TWindowKind::wtNew)
        m_inputView.focus();
    mainWindow().SetCurrentProfile(m_profile);
}

// The console follows new text only while its view is at the last display line; moving the
// view up one line keeps an inactive window still.
void TChildForm::Deactivate() {
    if (settings().Misc.NoScroll) {
        const int bottom = m_console.FindLineAtPos(m_console.ClientHeight() - 2);
        if (bottom >= 0 && bottom == m_console.MaxPos())
            m_console.ScrollLinesUp(1);
    }
    m_deactivated = true;
}

void TChildForm::RequestClose() {
    m_view.closeWindow();
}

bool TChildForm::CanClose() {
    if (m_kind != TWindowKind::wtDCCChat || !m_chat || m_chat->IsListener() ||
        !m_chat->Established() || !settings().DCC.WarnOnClose)
        return true;
    const TModalResult answer =
        m_services.Prompts.AskYesNoCancel("Warning", std::string(kDisconnectQuestion));
    return answer == TModalResult::mrYes;
}

void TChildForm::Closing() {
    if (m_closed)
        return;
    m_closed = true;
    if (m_kind == TWindowKind::wtChannel && !m_parted)
        m_server.PartChannel(m_windowName, settings().Main.PartMsg);
    // A chat window belongs to the main window's list of chats, not to the session's table.
    if (m_kind == TWindowKind::wtDCCChat)
        mainWindow().WindowClosed(*this);
    else
        m_server.ChildClosed(*this);
}

// The table lets go of the window first; the picture's own closing then finds it closed.
void TChildForm::Close() {
    Closing();
    m_view.closeWindow();
}

} // namespace kelrin

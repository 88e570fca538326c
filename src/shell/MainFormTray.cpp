// The tray icon, its menu, and telling the user about activity while the program is in the
// background.
#include "protocol/TZeZI.h"
#include "session/TServerForm.h"
#include "shell/TMainForm.h"

namespace kelrin {

void TMainForm::NotifyActivity(bool on) {
    // The task bar flashes only when activity starts; the tray icon's blinking is set both on and
    // off, and only while the icon is shown and set to blink.
    if (on && m_layout.FlashTaskbar)
        m_view.flashTaskbar();
    if (m_trayIcon && m_layout.TrayIconBlinkOnActivity) {
        m_trayBlinking = on;
        updateBlinking();
    }
}

void TMainForm::Beep() {
    m_view.beep();
}

bool TMainForm::ApplicationActive() const {
    return m_view.applicationActive();
}

void TMainForm::TrayClicked() {
    m_view.bringToFront();
    // A click on the icon counts as seeing the news and stops its blinking.
    m_trayBlinking = false;
    updateBlinking();
}

void TMainForm::TrayDoubleClicked() {
    m_view.showMainWindow();
}

void TMainForm::TrayMenu(TrayMenuItem item) {
    switch (item) {
    case TrayMenuItem::Hide:
        m_view.hideMainWindow();
        break;
    case TrayMenuItem::Show:
        m_view.showMainWindow();
        break;
    case TrayMenuItem::DisableIcon:
        // The window is shown first, since with no icon left a hidden window could not be brought
        // back.
        m_view.showMainWindow();
        m_view.removeTrayIcon();
        m_trayIcon = false;
        m_trayBlinking = false;
        updateBlinking();
        if (TServerForm* server = ActiveServer())
            server->Settings().Layout.TrayIcon = false;
        break;
    case TrayMenuItem::SetAway:
        for (TServerForm* server : Servers()) {
            // Only logged-in sessions are sent the away line; others are skipped.
            if (server->FSock().State() == TSessionState::ssLoggedIn)
                server->FSock().SendLine("AWAY :" + std::string(kAwayText), false);
        }
        break;
    case TrayMenuItem::Exit:
        m_view.closeMainWindow();
        break;
    }
}

// Minimised to the tray, the program leaves the task bar.
void TMainForm::Minimized() {
    if (m_trayIcon && m_layout.TrayIconOnMin)
        m_view.hideMainWindow();
}

} // namespace kelrin

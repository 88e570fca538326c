/*
 * Raises the activity flag only for windows other than the active one, and hides instead of
 * minimising; both tell the main window.
 */
#include "ui/TKelrinForm.h"

#include "ui/MainWindowLink.h"

namespace kelrin {

void TKelrinForm::TextArrived() {
    if (m_main.IsActiveWindow(*this))
        return;
    m_activity = true;
    m_main.ActivityChanged(*this);
}

void TKelrinForm::Minimize() {
    hideWindow();
    m_shown = false;
    m_main.WindowHidden(*this);
}

} // namespace kelrin

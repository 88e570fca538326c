// Showing, activating and closing the server window, and what it writes when it goes.
#include "base/AtomicFile.h"
#include "config/IniFile.h"
#include "config/WindowPos.h"
#include "session/TServerForm.h"
#include "ui/Dialogs.h"
#include "ui/InputLineView.h"
#include "ui/ServerMainWindow.h"

namespace kelrin {

namespace {

constexpr std::string_view kWinPosSection = "ServerForm";

std::string_view statusText(TSessionState state) {
    switch (state) {
    case TSessionState::ssDisconnected:
        return "Disconnected";
    case TSessionState::ssRegistering:
        return "Connecting...";
    case TSessionState::ssLoggedIn:
        return "Logged in";
    }
    // A value outside the three states gives empty text.
    return {};
}

} // namespace

// A file that cannot be created is said once; the window goes on without that menu.
void TServerForm::preparePopupFiles() {
    // Returns the resolved path when the file exists or the check failed, so nothing is written
    // over it. Otherwise it creates the file with a single "-" line; on failure it reports this
    // and returns an empty path, which the view gets as it is.
    const auto prepare = [this](const std::string& setting, std::string_view failure) {
        const std::filesystem::path file = m_settings.folders().resolve(setting);
        std::error_code error;
        if (std::filesystem::exists(file, error) || error)
            return file;
        if (writeFileAtomically(file, "-\r\n"))
            return file;
        m_services.Prompts.ShowError(std::string(failure) + file.string());
        return std::filesystem::path();
    };
    const PopupFiles& popups = m_settings.Popups;
    const std::filesystem::path server =
        prepare(popups.Server, "Could not load Server Window Popup File: ");
    const std::filesystem::path mainMenu =
        prepare(popups.Main, "Could not load MainMenu Popup File: ");
    m_view.setPopupFiles(server, mainMenu);
}

void TServerForm::Show() {
    // The stored position is read only the first time; later shows keep where the window was.
    if (!Shown())
        LoadWindowPos(m_view.windowGeometry(), m_settings.folders().data() / "WinPos.ini",
                      kWinPosSection);
    m_view.showWindow();
    setShown(true);
}

void TServerForm::BringToFront() {
    m_view.bringToFront();
    m_inputView.focus();
}

void TServerForm::Activate() {
    clearActivity();
    mainWindow().WindowActivated(*this);
    mainWindow().SetCurrentProfile(m_profile);
    m_services.Main.SetStatusText(std::string(statusText(m_sock.State())));
    m_inputView.focus();
}

bool TServerForm::CanClose() {
    // The question is asked only when the warning is on and this session has open DCC chats; No
    // and Cancel both keep the window open.
    if (!m_settings.DCC.WarnOnClose || m_services.Main.OpenDCCChats(*this) == 0)
        return true;
    return m_services.Prompts.AskYesNoCancel("Are you sure?", std::string(kCloseQuestion)) ==
           TModalResult::mrYes;
}

void TServerForm::Close() {
    m_standing.expire();
    m_sock.OnDisConnect = nullptr;
    m_log.StopLogging();
    if (const FileResult saved = m_settings.Save(m_profile); !saved)
        ShowError("Cannot write " + m_profile.string() + ": " + saved.error);
}

void TServerForm::writeClosingSettings() {
    IniFile profile(m_profile);
    m_settings.Filters.save(profile);
    // The section is erased first so entries of a longer earlier list do not remain; keys count
    // from 1 and Count comes last, so two entries give 1, 2 and Count=2.
    profile.eraseSection("Monitor");
    const std::vector<std::string> monitored = m_monitor.SavedForWriting();
    for (std::size_t i = 0; i < monitored.size(); ++i)
        profile.writeString("Monitor", std::to_string(i + 1), monitored[i]);
    profile.writeInteger("Monitor", "Count", static_cast<int>(monitored.size()));
    profile.UpdateFile();
    // With lookup method 2 the address found by ResolveDCCAddress is kept as the DCC IP.
    if (m_settings.DCC.LookupMethod == 2)
        m_settings.DCC.IP = m_data.DCCAddress;
    m_settings.Save(m_profile);
    SaveWindowPos(m_view.windowGeometry(), m_settings.folders().data() / "WinPos.ini",
                  kWinPosSection, true);
}

} // namespace kelrin

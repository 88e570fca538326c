// The items of a child window's Channel menu and input menu.
#include "base/AtomicFile.h"
#include "config/TSettings.h"
#include "display/CustomConsole.h"
#include "ui/ChildWindowHost.h"
#include "ui/ColorCode.h"
#include "ui/DesktopShell.h"
#include "ui/Dialogs.h"
#include "ui/InputLineView.h"
#include "ui/MainWindowLink.h"
#include "ui/TChildForm.h"

namespace kelrin {

namespace {

constexpr const char* kLogFilter = "Log Files (*.log)|*.log|All Files (*.*)|*.*";
constexpr const char* kBitmapFilter = "Bitmap images (*.bmp)|*.bmp";

} // namespace

void TChildForm::PartChannel() {
    // Parting is just closing the window; the part itself is left to the closing path.
    RequestClose();
}

void TChildForm::ChannelMode() {
    execute("/chanmode");
}

// Setting +b with no mask asks the server for the channel's ban list.
void TChildForm::Banlist() {
    execute("/mode " + m_windowName + " +b");
}

void TChildForm::ToggleMonitor() {
    m_server.SetMonitored(m_windowName, !Monitored());
    // menusChanged lets the view refresh its menu items after each change of state here.
    m_view.menusChanged();
}

// Monitoring is kept by the server session under the window's name, not by the window itself.
bool TChildForm::Monitored() const {
    return m_server.IsMonitored(m_windowName);
}

void TChildForm::StartLogging() {
    m_log.StartLogging();
    m_view.menusChanged();
}

void TChildForm::StopLogging() {
    m_log.StopLogging();
    m_view.menusChanged();
}

// The log is closed while another program has it open, then continued.
void TChildForm::ViewLog() {
    const bool logging = m_log.Logging();
    if (logging)
        m_log.StopLogging();
    // With no log file name nothing is opened, but logging still resumes if it was running.
    if (!m_log.FileName().empty())
        m_services.Shell.OpenDocument(m_log.FileName());
    // Restarting only when it was running before keeps a stopped log stopped.
    if (logging)
        m_log.StartLogging();
    m_view.menusChanged();
}

// Each dialog lets the loop run, and the window may close meanwhile: it is then still there,
// but nothing more is done with it.
void TChildForm::SaveBuffer() {
    const LogOptions logs = LogOptionsFrom(settings().Logs, settings().folders());
    // The save dialog starts in the log folder, with the current log file's name.
    const auto file = m_services.Prompts.SaveFileName(
        {kLogFilter, logs.folder, m_log.FileName().filename().string(), "log", true});
    if (!file || m_closed)
        return;
    std::string bytes;
    // Each console line is written with a CRLF ending, so the file ends in one; an empty console
    // gives an empty file.
    for (std::size_t i = 0; i < m_console.LineCount(); ++i) {
        bytes += m_console.Lines(i);
        bytes += "\r\n";
    }
    const FileResult result = writeFileAtomically(*file, bytes);
    // A failed write is reported with the path and the error text, and nothing else changes.
    if (!result)
        showError("Cannot save the buffer to " + file->string() + ": " + result.error);
}

// The stored number is what Layout.ChannelBGStyle keeps: the callers pass 1 for stretched and 2
// for tiled.
void TChildForm::setBackground(TBackgroundStyle style, int stored) {
    m_console.SetBackgroundStyle(style);
    settings().Layout.ChannelBGStyle = stored;
    m_view.menusChanged();
}

void TChildForm::SelectBackgroundImage() {
    const auto file = m_services.Prompts.OpenFileName({kBitmapFilter, {}, {}, "bmp"});
    if (!file || m_closed)
        return;
    // The setting changes only after the picture loads, so a file that cannot be read leaves the
    // background and the setting as they were.
    if (!m_view.setBackgroundPicture(*file)) {
        showError("Cannot read the picture " + file->string());
        return;
    }
    settings().Layout.ChannelBGImage = settings().folders().toSetting(*file);
    // A newly chosen picture starts stretched.
    setBackground(TBackgroundStyle::bsStretched, 1);
}

void TChildForm::TileBackground() {
    setBackground(TBackgroundStyle::bsTiled, 2);
}

void TChildForm::StretchBackground() {
    setBackground(TBackgroundStyle::bsStretched, 1);
}

void TChildForm::RemoveBackground() {
    // Only the image path is cleared from the settings; the stored style number stays as it was.
    m_view.clearBackgroundPicture();
    m_console.SetBackgroundStyle(TBackgroundStyle::bsNoBitmap);
    settings().Layout.ChannelBGImage.clear();
    m_view.menusChanged();
}

// The main window's picture for this window only; nothing is stored.
void TChildForm::UseWallpaper() {
    const std::filesystem::path wallpaper = mainWindow().BackgroundPicture();
    // An empty path, or a picture the view cannot load, leaves the background as it was.
    if (wallpaper.empty() || !m_view.setBackgroundPicture(wallpaper))
        return;
    m_console.SetBackgroundStyle(TBackgroundStyle::bsTiled);
    m_view.menusChanged();
}

void TChildForm::ToggleStayOnTop() {
    // The form keeps the flag and the view only applies it.
    m_stayOnTop = !m_stayOnTop;
    m_view.setStayOnTop(m_stayOnTop);
    m_view.menusChanged();
}

void TChildForm::ColorPicker() {
    const std::optional<TColor> color = m_services.Prompts.PickColor();
    // The code is appended to the text as it is when the picker closes, not as it was when it
    // opened.
    if (color && !m_closed)
        m_inputView.setText(AppendColorCode(m_inputView.text(), *color));
}

void TChildForm::ToggleMultiLine() {
    // Toggles from the input's own state, so the two cannot drift apart.
    m_input.SetMultiLine(!m_input.MultiLine());
    m_view.menusChanged();
}

} // namespace kelrin

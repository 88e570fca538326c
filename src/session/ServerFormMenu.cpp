// The server window's menu: logging, saving the buffer, backgrounds, stay on top, and the
// input line's colour picker.
#include "base/AtomicFile.h"
#include "display/CustomConsole.h"
#include "session/TServerForm.h"
#include "ui/ColorCode.h"
#include "ui/Dialogs.h"
#include "ui/InputLineView.h"
#include "ui/ServerMainWindow.h"

namespace kelrin {

namespace {

constexpr const char* kLogFilter = "Log Files (*.log)|*.log|All Files (*.*)|*.*";
constexpr const char* kBitmapFilter = "Bitmap images (*.bmp)|*.bmp";

} // namespace

void TServerForm::StartLogging() {
    m_log.StartLogging();
    // The menus show whether logging is on, so they are refreshed after each change.
    m_view.menusChanged();
}

void TServerForm::StopLogging() {
    m_log.StopLogging();
    m_view.menusChanged();
}

// Each dialog lets the loop run, and the window may close meanwhile. The dialog proposes the
// current log's name while logging.
void TServerForm::SaveBuffer() {
    const LogOptions logs = LogOptionsFrom(m_settings.Logs, m_settings.folders());
    const std::string name = m_log.Logging() ? m_log.FileName().filename().string() : std::string();
    const LifetimeGuard::Token token = Token();
    const auto file = m_services.Prompts.SaveFileName({kLogFilter, logs.folder, name, "log", true});
    if (!file || !token.alive())
        return;
    std::string bytes;
    // Every console line is written followed by CRLF, the last one included; an empty console
    // gives an empty file.
    for (std::size_t i = 0; i < m_console.LineCount(); ++i) {
        bytes += m_console.Lines(i);
        bytes += "\r\n";
    }
    // A failed write is reported with its error and nothing else is tried.
    if (const FileResult result = writeFileAtomically(*file, bytes); !result)
        ShowError("Cannot save the buffer to " + file->string() + ": " + result.error);
}

// The console style and the number stored in ServerBGStyle are set together: stretched is stored
// as 1 and tiled as 2.
void TServerForm::setBackground(TBackgroundStyle style, int stored) {
    m_console.SetBackgroundStyle(style);
    m_settings.Layout.ServerBGStyle = stored;
    m_view.menusChanged();
}

void TServerForm::SelectBackgroundImage() {
    const LifetimeGuard::Token token = Token();
    const auto file = m_services.Prompts.OpenFileName({kBitmapFilter, {}, {}, "bmp"});
    if (!file || !token.alive())
        return;
    // The picture is read before anything is stored, so an unreadable file leaves the settings as
    // they were.
    if (!m_view.setBackgroundPicture(*file)) {
        ShowError("Cannot read the picture " + file->string());
        return;
    }
    // The path is kept in the settings' own form, and a newly chosen picture is always stretched.
    m_settings.Layout.ServerBGImage = m_settings.folders().toSetting(*file);
    setBackground(TBackgroundStyle::bsStretched, 1);
}

// The main window's picture for this window only; nothing is stored.
void TServerForm::UseWallpaper() {
    const std::filesystem::path wallpaper = m_services.Main.BackgroundPicture();
    // Without a main window picture, or with one that cannot be read, nothing changes.
    if (wallpaper.empty() || !m_view.setBackgroundPicture(wallpaper))
        return;
    m_console.SetBackgroundStyle(TBackgroundStyle::bsTiled);
    m_view.menusChanged();
}

void TServerForm::TileBackground() {
    setBackground(TBackgroundStyle::bsTiled, 2);
}

void TServerForm::StretchBackground() {
    setBackground(TBackgroundStyle::bsStretched, 1);
}

void TServerForm::RemoveBackground() {
    m_view.clearBackgroundPicture();
    m_console.SetBackgroundStyle(TBackgroundStyle::bsNoBitmap);
    // Only the image setting is cleared; ServerBGStyle keeps its number.
    m_settings.Layout.ServerBGImage.clear();
    m_view.menusChanged();
}

void TServerForm::ToggleStayOnTop() {
    // The view and the menus both follow the new value.
    m_stayOnTop = !m_stayOnTop;
    m_view.setStayOnTop(m_stayOnTop);
    m_view.menusChanged();
}

void TServerForm::ColorPicker() {
    const LifetimeGuard::Token token = Token();
    const std::optional<TColor> color = m_services.Prompts.PickColor();
    // The colour code goes at the end of the input text, and only when a colour was picked and the
    // window outlived the dialog.
    if (color && token.alive())
        m_inputView.setText(AppendColorCode(m_inputView.text(), *color));
}

} // namespace kelrin

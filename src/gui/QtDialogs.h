#pragma once

#include "ui/DesktopShell.h"
#include "ui/Dialogs.h"

#include <QString>

class QWidget;

namespace kelrin {

// "Log Files (*.log)|*.log|All Files (*.*)|*.*" as Qt's file dialogs write filters:
// "Log Files (*.log);;All Files (*.*)". A description without its patterns gets them added.
QString qtFileFilter(const std::string& filter);

// The platform's message boxes, file and colour dialogs and document opening.
class QtDialogs : public Dialogs, public DesktopShell {
public:
    // Dialogs open over parent; none centres them on the screen.
    explicit QtDialogs(QWidget* parent = nullptr)
        : m_parent(parent) {}

    TModalResult AskYesNoCancel(const std::string& title, const std::string& text) override;
    bool AskYesNo(const std::string& title, const std::string& text, bool yesIsDefault) override;
    std::optional<std::string> AskText(const std::string& title, const std::string& prompt,
                                       const std::string& proposed) override;
    std::optional<std::filesystem::path> SaveFileName(const FileDialogOptions& options) override;
    std::optional<std::filesystem::path> OpenFileName(const FileDialogOptions& options) override;
    std::optional<TColor> PickColor() override;
    void ShowError(const std::string& text) override;
    void ShowMessage(const std::string& title, const std::string& text) override;
    std::optional<std::filesystem::path> AskFolder(const std::filesystem::path& start) override;
    void OpenDocument(const std::filesystem::path& file) override;
    void OpenUrl(const std::string& url) override;

private:
    std::optional<std::filesystem::path> askFile(const FileDialogOptions& options, bool save);

    QWidget* m_parent;
};

} // namespace kelrin

#pragma once

#include "ui/DesktopShell.h"
#include "ui/Dialogs.h"

#include <optional>
#include <string>
#include <vector>

namespace kelrin::test {

// Dialogs answered from the answers set beforehand; every question is recorded.
class FakeDialogs : public Dialogs, public DesktopShell {
public:
    TModalResult AskYesNoCancel(const std::string& title, const std::string& text) override;
    std::optional<std::filesystem::path> SaveFileName(const FileDialogOptions& options) override;
    std::optional<std::filesystem::path> OpenFileName(const FileDialogOptions& options) override;
    std::optional<TColor> PickColor() override;
    void OpenDocument(const std::filesystem::path& file) override;

    TModalResult answer = TModalResult::mrCancel;
    std::optional<std::filesystem::path> file;
    std::optional<TColor> color;

    std::vector<std::string> questions;
    std::vector<FileDialogOptions> fileRequests;
    std::vector<std::filesystem::path> opened;
};

} // namespace kelrin::test

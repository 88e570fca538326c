/*
 * Pairs the dialog and desktop shell interfaces in one fake. Each prompt appends to questions or
 * fileRequests, may run whileOpen, and then returns its preset answer field unchanged. Errors,
 * messages, opened documents and URLs are only collected.
 */
#pragma once

#include "ui/DesktopShell.h"
#include "ui/Dialogs.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kelrin::test {

// Dialogs answered from the answers set beforehand; every question is recorded.
class FakeDialogs : public Dialogs, public DesktopShell {
public:
    TModalResult AskYesNoCancel(const std::string& title, const std::string& text) override;
    bool AskYesNo(const std::string& title, const std::string& text, bool yesIsDefault) override;
    std::optional<std::string> AskText(const std::string& title, const std::string& prompt,
                                       const std::string& proposed) override;
    std::optional<std::filesystem::path> SaveFileName(const FileDialogOptions& options) override;
    std::optional<std::filesystem::path> OpenFileName(const FileDialogOptions& options) override;
    std::optional<TColor> PickColor() override;
    void ShowError(const std::string& text) override;
    // Joined with a pipe rather than the colon used in questions, so title Info and text Done give
    // "Info|Done".
    void ShowMessage(const std::string& title, const std::string& text) override {
        messages.push_back(title + "|" + text);
    }
    // Like the other prompts, it records first and then runs whileOpen, so the callback can
    // already see the question.
    std::optional<std::filesystem::path> AskFolder(const std::filesystem::path& start) override {
        questions.push_back("folder " + start.string());
        runWhileOpen();
        return folder;
    }
    void OpenDocument(const std::filesystem::path& file) override;
    void OpenUrl(const std::string& url) override { urls.push_back(url); }

    // Runs once, inside the next dialog, as the loop a real dialog runs would.
    std::function<void()> whileOpen;

    // Used by both AskYesNoCancel and AskYesNo. Left as mrCancel, AskYesNo answers false.
    TModalResult answer = TModalResult::mrCancel;
    // This one answer is returned by both SaveFileName and OpenFileName.
    std::optional<std::filesystem::path> file;
    std::optional<TColor> color;
    std::optional<std::string> text; // the answer to text prompts; nothing cancels
    std::optional<std::filesystem::path> folder;

    std::vector<std::string> questions;
    std::vector<FileDialogOptions> fileRequests;
    std::vector<std::filesystem::path> opened;
    std::vector<std::string> urls;
    std::vector<std::string> errors;
    std::vector<std::string> messages;

private:
    void runWhileOpen();
};

} // namespace kelrin::test

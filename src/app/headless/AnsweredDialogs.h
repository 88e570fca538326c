#pragma once

#include "ui/DesktopShell.h"
#include "ui/Dialogs.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace kelrin {

class TextOutput;

// Prompts and message boxes answered from the --answer values, in order. When none is left a
// message box takes its default button and any other prompt is cancelled. Each question and
// the answer used are written out.
class AnsweredDialogs : public Dialogs, public DesktopShell {
public:
    using WindowName = std::function<std::string()>;

    AnsweredDialogs(TextOutput& output, std::vector<std::string> answers, WindowName activeWindow);

    TModalResult AskYesNoCancel(const std::string& title, const std::string& text) override;
    bool AskYesNo(const std::string& title, const std::string& text, bool yesIsDefault) override;
    std::optional<std::string> AskText(const std::string& title, const std::string& prompt,
                                       const std::string& proposed) override;
    void ShowError(const std::string& text) override;
    void ShowMessage(const std::string& title, const std::string& text) override;
    std::optional<std::filesystem::path> AskFolder(const std::filesystem::path& start) override;
    std::optional<std::filesystem::path> SaveFileName(const FileDialogOptions& options) override;
    std::optional<std::filesystem::path> OpenFileName(const FileDialogOptions& options) override;
    std::optional<TColor> PickColor() override;
    // There is no desktop to open a file or a link on.
    void OpenDocument(const std::filesystem::path&) override {}
    void OpenUrl(const std::string&) override {}

private:
    std::optional<std::string> next();
    void told(const std::string& title, const std::string& text, const std::string& answer);

    TextOutput& m_output;
    std::deque<std::string> m_answers;
    WindowName m_activeWindow;
};

} // namespace kelrin

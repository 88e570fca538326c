#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace kelrin {

// A file dialog as the editors ask for one; filter is in the "Name (*.ext)|*.ext|..." form.
struct FileDialogRequest {
    std::string filter;
    std::filesystem::path folder;
    std::string fileName;          // proposed, may be empty
    std::string defaultExtension;  // without the dot, may be empty
    bool confirmOverwrite = false; // a save dialog asks before replacing a file

    bool operator==(const FileDialogRequest&) const = default;
};

enum class DialogAnswer { Yes, No, Cancel };

// The prompts and dialogs that the alias and events editors need from their windows.
class EditorDialogs {
public:
    virtual ~EditorDialogs() = default;

    // The text entered, or nothing when cancelled.
    virtual std::optional<std::string> askText(const std::string& title, const std::string& prompt,
                                               const std::string& proposed) = 0;
    virtual bool askYesNo(const std::string& title, const std::string& question,
                          bool yesIsDefault) = 0;
    virtual DialogAnswer askYesNoCancel(const std::string& title, const std::string& question) = 0;
    virtual std::optional<std::filesystem::path> askOpenFile(const FileDialogRequest& request) = 0;
    virtual std::optional<std::filesystem::path> askSaveFile(const FileDialogRequest& request) = 0;
    virtual void showError(const std::string& text) = 0;
};

} // namespace kelrin

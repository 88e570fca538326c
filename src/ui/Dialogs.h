#pragma once

#include "display/Color.h"

#include <filesystem>
#include <optional>
#include <string>

namespace kelrin {

enum class TModalResult { mrYes, mrNo, mrCancel };

// A file dialog; filter is written "Description|pattern|Description|pattern".
struct FileDialogOptions {
    std::string filter;
    std::filesystem::path folder;
    std::string fileName;         // proposed, may be empty
    std::string defaultExtension; // without the dot, may be empty
    bool confirmOverwrite = false;
    std::string title = {}; // empty: the dialog's own
    bool operator==(const FileDialogOptions&) const = default;
};

// The modal questions windows ask the user. Each waits for the answer while the program
// keeps running.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual TModalResult AskYesNoCancel(const std::string& title, const std::string& text) = 0;
    virtual bool AskYesNo(const std::string& title, const std::string& text, bool yesIsDefault) = 0;
    // The text entered, or nothing when cancelled.
    virtual std::optional<std::string> AskText(const std::string& title, const std::string& prompt,
                                               const std::string& proposed) = 0;
    virtual std::optional<std::filesystem::path> SaveFileName(const FileDialogOptions& options) = 0;
    virtual std::optional<std::filesystem::path> OpenFileName(const FileDialogOptions& options) = 0;
    virtual std::optional<TColor> PickColor() = 0;
    virtual void ShowError(const std::string& text) = 0;
    // A message to read, with an OK button.
    virtual void ShowMessage(const std::string& title, const std::string& text) = 0;
    // A folder chosen starting in start; nothing when cancelled.
    virtual std::optional<std::filesystem::path> AskFolder(const std::filesystem::path& start) = 0;
};

} // namespace kelrin

#pragma once

#include "display/Color.h"

#include <filesystem>
#include <optional>
#include <string>

namespace kelrin {

enum class TModalResult { mrYes, mrNo, mrCancel };

// Filters are written "Description|pattern|Description|pattern".
struct FileDialogRequest {
    std::string Filter;
    std::string DefaultExtension; // ".log"; empty for none
    std::filesystem::path Folder;
    std::string FileName;
};

// The modal questions windows ask the user. Each waits for the answer while the program
// keeps running.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual TModalResult AskYesNoCancel(const std::string& title, const std::string& text) = 0;
    virtual std::optional<std::filesystem::path> SaveFileName(const FileDialogRequest& request) = 0;
    virtual std::optional<std::filesystem::path> OpenFileName(const FileDialogRequest& request) = 0;
    virtual std::optional<TColor> PickColor() = 0;
};

} // namespace kelrin

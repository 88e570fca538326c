#pragma once

#include "ui/WindowKind.h"

#include <filesystem>

namespace kelrin {

class Folders;
struct PopupFiles;

// The popup files of a child window; an empty path for a menu the window does not have.
struct ChildPopupFiles {
    std::filesystem::path Console;
    std::filesystem::path NickList;
};

// The files named in the profile's Popups section for a window kind (a name without a
// folder lies in the data folder), each created holding a single "-" line when missing.
ChildPopupFiles PreparePopupFiles(TWindowKind kind, const PopupFiles& popups,
                                  const Folders& folders);

} // namespace kelrin

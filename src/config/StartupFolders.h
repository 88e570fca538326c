#pragma once

#include "config/Folders.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace kelrin {

// Shows the user a message about the start-up; the caller decides how.
using StartupReporter = std::function<void(const std::string& message)>;

struct StartupFolders {
    std::filesystem::path profile;
    std::filesystem::path logs;
    std::filesystem::path media;
    std::filesystem::path downloads;
    std::filesystem::path uploads;
};

// The profile named in kelrin.ini (the data folder's "default.kpf" when that file does not
// exist) and its four folders, each created when missing. A folder that cannot be created
// is replaced by its default under the data folder, and the reporter is told.
StartupFolders resolveStartupFolders(const Folders& folders, const StartupReporter& report);

// The folder of plug-ins, "Plugins" in the data folder (the program folder of an installation
// is read-only), created here when missing: for whatever loads a plug-in, when it first
// needs one, never at start-up. Nothing, and the reporter told, when it cannot be created.
std::optional<std::filesystem::path> pluginsFolder(const Folders& folders,
                                                   const StartupReporter& report);

} // namespace kelrin

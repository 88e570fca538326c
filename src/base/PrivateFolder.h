#pragma once

#include <filesystem>

namespace kelrin {

// Creates the folder and every missing folder above it owner-only (0700), whatever the
// process's umask allows: the data tree holds logs, received files and settings that name
// whom the user talks to. Folders that exist keep their mode. True when the folder exists
// afterwards.
bool createPrivateFolders(const std::filesystem::path& folder);

} // namespace kelrin

#pragma once

#include "base/AtomicFile.h"
#include "config/Folders.h"

#include <filesystem>
#include <string>
#include <vector>

namespace kelrin {

// autoconn.ini in the data folder: plain text, one profile path per line, each opened at
// start-up. Blank lines are skipped, a missing file is an empty list.
struct AutoConnectList {
    std::vector<std::string> profiles;

    static std::filesystem::path path(const Folders& folders);

    // On a read error the list is empty and the error is returned.
    FileResult load(const std::filesystem::path& file);
    FileResult save(const std::filesystem::path& file) const;
};

} // namespace kelrin

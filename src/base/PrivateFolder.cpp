#include "base/PrivateFolder.h"

#include <sys/stat.h>

namespace kelrin {

bool createPrivateFolders(const std::filesystem::path& folder) {
    std::error_code error;
    if (std::filesystem::is_directory(folder, error))
        return true;
    if (folder.has_parent_path() && folder.parent_path() != folder &&
        !createPrivateFolders(folder.parent_path()))
        return false;
    // No access for others from the start, so there is no moment to list it; the mode is
    // set again in case the umask took some of the owner's.
    if (::mkdir(folder.c_str(), 0700) == 0)
        ::chmod(folder.c_str(), 0700);
    return std::filesystem::is_directory(folder, error);
}

} // namespace kelrin

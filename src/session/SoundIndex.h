#pragma once

#include "base/FileStamp.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kelrin {

// The files of the sound folder's tree by name, so a request costs a lookup rather than a walk
// of the folder. The tree is walked once, and again when the folder named changes or one of
// its folders gained, lost or renamed an entry; with a clock the folders are looked at no more
// than once every kLookEveryMs, since a flood of requests must not pay a stat per folder each.
// Folder links are not followed, so every file found lies inside the folder.
class SoundIndex {
public:
    static constexpr std::int64_t kLookEveryMs = 1000;

    void setClock(MonotonicClock clock) { m_clock = std::move(clock); }

    // The file of that plain name (without regard to case) in the folder or its subfolders;
    // else, when soundsAlike, the first in path order whose name has the same sounds-alike
    // code. A name that is not a plain file name finds nothing.
    std::optional<std::filesystem::path> Find(const std::filesystem::path& folder,
                                              std::string_view name, bool soundsAlike);

private:
    bool stale(const std::filesystem::path& folder);
    void build(const std::filesystem::path& folder);

    MonotonicClock m_clock;
    std::int64_t m_lookedAt = 0;
    bool m_built = false;
    std::filesystem::path m_folder;
    std::vector<std::pair<std::filesystem::path, FileStamp>> m_folders;
    std::vector<std::filesystem::path> m_files;            // in path order
    std::unordered_map<std::string, std::size_t> m_byName; // lower-case name -> first file
    std::unordered_map<std::string, std::size_t> m_byCode; // sounds-alike code -> first file
};

} // namespace kelrin

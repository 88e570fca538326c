#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

namespace kelrin {

// What tells one version of a file on disk from another without reading it. The modification
// time alone is not enough: a rewrite within the same clock tick keeps it, so the size, the
// inode (a file replaced by rename is a new inode) and the status-change time count too,
// all to the nanosecond the file system keeps.
struct FileStamp {
    int error = 0; // errno of a failed stat; ENOENT for a missing file
    std::uintmax_t device = 0;
    std::uintmax_t inode = 0;
    std::uintmax_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;

    bool operator==(const FileStamp&) const = default;
};

FileStamp stampOf(const std::filesystem::path& path);

// Monotonic milliseconds, as the reactor's tickMs() gives them.
using MonotonicClock = std::function<std::int64_t()>;

// Tells a reader of a file whether it must read the file again.
//
// Without a clock it looks at the disk on every call. With one it looks at most once per
// clock tick: a stat costs about a microsecond, so a flood of events must not pay one each,
// while no person or program changes a file and then an event within the same millisecond.
// Changes the program makes itself should call forget(), which counts at once.
class FileWatch {
public:
    FileWatch() = default;
    explicit FileWatch(std::filesystem::path path)
        : m_path(std::move(path)) {}

    const std::filesystem::path& path() const { return m_path; }
    // A new path counts as changed.
    void setPath(std::filesystem::path path);
    // True the first time, after forget(), and whenever the file on disk differs from when
    // changed() last returned true. Call it before reading, so a write that lands between
    // the check and the read is seen as a change next time.
    bool changed();
    void forget() { m_known = false; }
    void setClock(MonotonicClock clock) { m_clock = std::move(clock); }

private:
    std::filesystem::path m_path;
    FileStamp m_stamp;
    bool m_known = false;
    MonotonicClock m_clock;
    std::int64_t m_lookedAt = 0; // the clock's reading at the last look
};

} // namespace kelrin

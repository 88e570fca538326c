/*
 * Takes a file's stat fields as a FileStamp and lets FileWatch compare each new stamp with the one
 * it last reported, an optional clock limiting how often it looks.
 */
#include "base/FileStamp.h"

#include <cerrno>
#include <sys/stat.h>

namespace kelrin {

namespace {

std::int64_t nanoseconds(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

} // namespace

FileStamp stampOf(const std::filesystem::path& path) {
    struct stat info {};
    FileStamp stamp;
    if (::stat(path.c_str(), &info) != 0) {
        // Only errno is kept, so a file that stays missing gives equal stamps and is not reported
        // again.
        stamp.error = errno;
        return stamp;
    }
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    stamp.size = static_cast<std::uintmax_t>(info.st_size);
    stamp.modifiedNs = nanoseconds(info.st_mtim);
    stamp.changedNs = nanoseconds(info.st_ctim);
    return stamp;
}

void FileWatch::setPath(std::filesystem::path path) {
    if (path != m_path)
        m_known = false;
    m_path = std::move(path);
}

bool FileWatch::changed() {
    if (m_clock) {
        std::int64_t tick = m_clock();
        // A repeated clock reading skips the stat; an unknown path is always looked at.
        if (m_known && tick == m_lookedAt)
            return false;
        m_lookedAt = tick;
    }
    FileStamp now = stampOf(m_path);
    if (m_known && now == m_stamp)
        return false;
    m_stamp = now;
    m_known = true;
    return true;
}

} // namespace kelrin

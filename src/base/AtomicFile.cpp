#include "base/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelrin {

namespace {

std::string describe(const std::filesystem::path& path, int error) {
    return path.string() + ": " + std::strerror(error);
}

FileResult failure(const std::filesystem::path& path, int error) {
    return {false, describe(path, error)};
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The file the bytes must land in: the target of a symbolic link, so the link survives.
std::filesystem::path resolveTarget(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error))
        return path;
    std::filesystem::path target = std::filesystem::weakly_canonical(path, error);
    return error ? path : target;
}

// A replaced file keeps its permissions; a new one stays as created, owner-only.
bool keepPermissions(int fd, const std::filesystem::path& target) {
    struct stat info {};
    if (::stat(target.c_str(), &info) != 0)
        return true;
    return ::fchmod(fd, info.st_mode & 07777) == 0;
}

// Profiles hold passwords, so the bytes never sit in a file more open than the one they
// replace, and a new file is readable by its owner only. A temporary file left by a crash
// would keep its old mode through O_TRUNC, so it goes first.
int createTemporary(const std::filesystem::path& temporary) {
    ::unlink(temporary.c_str());
    return ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
}

// Makes the rename itself durable; a failure here no longer risks the file's contents.
void syncFolder(const std::filesystem::path& target) {
    std::filesystem::path folder = target.parent_path();
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

std::filesystem::path temporaryPathFor(const std::filesystem::path& target) {
    // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on "." + to_string().
    std::string suffix = ".";
    suffix += std::to_string(::getpid());
    suffix += ".tmp";
    std::filesystem::path temporary = target;
    temporary += suffix;
    return temporary;
}

FileContents readWholeFile(const std::filesystem::path& path) {
    FileContents contents;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        bool missing = errno == ENOENT || errno == ENOTDIR;
        contents.status = missing ? FileContents::Status::Missing : FileContents::Status::Failed;
        if (!missing)
            contents.error = describe(path, errno);
        return contents;
    }
    char buffer[65536];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            contents = {FileContents::Status::Failed, {}, describe(path, errno)};
            break;
        }
        if (got == 0) {
            contents.status = FileContents::Status::Ok;
            break;
        }
        contents.bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return contents;
}

FileResult writeFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::path target = resolveTarget(path);
    std::filesystem::path temporary = temporaryPathFor(target);
    int fd = createTemporary(temporary);
    if (fd < 0)
        return failure(temporary, errno);
    bool written = keepPermissions(fd, target) && writeAll(fd, bytes) && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written && ::rename(temporary.c_str(), target.c_str()) == 0) {
        syncFolder(target);
        return {};
    }
    if (written)
        error = errno;
    ::unlink(temporary.c_str());
    return failure(target, error);
}

} // namespace kelrin

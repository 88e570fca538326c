/*
 * Opens a log file for appending with POSIX calls and writes whole lines ending in CR LF. A line
 * is retried after short or interrupted writes until all of it is out or a real error stops it.
 * The object owns the descriptor and closes it when destroyed.
 */
#include "display/TLogFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace kelrin {

std::unique_ptr<TLogFile> TLogFile::Open(const std::filesystem::path& fileName,
                                         std::string& error) {
    // Non-blocking so that a FIFO under a log's name cannot hang the program.
    const int fd = ::open(fileName.c_str(),
                          O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0600);
    if (fd < 0) {
        error = std::strerror(errno);
        return nullptr;
    }
    return std::unique_ptr<TLogFile>(new TLogFile(fileName, fd));
}

TLogFile::TLogFile(std::filesystem::path fileName, int fd)
    : m_fileName(std::move(fileName))
    , m_fd(fd) {}

TLogFile::~TLogFile() {
    ::close(m_fd);
}

FileResult TLogFile::WriteLine(std::string_view line) {
    std::string bytes;
    bytes.reserve(line.size() + 2);
    bytes.append(line);
    bytes.append("\r\n");
    std::size_t written = 0;
    // On the non-blocking descriptor, a full pipe makes write fail with EAGAIN, which ends the
    // loop as an error carrying its reason.
    while (written < bytes.size()) {
        const ssize_t n = ::write(m_fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        // A write of zero bytes is treated as failure, so the loop cannot spin without progress.
        if (n <= 0)
            return {false, n < 0 ? std::strerror(errno) : "nothing written"};
        written += static_cast<std::size_t>(n);
    }
    return {};
}

} // namespace kelrin

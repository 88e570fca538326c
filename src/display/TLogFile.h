#pragma once

#include "base/AtomicFile.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace kelrin {

// One open log file, written at its end. Windows whose log names coincide share one through
// LogFileTable, which counts them.
class TLogFile {
public:
    // Creates the file, or opens it for appending when it exists; nullptr and the reason in
    // error when it cannot. New files are readable by their owner only: logs hold private talk.
    static std::unique_ptr<TLogFile> Open(const std::filesystem::path& fileName,
                                          std::string& error);
    TLogFile(const TLogFile&) = delete;
    TLogFile& operator=(const TLogFile&) = delete;
    ~TLogFile();

    const std::filesystem::path& FileName() const { return m_fileName; }
    // The number of windows writing to it.
    int RefCount() const { return m_refCount; }

    // Appends the line and CR LF in one write, so each line has left the program before the
    // next is written.
    FileResult WriteLine(std::string_view line);

private:
    friend class LogFileTable;
    TLogFile(std::filesystem::path fileName, int fd);

    std::filesystem::path m_fileName;
    int m_fd;
    int m_refCount = 0;
};

} // namespace kelrin

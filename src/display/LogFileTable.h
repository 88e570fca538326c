#pragma once

#include "base/AsciiCase.h"
#include "base/AtomicFile.h"
#include "display/TLogFile.h"

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace kelrin {

class Reactor;

// The open log files of the program, keyed by file name without regard to case, so that two
// windows whose log names coincide write into one file. It outlives the windows that log.
class LogFileTable {
public:
    explicit LogFileTable(const Reactor& clock);
    LogFileTable(const LogFileTable&) = delete;
    LogFileTable& operator=(const LogFileTable&) = delete;
    ~LogFileTable();

    // The registered log of that name with one more writer, or the file opened and registered
    // for one; nullptr (and the reason in error when given) when it cannot be opened.
    TLogFile* OpenLog(const std::filesystem::path& fileName, std::string* error = nullptr);
    // One writer fewer; the last one closes the file.
    void CloseLog(TLogFile* log);
    // "[hh:nn] " + line, preceded by "(" + windowName + ") " while the file is shared.
    FileResult WriteLog(TLogFile& log, std::string_view windowName, std::string_view line);

    TLogFile* Find(const std::filesystem::path& fileName) const;
    std::size_t OpenCount() const { return m_files.size(); }
    const Reactor& Clock() const { return m_clock; }

private:
    static std::string keyOf(const std::filesystem::path& fileName);

    const Reactor& m_clock;
    std::map<std::string, std::unique_ptr<TLogFile>, LessIgnoreCase> m_files;
};

} // namespace kelrin

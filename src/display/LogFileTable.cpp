/*
 * Shares open log files among windows by reference count: OpenLog registers or reuses a file,
 * WriteLog stamps lines with the clock's time, and CloseLog drops a writer, destroying the file
 * object when the last one leaves.
 */
#include "display/LogFileTable.h"

#include "platform/Reactor.h"

namespace kelrin {

LogFileTable::LogFileTable(const Reactor& clock)
    : m_clock(clock) {}

LogFileTable::~LogFileTable() = default;

std::string LogFileTable::keyOf(const std::filesystem::path& fileName) {
    // Normalising first makes "logs/./a.log" and "logs/a.log" one key; case is ignored by the
    // map's comparison.
    return fileName.lexically_normal().string();
}

TLogFile* LogFileTable::OpenLog(const std::filesystem::path& fileName, std::string* error) {
    const std::string key = keyOf(fileName);
    if (const auto found = m_files.find(key); found != m_files.end()) {
        ++found->second->m_refCount;
        return found->second.get();
    }
    std::string reason;
    std::unique_ptr<TLogFile> log = TLogFile::Open(fileName, reason);
    if (!log) {
        if (error)
            *error = reason;
        return nullptr;
    }
    log->m_refCount = 1;
    return m_files.emplace(key, std::move(log)).first->second.get();
}

void LogFileTable::CloseLog(TLogFile* log) {
    if (!log || --log->m_refCount > 0)
        return;
    // The TLogFile is destroyed here, so a pointer from OpenLog must not be used after its last
    // CloseLog.
    m_files.erase(keyOf(log->FileName()));
}

FileResult LogFileTable::WriteLog(TLogFile& log, std::string_view windowName,
                                  std::string_view line) {
    std::string text = "[" + m_clock.now().format("hh:nn") + "] ";
    if (log.RefCount() > 1) {
        text.push_back('(');
        text.append(windowName);
        text.append(") ");
    }
    text.append(line);
    return log.WriteLine(text);
}

TLogFile* LogFileTable::Find(const std::filesystem::path& fileName) const {
    const auto found = m_files.find(keyOf(fileName));
    return found == m_files.end() ? nullptr : found->second.get();
}

} // namespace kelrin

/*
 * Keeps the parsed table of one alias file and reads the file again only when its FileWatch
 * reports a change. Each read builds a new shared table, so callers still holding the old one keep
 * a valid copy.
 */
#include "interpreter/AliasFile.h"

#include "base/AtomicFile.h"

namespace kelrin {

AliasFile::AliasFile()
    : m_table(std::make_shared<AliasTable>()) {}

AliasFile::AliasFile(std::filesystem::path path)
    : m_watch(std::move(path))
    , m_table(std::make_shared<AliasTable>()) {}

void AliasFile::setPath(std::filesystem::path path) {
    m_watch.setPath(std::move(path));
}

std::shared_ptr<const AliasTable> AliasFile::table() {
    if (m_watch.changed())
        read();
    return m_table;
}

void AliasFile::read() {
    FileContents contents = readWholeFile(m_watch.path());
    // Only a Failed read sets an error; any other status clears the error left by an earlier read.
    m_readError = contents.status == FileContents::Status::Failed ? contents.error : "";
    m_table = std::make_shared<AliasTable>(AliasTable::parse(contents.bytes));
}

} // namespace kelrin

#pragma once

#include "base/FileStamp.h"
#include "interpreter/AliasTable.h"

#include <filesystem>
#include <memory>
#include <string>

namespace kelrin {

// The alias file as lookups see it: edits on disk count from the next lookup, but the file
// is read again only when it changed, so a lookup costs a stat, not a read.
class AliasFile {
public:
    AliasFile();
    explicit AliasFile(std::filesystem::path path);

    const std::filesystem::path& path() const { return m_watch.path(); }
    void setPath(std::filesystem::path path);
    // Look at the disk at most once per tick of this clock (see FileWatch).
    void setClock(MonotonicClock clock) { m_watch.setClock(std::move(clock)); }
    // The program wrote the file: read it again at the next use.
    void forget() { m_watch.forget(); }

    // The entries as the file holds them now; a missing file has none. The table stays valid
    // for as long as it is held, even when the file is read again meanwhile.
    std::shared_ptr<const AliasTable> table();
    // Why the file could not be read; empty when it was read or does not exist.
    const std::string& readError() const { return m_readError; }

private:
    void read();

    FileWatch m_watch;
    std::shared_ptr<const AliasTable> m_table;
    std::string m_readError;
};

} // namespace kelrin

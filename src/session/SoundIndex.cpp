/*
 * Keeps an index of the files under one sound folder so that a request is answered from maps
 * rather than a walk. Find checks the name, rebuilds when stale() says so, then tries the
 * lower-cased file name and, if allowed, the sounds-alike code. The maps hold positions into
 * m_files, so build must refill all three together.
 */
#include "session/SoundIndex.h"

#include "base/AsciiCase.h"
#include "session/SoundRequest.h"

#include <algorithm>

namespace kelrin {

namespace fs = std::filesystem;

std::optional<fs::path> SoundIndex::Find(const fs::path& folder, std::string_view name,
                                         bool soundsAlike) {
    if (!IsPlainFileName(name))
        return std::nullopt;
    // A request for another folder, or the first ever, always rebuilds; otherwise the folder
    // stamps decide.
    if (stale(folder))
        build(folder);
    // The key is the whole lower-cased file name with its extension, so "ding" does not find
    // "ding.wav" here, only through the sounds-alike code if that is allowed.
    if (const auto found = m_byName.find(toLowerAscii(name)); found != m_byName.end())
        return m_files[found->second];
    if (!soundsAlike)
        return std::nullopt;
    if (const auto found = m_byCode.find(SoundCode(name)); found != m_byCode.end())
        return m_files[found->second];
    return std::nullopt;
}

bool SoundIndex::stale(const fs::path& folder) {
    if (!m_built || folder != m_folder)
        return true;
    // Without a clock the stamps are read on every call. With one, m_lookedAt moves only when a
    // look is taken: looked at 5000, asked at 5600, 600 < 1000, so no stat is made.
    if (m_clock) {
        const std::int64_t now = m_clock();
        if (now - m_lookedAt < kLookEveryMs)
            return false;
        m_lookedAt = now;
    }
    return std::any_of(m_folders.begin(), m_folders.end(),
                       [](const auto& known) { return stampOf(known.first) != known.second; });
}

// Stamps are taken before the walk, so an entry added meanwhile shows as a change next time.
void SoundIndex::build(const fs::path& folder) {
    m_built = true;
    m_folder = folder;
    m_lookedAt = m_clock ? m_clock() : 0;
    m_folders = {{folder, stampOf(folder)}};
    m_files.clear();
    std::error_code error;
    fs::recursive_directory_iterator walk(folder, fs::directory_options::skip_permission_denied,
                                          error);
    // The walk stops at the first error it reports, leaving whatever was gathered up to then as
    // the index.
    for (const fs::recursive_directory_iterator end; !error && walk != end; walk.increment(error)) {
        std::error_code entryError;
        // A link to a directory is skipped so it is neither stamped nor counted as a file.
        if (walk->is_symlink(entryError) && walk->is_directory(entryError))
            continue;
        if (walk->is_directory(entryError))
            m_folders.emplace_back(walk->path(), stampOf(walk->path()));
        else if (walk->is_regular_file(entryError))
            m_files.push_back(walk->path());
    }
    // Sorting before filling the maps, together with try_emplace keeping the first index, makes
    // the first file in path order win among equal names or codes.
    std::sort(m_files.begin(), m_files.end());
    m_byName.clear();
    m_byCode.clear();
    for (std::size_t i = 0; i < m_files.size(); ++i) {
        const std::string name = m_files[i].filename().string();
        m_byName.try_emplace(toLowerAscii(name), i);
        m_byCode.try_emplace(SoundCode(name), i);
    }
}

} // namespace kelrin

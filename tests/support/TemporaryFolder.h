/*
 * Creates a uniquely named folder under the system temporary folder when constructed and deletes
 * it with everything in it when destroyed; copying is disabled so that only one object removes the
 * folder.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace kelrin::test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kelrin-test-XXXXXX").string();
        // mkdtemp replaces the trailing XXXXXX in the writable buffer in place, so on success
        // pattern holds the name of the folder it created.
        if (::mkdtemp(pattern.data()))
            m_path = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

} // namespace kelrin::test

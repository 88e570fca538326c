#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace kelrin {

// The program folder (the executable's folder: plug-ins, icons, language files) and the
// data folder (settings, profiles, logs), and the rule that turns a path setting into a path.
class Folders {
public:
    using Environment = std::function<const char*(const char* name)>;

    Folders(std::filesystem::path program, std::filesystem::path data);
    // The data folder from the environment, given the executable's folder.
    static Folders forProgram(std::filesystem::path program);
    // KELRIN_DATA_DIR when set; else "Kelrin IRC" in $XDG_DATA_HOME, else in ~/.local/share.
    static std::filesystem::path dataFolderFrom(const Environment& environment);

    const std::filesystem::path& program() const { return m_program; }
    const std::filesystem::path& data() const { return m_data; }

    // A stored path may use either separator ("Logs\" is the folder Logs). An absolute one
    // is used as it is; any other is relative to the data folder.
    std::filesystem::path resolve(std::string_view setting) const;
    // The text to store for a path: relative to the data folder when it lies inside it.
    std::string toSetting(const std::filesystem::path& path) const;

private:
    std::filesystem::path m_program;
    std::filesystem::path m_data;
};

} // namespace kelrin

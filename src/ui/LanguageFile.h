#pragma once

#include "config/IniFile.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelrin {

// A language file (*.lng in the program folder): an INI file with one section per form and
// one key per component of it, whose value replaces the component's caption and hint.
class LanguageFile {
public:
    static constexpr std::string_view kExtension = ".lng";

    // The languages of the program folder: the files' names without the extension, sorted.
    static std::vector<std::string> Available(const std::filesystem::path& programFolder);
    static std::filesystem::path PathOf(const std::filesystem::path& programFolder,
                                        std::string_view language);

    LanguageFile() = default;
    LanguageFile(std::string language, IniFile file);
    static LanguageFile Load(const std::filesystem::path& programFolder, std::string_view language);

    const std::string& Language() const { return m_language; }
    // The component names a form has texts for, in file order.
    std::vector<std::string> Components(std::string_view form) const;
    std::optional<std::string> Text(std::string_view form, std::string_view component) const;

private:
    std::string m_language;
    IniFile m_file;
};

} // namespace kelrin

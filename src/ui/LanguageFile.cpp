/*
 * Finds the language files of a folder, builds a language's file path from its name, and answers
 * form and component lookups from the INI file loaded from that path.
 */
#include "ui/LanguageFile.h"

#include "base/AsciiCase.h"

#include <algorithm>

namespace kelrin {

std::vector<std::string> LanguageFile::Available(const std::filesystem::path& programFolder) {
    std::vector<std::string> names;
    std::error_code error;
    // The error_code overload gives an empty list, not an exception, when the folder cannot be
    // opened; the extension test ignores case, so "X.LNG" counts too.
    for (const auto& entry : std::filesystem::directory_iterator(programFolder, error)) {
        const std::filesystem::path& path = entry.path();
        if (entry.is_regular_file(error) && equalsIgnoreCase(path.extension().string(), kExtension))
            names.push_back(path.stem().string());
    }
    std::sort(names.begin(), names.end(), LessIgnoreCase());
    return names;
}

std::filesystem::path LanguageFile::PathOf(const std::filesystem::path& programFolder,
                                           std::string_view language) {
    // For example "Deutsch" gives programFolder/Deutsch.lng; the name is used as given, so a name
    // from Available leads back to its file.
    return programFolder / (std::string(language) + std::string(kExtension));
}

LanguageFile::LanguageFile(std::string language, IniFile file)
    : m_language(std::move(language))
    , m_file(std::move(file)) {}

LanguageFile LanguageFile::Load(const std::filesystem::path& programFolder,
                                std::string_view language) {
    return LanguageFile(std::string(language), IniFile(PathOf(programFolder, language)));
}

std::vector<std::string> LanguageFile::Components(std::string_view form) const {
    return m_file.keys(form);
}

std::optional<std::string> LanguageFile::Text(std::string_view form,
                                              std::string_view component) const {
    return m_file.value(form, component);
}

} // namespace kelrin

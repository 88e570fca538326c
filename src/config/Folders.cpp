/*
 * Finds the data folder from the environment and converts path settings both ways: resolve reads a
 * stored setting against the data folder, and toSetting stores a path relative to it when it lies
 * inside.
 */
#include "config/Folders.h"

#include <algorithm>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace kelrin {

namespace {

std::filesystem::path withoutTrailingSeparator(std::filesystem::path path) {
    // A path ending in a separator has an empty filename, and its parent is the same folder
    // without it: "/data/Logs/" becomes "/data/Logs". A root has no relative path and stays.
    if (!path.has_filename() && path.has_relative_path())
        return path.parent_path();
    return path;
}

bool isSet(const char* value) {
    return value && *value;
}

std::filesystem::path homeFolder(const Folders::Environment& environment) {
    if (const char* home = environment("HOME"); isSet(home))
        return home;
    // Without HOME, the account's home folder, and failing that the current folder.
    if (const passwd* user = ::getpwuid(::getuid()); user && isSet(user->pw_dir))
        return user->pw_dir;
    return std::filesystem::current_path();
}

} // namespace

Folders::Folders(std::filesystem::path program, std::filesystem::path data)
    : m_program(std::move(program))
    , m_data(std::move(data)) {}

Folders Folders::forProgram(std::filesystem::path program) {
    return Folders(std::move(program), dataFolderFrom(std::getenv));
}

std::filesystem::path Folders::dataFolderFrom(const Environment& environment) {
    if (const char* data = environment("KELRIN_DATA_DIR"); isSet(data))
        return data;
    // The XDG rules ignore a relative XDG_DATA_HOME.
    const char* xdg = environment("XDG_DATA_HOME");
    if (isSet(xdg) && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "Kelrin IRC";
    return homeFolder(environment) / ".local" / "share" / "Kelrin IRC";
}

std::filesystem::path Folders::resolve(std::string_view setting) const {
    std::string text(setting);
    std::replace(text.begin(), text.end(), '\\', '/');
    std::filesystem::path path(text);
    if (!path.is_absolute())
        path = m_data / path;
    return withoutTrailingSeparator(path.lexically_normal());
}

std::string Folders::toSetting(const std::filesystem::path& path) const {
    std::filesystem::path normal = path.lexically_normal();
    std::filesystem::path relative = normal.lexically_relative(m_data.lexically_normal());
    // An empty result means no relative form exists, and a leading ".." means the path lies
    // outside the data folder; either way the full path is stored.
    if (relative.empty() || *relative.begin() == "..")
        return normal.generic_string();
    return relative.generic_string();
}

} // namespace kelrin

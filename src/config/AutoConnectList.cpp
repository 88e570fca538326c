/*
 * Keeps the auto-connect list as lines of text: load keeps each non-blank line, trimmed of spaces,
 * tabs and CR, and save writes the usable profiles back one per line.
 */
#include "config/AutoConnectList.h"

#include <string_view>

namespace kelrin {

std::filesystem::path AutoConnectList::path(const Folders& folders) {
    return folders.data() / "autoconn.ini";
}

FileResult AutoConnectList::load(const std::filesystem::path& file) {
    profiles.clear();
    FileContents contents = readWholeFile(file);
    if (contents.status == FileContents::Status::Failed)
        return {false, contents.error};
    std::string_view text = contents.bytes;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Without another LF, the rest is the last line.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        std::size_t first = line.find_first_not_of(" \t\r");
        if (first != std::string_view::npos)
            profiles.emplace_back(line.substr(first, line.find_last_not_of(" \t\r") - first + 1));
    }
    return {};
}

FileResult AutoConnectList::save(const std::filesystem::path& file) const {
    std::string text;
    for (const std::string& profile : profiles) {
        // A CR or LF would split a profile on the next load, and an empty one would read back as
        // nothing.
        if (profile.find_first_of("\r\n") == std::string::npos && !profile.empty())
            text += profile + "\n";
    }
    return writeFileAtomically(file, text);
}

} // namespace kelrin

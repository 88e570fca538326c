/*
 * Reads a chat file into a ChatFile: Read loads the whole file and hands its bytes to Parse. Parse
 * splits the bytes into lines, drops a trailing carriage return, and fills the field whose name
 * starts the line. Lines with other names are ignored. When a name is given twice, the later line
 * wins, except that an empty CHANNEL value leaves the channel as it was.
 */
#include "ui/ChatFile.h"

#include "base/AtomicFile.h"
#include "ui/WindowKind.h"

#include <charconv>

namespace kelrin {

namespace {

// The value of a line starting with name: what follows the name and one separator.
std::optional<std::string_view> valueOf(std::string_view line, std::string_view name) {
    if (!line.starts_with(name))
        return std::nullopt;
    // Only the name is matched, and the one character after it is skipped unchecked: "PORT=80"
    // yields "80", and a bare "PORT" yields an empty value.
    const std::size_t start = name.size() + 1;
    return start < line.size() ? line.substr(start) : std::string_view();
}

int portOf(std::string_view text) {
    int port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    // Text that is not a number, or lies outside 1..65535, gives port 6667; characters after the
    // digits are ignored, so "80x" gives 80.
    if (error != std::errc() || end == text.data() || port < 1 || port > 65535)
        return 6667;
    return port;
}

} // namespace

ChatFile ChatFile::Parse(std::string_view text) {
    ChatFile chat;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line with no newline after it is still read, and the loop then ends.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        // The names are tried in this order and the first prefix that matches wins; a CHANNEL
        // value that isChannelName rejects gets "#" in front.
        if (const auto title = valueOf(line, "TITLE"))
            chat.Title = *title;
        else if (const auto server = valueOf(line, "SERVER"))
            chat.Server = *server;
        else if (const auto port = valueOf(line, "PORT"))
            chat.Port = portOf(*port);
        else if (const auto channel = valueOf(line, "CHANNEL"); channel && !channel->empty())
            chat.Channel =
                isChannelName(*channel) ? std::string(*channel) : "#" + std::string(*channel);
    }
    return chat;
}

std::optional<ChatFile> ChatFile::Read(const std::filesystem::path& file) {
    const FileContents contents = readWholeFile(file);
    // A file that cannot be read gives no result at all, rather than an empty ChatFile.
    if (contents.status != FileContents::Status::Ok)
        return std::nullopt;
    return Parse(contents.bytes);
}

} // namespace kelrin

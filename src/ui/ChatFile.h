#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kelrin {

// A chat file (".cha" or ".chat") given on the command line: lines "TITLE=...",
// "SERVER=...", "PORT=..." and "CHANNEL=..." name the main window's caption and the server
// to open.
struct ChatFile {
    std::string Title; // empty: the caption stays
    std::string Server;
    int Port = 6667;
    std::string Channel; // "#" added when missing; empty for none

    bool operator==(const ChatFile&) const = default;

    static ChatFile Parse(std::string_view text);
    // Nothing when the file cannot be read.
    static std::optional<ChatFile> Read(const std::filesystem::path& file);
};

} // namespace kelrin

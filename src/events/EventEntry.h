#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelrin {

// One entry of an events file level, read once when the file is read. The kind is the text
// before the first ":", flags included; "@" counts only as the first character and "=" only
// as the first one after a recognised "@". The halt suffix ":-" (":+" is the default) is
// removed before the fields are read.
struct EventEntry {
    std::string text;       // as in the file
    bool comment = false;   // empty or starting with ";"
    std::string kind;       // matched against "*" + the event name
    bool op = false;        // "@": runs only where the user holds operator-level status
    bool exclusive = false; // "=": keeps this level's users from lower levels' entries
    std::string name;       // the kind without the recognised flags, looked up exactly
    std::string fields;     // the match fields and the command, after the kind's ":"
    bool halt = false;

    static EventEntry parse(std::string_view text);
};

// The match fields and the command of an entry whose event has count match fields: the first
// count ":"-separated fields, then everything after them. Nothing when a field is missing.
struct EventFields {
    std::vector<std::string_view> fields;
    std::string_view command;
};
std::optional<EventFields> splitEventFields(std::string_view fields, std::size_t count);

} // namespace kelrin

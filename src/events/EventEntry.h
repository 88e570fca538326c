#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kelrin {

// The match fields of an entry and the command after them, as views of its text.
constexpr std::size_t kMostEventFields = 2;
struct EventFields {
    std::array<std::string_view, kMostEventFields> fields{};
    std::size_t count = 0;
    std::string_view command;

    std::span<const std::string_view> list() const { return {fields.data(), count}; }
};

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
    // Where the match fields of the event the entry names end in fields, found once when
    // read; nothing when that event is not one FireEvent runs entries for or a field is
    // missing.
    struct FieldEnds {
        std::array<std::uint32_t, kMostEventFields> ends{};
        std::size_t count = 0;
    };
    std::optional<FieldEnds> fieldEnds;
    // What every text the entry's text pattern matches holds, lower-cased (wildRequiredText);
    // empty when the pattern needs nothing or the entry has no text pattern.
    std::string requiredText;

    static EventEntry parse(std::string_view text);
    // The match fields and the command, as fieldEnds cuts them.
    std::optional<EventFields> matchFields() const;
};

// The first count ":"-separated fields (count at most kMostEventFields), then everything after
// them. Nothing when a field is missing.
std::optional<EventFields> splitEventFields(std::string_view fields, std::size_t count);

} // namespace kelrin

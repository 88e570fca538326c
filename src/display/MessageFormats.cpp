/*
 * Holds the message templates of kelrin.fmt and moves them between memory and the file. The
 * kEntries table pairs each TFormat, by its position, with its name in the file and its default
 * text; NameOf, DefaultOf, SetDefaults, LoadFormats and FileText all go through it. Loading parses
 * name=value lines into a case-insensitive map and then looks up every name; saving writes one
 * line per template in table order.
 */
#include "display/MessageFormats.h"

#include "base/AsciiCase.h"
#include "config/Folders.h"
#include "platform/Reactor.h"

#include <map>

namespace kelrin {

namespace {

struct FormatEntry {
    std::string_view name;
    std::string_view value;
};

// The order must match TFormat, since index() turns an enumerator straight into a position here
// and in m_values.
constexpr std::array<FormatEntry, kFormatCount> kEntries = {{
    {"General Time Format", "ddd mmm dd hh:nn:ss yyyy"},
    {"Timestamps", "[hh:nn]"},
    {"Server Log", "%s %s"},
    {"Channel Log", "%s %s"},
    {"Query Log", "%s %s"},
    {"DCC Log", "%s %s"},
    {"Log Open", "Session Start: %s"},
    {"Log Ident", "Session Ident: %s"},
    {"Log Close", "Session Close: %s"},
    {"Server Connect", "Connecting to %s on port %s"},
    {"Server Connect (2)", "Local host is %s (%s)"},
    {"Channel Action", "%s %s"},
    {"Channel Mode Is", "Mode for %s is %s"},
    {"Channel Mode Changed", "%s sets mode: %s %s"},
    {"CTCP", "[%s:%s %s]"},
    {"Disconnected", "Disconnected"},
    {"Invite", "%s (%s) has invited you to %s"},
    {"Joined Channel", "Now talking in %s"},
    {"Join Channel", "%s has joined %s"},
    {"Join Channel (Full)", "%s (%s) has joined %s"},
    {"Kicked From Channel", "%s has kicked you from %s (%s)"},
    {"Kick From Channel", "%s was kicked by %s (%s)"},
    {"Server Kill", "%s killed by %s (%s)"},
    {"Nick Change", "%s is now known as %s"},
    {"Nick Changed", "You are now known as %s"},
    {"Part Channel", "%s has left %s"},
    {"Parted Channel", "Parted %s"},
    {"Quit Channel", "%s has quit IRC (%s)"},
    {"Topic Is", "Topic is ''%s''"},
    {"Topic Info", "Set by %s on %s"},
    {"Topic Changed", "%s changes topic to ''%s''"},
}};

// An empty time pattern shows the short date and the time rather than nothing.
constexpr std::string_view kDefaultTimePattern = "m/d/yyyy h:nn:ss";

// The file's name=value lines; of repeated names the first counts.
std::map<std::string, std::string, LessIgnoreCase> parseFormats(std::string_view bytes) {
    // A leading byte order mark would otherwise become part of the first name, which would then
    // match nothing.
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    std::map<std::string, std::string, LessIgnoreCase> values;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        // Dropping the carriage return lets files with CRLF line ends load the same.
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        const std::size_t equals = line.find('=');
        // The name is everything before the first '=', untrimmed, so "Timestamps = x" is stored
        // under "Timestamps " and matches nothing; the value may itself hold '='; lines with no
        // '=' are skipped.
        if (equals != std::string_view::npos)
            values.emplace(line.substr(0, equals), line.substr(equals + 1));
    }
    return values;
}

} // namespace

std::filesystem::path TMessageFormats::FileIn(const Folders& folders) {
    return folders.data() / "kelrin.fmt";
}

std::string_view TMessageFormats::NameOf(TFormat which) {
    return kEntries[index(which)].name;
}

std::string_view TMessageFormats::DefaultOf(TFormat which) {
    return kEntries[index(which)].value;
}

void TMessageFormats::SetDefaults() {
    for (std::size_t i = 0; i < kFormatCount; ++i)
        m_values[i] = kEntries[i].value;
}

void TMessageFormats::LoadFormats(const std::filesystem::path& file) {
    const FileContents contents = readWholeFile(file);
    // Reading fails quietly and keeps every current template, including any that SetDefaults put
    // there.
    if (contents.status != FileContents::Status::Ok)
        return;
    const auto values = parseFormats(contents.bytes);
    for (std::size_t i = 0; i < kFormatCount; ++i) {
        const auto found = values.find(kEntries[i].name);
        // A name missing from a file that was read leaves that template empty, not at its default.
        m_values[i] = found == values.end() ? std::string() : found->second;
    }
}

std::string TMessageFormats::FileText() const {
    std::string text;
    for (std::size_t i = 0; i < kFormatCount; ++i) {
        text.append(kEntries[i].name);
        text.push_back('=');
        // A line break inside a value would start a line of its own when read back.
        for (const char c : m_values[i])
            text.push_back(c == '\r' || c == '\n' ? ' ' : c);
        text.push_back('\n');
    }
    return text;
}

FileResult TMessageFormats::SaveFormats(const std::filesystem::path& file) const {
    return writeFileAtomically(file, FileText());
}

std::string TMessageFormats::FormatNow(const Reactor& clock) const {
    const std::string& pattern = Get(TFormat::GeneralTimeFormat);
    return clock.now().format(pattern.empty() ? kDefaultTimePattern : std::string_view(pattern));
}

} // namespace kelrin

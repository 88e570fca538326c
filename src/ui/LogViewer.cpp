/*
 * Lists a log folder and shows a chosen log in a console. Construction fixes the root, sets the
 * console's colours and styles once and lists the root. Activate and OpenFolder change m_folder or
 * m_root and relist through Refresh, which tells the view. OpenFile reads at most kMaxShownBytes
 * from a file's end and adds its lines to the console.
 */
#include "ui/LogViewer.h"

#include "base/AsciiCase.h"
#include "base/AtomicFile.h"
#include "display/CustomConsole.h"
#include "display/NamedColors.h"
#include "ui/LogViewerView.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>

namespace kelrin {

namespace {

constexpr const char* kCannotOpen = "Can't open file. It may be in use or corrupted.";
constexpr int kStatusGlyph = 12;

bool byName(const LogViewerEntry& a, const LogViewerEntry& b) {
    // Folders sort before files; names then compare without case, and only names equal but for
    // case fall back to byte order, so "A.log" comes before "a.log".
    if (a.folder != b.folder)
        return a.folder;
    if (!equalsIgnoreCase(a.name, b.name))
        return LessIgnoreCase()(a.name, b.name);
    return a.name < b.name;
}

bool matches(const std::filesystem::path& file, LogFilter filter) {
    return equalsIgnoreCase(file.extension().string(), LogFilterExtension(filter));
}

// A listing that fails part way shows what was read; a folder that cannot be read is empty.
std::vector<LogViewerEntry> list(const std::filesystem::path& folder, LogFilter filter) {
    std::vector<LogViewerEntry> entries;
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error);
    // The first failing step ends the loop; an error on one entry only makes it count as neither
    // folder nor file. Folders are listed whatever the filter.
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        std::error_code ignored;
        const bool isFolder = it->is_directory(ignored);
        if (isFolder || (it->is_regular_file(ignored) && matches(it->path(), filter)))
            entries.push_back({it->path().filename().string(), isFolder});
    }
    std::sort(entries.begin(), entries.end(), byName);
    return entries;
}

// "/logs/" and "/logs" are one folder; comparisons with the root must agree.
std::filesystem::path folderPath(const std::filesystem::path& path) {
    std::filesystem::path normal = path.lexically_normal();
    // "/logs/" normalises to a path with an empty file name and becomes "/logs"; the root "/" has
    // no relative part and keeps its form.
    if (!normal.has_filename() && normal.has_relative_path())
        return normal.parent_path();
    return normal;
}

struct LogTail {
    bool ok = false;
    std::string bytes;
    std::uintmax_t fileSize = 0;
};

// The whole file, or of a larger one the whole lines within its last `most` bytes. The byte
// before them is read too, to tell whether the first of them starts a line.
LogTail readLogTail(const std::filesystem::path& file, std::uintmax_t most) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // A size that cannot be read also falls to reading the whole file, whose length then counts as
    // the size.
    if (error || size <= most) {
        FileContents contents = readWholeFile(file);
        const bool ok = contents.status == FileContents::Status::Ok;
        const std::uintmax_t read = contents.bytes.size();
        return {ok, std::move(contents.bytes), read};
    }
    std::ifstream in(file, std::ios::binary);
    // With most 4 and the 10-byte file "ab\ncdef\ngh", reading starts at byte 5 and gives
    // "ef\ngh"; dropping through the first LF leaves "gh". When byte 5 is itself an LF, only it is
    // dropped.
    in.seekg(static_cast<std::streamoff>(size - most - 1));
    std::string bytes(static_cast<std::size_t>(most + 1), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!in)
        return {};
    const std::size_t lineEnd = bytes.find('\n');
    if (lineEnd != std::string::npos) // else it is all one line, and its end is shown
        bytes.erase(0, lineEnd + 1);
    return {true, std::move(bytes), size};
}

std::string kibibytes(std::uintmax_t bytes) {
    // Rounds up: 1 byte shows as 1 KiB, 1025 bytes as 2 KiB.
    return std::to_string((bytes + 1023) / 1024) + " KiB";
}

} // namespace

std::string_view LogFilterName(LogFilter filter) {
    return filter == LogFilter::DCCLogs ? "DCC log files" : "Log files";
}

std::string_view LogFilterExtension(LogFilter filter) {
    return filter == LogFilter::DCCLogs ? ".dcc" : ".log";
}

LogViewer::LogViewer(TCustomConsole& console, const TNamedColors& colors,
                     std::filesystem::path logFolder, LogViewerView& view)
    : m_console(console)
    , m_colors(colors)
    , m_view(view)
    , m_root(folderPath(logFolder))
    , m_folder(m_root) {
    // relist rather than Refresh, so the view is not told during construction.
    setUpConsole();
    relist();
}

void LogViewer::setUpConsole() {
    m_console.SetFourBitColorTheme(T4bitColor::PIRCHColor);
    m_console.SetWordWrap(true);
    m_console.SetTimeStamps(false);
    m_console.SetShowSmileys(true);
    m_console.SetMaxBuffer(0);
    // A log is shown up to kMaxShownBytes, whatever its runs take.
    m_console.SetRawByteLimit(0);
    m_console.SetColor(m_colors.Get(NamedColor::clOutputBg));
    m_console.SetLinkColor(m_colors.Get(NamedColor::clHyperLink));
    m_console.SetBoldColor(m_colors.Get(NamedColor::clBoldText));
    m_console.SetItalicColor(m_colors.Get(NamedColor::clItalicText));
    m_console.SetTimestampColor(m_colors.Get(NamedColor::clTimestamp));
}

void LogViewer::SetFilter(LogFilter filter) {
    m_filter = filter;
    Refresh();
}

void LogViewer::Refresh() {
    relist();
    m_view.entriesChanged();
}

void LogViewer::relist() {
    m_entries = list(m_folder, m_filter);
    // ".." comes first and only below the root, so the list can climb back to the root but not
    // above it.
    if (m_folder != m_root)
        m_entries.insert(m_entries.begin(), {"..", true});
}

void LogViewer::enter(std::filesystem::path folder) {
    m_folder = std::move(folder);
    Refresh();
}

void LogViewer::OpenFolder() {
    const auto chosen = m_view.askFolder("Select a folder to open", m_folder);
    if (!chosen)
        return;
    m_root = folderPath(*chosen);
    enter(m_root);
}

void LogViewer::Activate(std::size_t index) {
    if (index >= m_entries.size())
        return;
    // A copy, because entering a folder replaces m_entries, which a reference into it would not
    // survive.
    const LogViewerEntry entry = m_entries[index];
    if (!entry.folder)
        OpenFile(m_folder / entry.name);
    else if (entry.name == "..")
        enter(m_folder.parent_path());
    else
        enter(m_folder / entry.name);
}

bool LogViewer::OpenFile(const std::filesystem::path& file) {
    const LogTail tail = readLogTail(file, kMaxShownBytes);
    if (!tail.ok) {
        m_view.showError(kCannotOpen);
        return false;
    }
    m_console.ClearAll();
    // Fewer bytes than the file holds means the tail was cut; the note gives both sizes in KiB.
    if (tail.bytes.size() < tail.fileSize)
        m_console.AddBmp(kStatusGlyph, m_colors.Get(NamedColor::clStatus),
                         "This log is too large to show whole: showing its last " +
                             kibibytes(tail.bytes.size()) + " of " + kibibytes(tail.fileSize) +
                             ".");
    const TColor fg = m_colors.Get(NamedColor::clOutputFg);
    std::string_view rest = tail.bytes;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        // Each LF ends a line and one CR before it is dropped, so CRLF logs show alike; a final LF
        // adds no empty line, while blank lines inside are kept.
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        m_console.AddFg(fg, line);
    }
    return true;
}

} // namespace kelrin

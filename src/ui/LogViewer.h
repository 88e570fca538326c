#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kelrin {

class LogViewerView;
class TCustomConsole;
class TNamedColors;

// The file kinds the filter box offers, in its order.
enum class LogFilter { DCCLogs, Logs };
std::string_view LogFilterName(LogFilter filter);      // "DCC log files"
std::string_view LogFilterExtension(LogFilter filter); // ".dcc"

struct LogViewerEntry {
    std::string name; // bytes of the file name; ".." climbs back towards the root
    bool folder = false;
    bool operator==(const LogViewerEntry&) const = default;
};

// The "Log Viewer" window without widgets: a file list rooted at the log folder (its
// network sub-folders can be entered) and a console that shows the chosen log with its
// colours and styles as formatting.
class LogViewer {
public:
    static constexpr std::string_view kCaption = "Log Viewer";
    // A larger log is shown from its end: the whole lines of its last this many bytes.
    static constexpr std::uintmax_t kMaxShownBytes = std::uintmax_t{4} << 20;

    // Sets the console up as a log is best read and lists the log folder.
    LogViewer(TCustomConsole& console, const TNamedColors& colors, std::filesystem::path logFolder,
              LogViewerView& view);

    LogFilter Filter() const { return m_filter; }
    void SetFilter(LogFilter filter);
    const std::filesystem::path& Root() const { return m_root; }
    const std::filesystem::path& Folder() const { return m_folder; }
    // Sub-folders first, then the files that match the filter, each sorted by name.
    const std::vector<LogViewerEntry>& Entries() const { return m_entries; }
    void Refresh();

    // "Open folder...": roots the list at a folder the user picks.
    void OpenFolder();
    // A double click on an entry: enters a folder or shows a file.
    void Activate(std::size_t index);
    // Empties the console, the previous log's Lines included, and adds every line of the file
    // as stored; of a log larger than kMaxShownBytes, a line saying so and then its end.
    bool OpenFile(const std::filesystem::path& file);

private:
    void setUpConsole();
    void relist();
    void enter(std::filesystem::path folder);

    TCustomConsole& m_console;
    const TNamedColors& m_colors;
    LogViewerView& m_view;
    std::filesystem::path m_root;
    std::filesystem::path m_folder;
    LogFilter m_filter = LogFilter::DCCLogs;
    std::vector<LogViewerEntry> m_entries;
};

} // namespace kelrin

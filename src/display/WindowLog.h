#pragma once

#include "base/CallbackHook.h"
#include "display/LogFileNames.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace kelrin {

class Folders;
class LogFileTable;
class TCustomConsole;
class TLogFile;
class TMessageFormats;
class TNamedColors;
struct LogSettings;

// The log switches of a server's settings, with the log folder resolved.
struct LogOptions {
    std::filesystem::path folder;
    bool StripLogs = false;
    bool SortByNet = false;
    bool DateLogs = false;
};
LogOptions LogOptionsFrom(const LogSettings& logs, const Folders& folders);

// The log of one window: writes every line its console shows (it listens to the console's
// OnLogging) to a log file shared with any other window whose log name coincides. The window
// owns it and declares it after its console.
class WindowLog {
public:
    WindowLog(TCustomConsole& console, LogWindowKind kind, LogFileTable& table,
              const TMessageFormats& formats, const TNamedColors& colors);
    WindowLog(const WindowLog&) = delete;
    WindowLog& operator=(const WindowLog&) = delete;
    // A window going away stops its log without a message.
    ~WindowLog();

    // The window name (the host name for a server window; a file server is "FILESERVER").
    void SetName(std::string name);
    const std::string& Name() const { return m_name; }
    // The server window's caption, the folder of its logs with SortByNet.
    void SetNetwork(std::string network) { m_network = std::move(network); }
    // The partner of a DCC chat, for the header.
    void SetPartner(std::string nick, std::string address);
    // Copied when the window is created and when the options are applied.
    void SetOptions(LogOptions options) { m_options = std::move(options); }

    // Opens the log and writes its header; on failure tells the window and stays off.
    bool StartLogging();
    void StopLogging() { stop(true); }
    bool Logging() const { return m_log != nullptr; }
    // The file of the current log, or of the last one started.
    const std::filesystem::path& FileName() const { return m_fileName; }

private:
    void logLine(const std::string& text);
    std::vector<std::string> headerLines() const;
    bool write(const std::string& line, bool stamped);
    void writeFailed(const std::string& reason);
    void stop(bool showMessage);
    std::string writeErrorText(const std::string& reason) const;
    void showError(const std::string& text);
    void showStatus(const std::string& text);

    TCustomConsole& m_console;
    LogWindowKind m_kind;
    LogFileTable& m_table;
    const TMessageFormats& m_formats;
    const TNamedColors& m_colors;
    std::string m_name;
    std::string m_network;
    std::string m_partnerNick;
    std::string m_partnerAddress;
    LogOptions m_options;
    std::filesystem::path m_fileName;
    TLogFile* m_log = nullptr;
    CallbackHook<const std::string&>::Subscription m_subscription;
};

} // namespace kelrin

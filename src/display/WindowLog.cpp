/*
 * Joins a console's logging hook to a shared log file. The constructor subscribes to OnLogging.
 * StartLogging builds the file name from the options, network, kind, name and the table's clock,
 * opens the file through LogFileTable and writes the header lines unstamped. Each later console
 * line is then written stamped through the table. A failed write or a stop turns the console's
 * logging off and releases the file through the table, and stop also writes the closing line
 * first. Name, network and options affect the file only when set before StartLogging.
 */
#include "display/WindowLog.h"

#include "base/PrivateFolder.h"
#include "config/Folders.h"
#include "config/ProfileSections.h"
#include "display/ControlCodes.h"
#include "display/CustomConsole.h"
#include "display/FormatTemplate.h"
#include "display/LogFileTable.h"
#include "display/MessageFormats.h"
#include "display/NamedColors.h"
#include "platform/Reactor.h"

#include <system_error>
#include <vector>

namespace kelrin {

namespace {

constexpr int kStatusGlyph = 12;
constexpr int kErrorGlyph = 13;

} // namespace

LogOptions LogOptionsFrom(const LogSettings& logs, const Folders& folders) {
    return {folders.resolve(logs.LogPath), logs.StripLogs, logs.SortByNet, logs.DateLogs};
}

WindowLog::WindowLog(TCustomConsole& console, LogWindowKind kind, LogFileTable& table,
                     const TMessageFormats& formats, const TNamedColors& colors)
    : m_console(console)
    , m_kind(kind)
    , m_table(table)
    , m_formats(formats)
    , m_colors(colors) {
    // A file server's name is fixed here, and SetName leaves it unchanged afterwards.
    if (kind == LogWindowKind::FileServer)
        m_name = "FILESERVER";
    m_subscription = m_console.OnLogging.attach([this](const std::string& text) { logLine(text); });
}

WindowLog::~WindowLog() {
    // Writes the closing line and releases the file without putting any message on the console.
    stop(false);
}

void WindowLog::SetName(std::string name) {
    if (m_kind != LogWindowKind::FileServer)
        m_name = std::move(name);
}

void WindowLog::SetPartner(std::string nick, std::string address) {
    m_partnerNick = std::move(nick);
    m_partnerAddress = std::move(address);
}

bool WindowLog::StartLogging() {
    // A second start keeps the open log and writes no second header.
    if (m_log)
        return true;
    m_fileName = LogFileName({m_options.folder, m_options.SortByNet, m_options.DateLogs, m_network,
                              m_kind, m_name, m_table.Clock().now()});
    createPrivateFolders(m_fileName.parent_path()); // one that cannot be made fails the open
    m_log = m_table.OpenLog(m_fileName);
    if (!m_log) {
        showError(m_kind == LogWindowKind::FileServer
                      ? "Cannot open log file " + m_fileName.string()
                      : std::string("Cannot open log file"));
        return false;
    }
    // Only a server window announces the opened file.
    if (m_kind == LogWindowKind::Server)
        showStatus("Opened log file: " + m_name);
    // Header lines bypass the table's stamping; a failed one has already closed the log through
    // writeFailed, so returning false leaves logging off.
    for (const std::string& line : headerLines()) {
        if (!write(line, false))
            return false;
    }
    m_console.SetLogging(true);
    return true;
}

std::vector<std::string> WindowLog::headerLines() const {
    // Every header opens with the LogOpen line at the current time; a DCC chat adds its partner's
    // nick and address, other kinds except a file server add the ident line with the window name.
    const std::string now = m_formats.FormatNow(m_table.Clock());
    std::vector<std::string> lines{FormatTemplate(m_formats.Get(TFormat::LogOpen), {now})};
    if (m_kind == LogWindowKind::DCCChat)
        lines.push_back(
            FormatTemplate("Session Ident: %s (%s)", {m_partnerNick, m_partnerAddress}));
    else if (m_kind != LogWindowKind::FileServer)
        lines.push_back(FormatTemplate(m_formats.Get(TFormat::LogIdent), {m_name}));
    return lines;
}

void WindowLog::logLine(const std::string& text) {
    if (!m_log)
        return;
    // A file server's log always keeps its codes, whatever StripLogs says.
    const bool strip = m_options.StripLogs && m_kind != LogWindowKind::FileServer;
    write(strip ? StripCodes(text) : text, true);
}

bool WindowLog::write(const std::string& line, bool stamped) {
    // Stamped lines go through the table with the window name; header and footer lines are written
    // to the file as they are.
    const FileResult result =
        stamped ? m_table.WriteLog(*m_log, m_name, line) : m_log->WriteLine(line);
    if (!result)
        writeFailed(result.error);
    return result.ok;
}

// Every further line would fail too, and the error line itself must not be logged.
void WindowLog::writeFailed(const std::string& reason) {
    m_console.SetLogging(false);
    m_table.CloseLog(m_log);
    m_log = nullptr;
    showError(writeErrorText(reason));
    showStatus("Closed log file: " + m_name);
}

void WindowLog::stop(bool showMessage) {
    if (!m_log)
        return;
    m_console.SetLogging(false);
    if (showMessage)
        showStatus("Closed log file: " + m_name);
    // The footer is written while the file is still held, before CloseLog releases it.
    const FileResult footer = m_log->WriteLine(
        FormatTemplate(m_formats.Get(TFormat::LogClose), {m_formats.FormatNow(m_table.Clock())}));
    m_table.CloseLog(m_log);
    m_log = nullptr;
    // The destructor passes false, so a failed footer is reported only for an explicit
    // StopLogging.
    if (!footer && showMessage)
        showError(writeErrorText(footer.error));
}

std::string WindowLog::writeErrorText(const std::string& reason) const {
    return "Cannot write log file " + m_fileName.string() + ": " + reason;
}

void WindowLog::showError(const std::string& text) {
    m_console.AddBmp(kErrorGlyph, m_colors.Get(NamedColor::clError), text);
}

void WindowLog::showStatus(const std::string& text) {
    m_console.AddBmp(kStatusGlyph, m_colors.Get(NamedColor::clStatus), text);
}

} // namespace kelrin

#pragma once

#include "base/DateTime.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace kelrin {

// The kinds of window that keep a log, as far as naming their file goes.
enum class LogWindowKind { Server, Channel, Query, DCCChat, Message, Output, FileServer };

// Where a window's log goes.
struct LogFileNameRequest {
    std::filesystem::path logFolder;
    bool sortByNet = false; // a sub-folder per network (not for the file server)
    bool dateLogs = false;  // "." + yyyymmdd before the extension (always for the file server)
    std::string network;    // the server window's caption
    LogWindowKind kind = LogWindowKind::Channel;
    std::string name; // the window name; the host name for a server window
    DateTime date;    // when logging starts
};

// The log file of a window. Names come from servers and peers, so each " * / : < > ? \ |
// and NUL becomes "_", and a network name made of dots only becomes underscores: the file
// always lies inside the log folder (or its network sub-folder).
std::filesystem::path LogFileName(const LogFileNameRequest& request);

// A name with the characters a log file name cannot hold replaced by "_".
std::string SafeLogName(std::string_view name);

} // namespace kelrin

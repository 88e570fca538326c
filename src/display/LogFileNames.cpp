/*
 * Builds the path of a window's log file from the request: the log folder, an optional network
 * sub-folder, then the window name made safe, plus an optional date and an extension chosen by
 * window kind.
 */
#include "display/LogFileNames.h"

#include <algorithm>

namespace kelrin {

namespace {

// The explicit length keeps the trailing NUL in the view; built from the literal alone, the view
// would stop before it.
constexpr std::string_view kReplaced("\"*/:<>?\\|\0", 10);

// "." and ".." name the folder itself and its parent; a network is a single folder name.
std::string networkFolder(std::string_view network) {
    std::string folder = SafeLogName(network);
    if (std::all_of(folder.begin(), folder.end(), [](char c) { return c == '.'; }))
        std::replace(folder.begin(), folder.end(), '.', '_');
    return folder;
}

std::string fileNameOf(const LogFileNameRequest& request) {
    const std::string date = "." + request.date.format("yyyymmdd");
    switch (request.kind) {
    case LogWindowKind::FileServer:
        // The file server's log always carries the date and takes no window name:
        // "FSERVE_.yyyymmdd.log".
        return "FSERVE_" + date + ".log";
    case LogWindowKind::DCCChat:
        return SafeLogName(request.name) + (request.dateLogs ? date : "") + ".dcc";
    default:
        return SafeLogName(request.name) + (request.dateLogs ? date : "") + ".log";
    }
}

} // namespace

std::string SafeLogName(std::string_view name) {
    std::string safe(name);
    for (char& c : safe) {
        if (kReplaced.find(c) != std::string_view::npos)
            c = '_';
    }
    return safe;
}

std::filesystem::path LogFileName(const LogFileNameRequest& request) {
    std::filesystem::path folder = request.logFolder;
    if (request.sortByNet && request.kind != LogWindowKind::FileServer && !request.network.empty())
        folder /= networkFolder(request.network);
    return folder / fileNameOf(request);
}

} // namespace kelrin

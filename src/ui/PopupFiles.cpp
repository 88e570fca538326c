/*
 * Resolves the popup menu files a child window needs and creates any that are missing: the console
 * menu file depends on the window kind, while every window gets a nick list menu file.
 */
#include "ui/PopupFiles.h"

#include "base/AtomicFile.h"
#include "config/Folders.h"
#include "config/ProfileOptions.h"

#include <string>
#include <system_error>

namespace kelrin {

namespace {

// Queries and message windows share one setting; a new window has no console menu, so its Console
// path stays empty.
const std::string* consoleSetting(TWindowKind kind, const PopupFiles& popups) {
    switch (kind) {
    case TWindowKind::wtChannel:
        return &popups.Channel;
    case TWindowKind::wtQuery:
    case TWindowKind::wtMessage:
        return &popups.Query;
    case TWindowKind::wtDCCChat:
        return &popups.DCC;
    case TWindowKind::wtNew:
        return nullptr;
    }
    // Reached only for a kind value outside the listed cases.
    return nullptr;
}

// A file that exists but cannot be read is left alone; a failed write leaves the menu empty.
std::filesystem::path prepare(const std::string& setting, const Folders& folders) {
    const std::filesystem::path file = folders.resolve(setting);
    std::error_code error;
    // The file is written only when it is known to be missing; an error while checking skips the
    // write, so an unreadable file is not overwritten.
    if (!std::filesystem::exists(file, error) && !error)
        writeFileAtomically(file, "-\r\n");
    return file;
}

} // namespace

ChildPopupFiles PreparePopupFiles(TWindowKind kind, const PopupFiles& popups,
                                  const Folders& folders) {
    ChildPopupFiles files;
    if (const std::string* console = consoleSetting(kind, popups))
        files.Console = prepare(*console, folders);
    files.NickList = prepare(popups.NickList, folders);
    return files;
}

} // namespace kelrin

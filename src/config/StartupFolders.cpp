/*
 * Settles the folders a session starts with. It takes the profile path, then the log, media,
 * download and upload folders that profile's settings name, each created or else replaced by the
 * default its settings type starts with. The plug-in folder is handled separately and only on
 * demand. Failures reach the optional reporter as text.
 */
#include "config/StartupFolders.h"

#include "base/PrivateFolder.h"
#include "config/KelrinIni.h"
#include "config/ProfileSections.h"

namespace kelrin {

namespace {

bool ensureFolder(const std::filesystem::path& folder) {
    return createPrivateFolders(folder);
}

// The folder a setting names, or its default under the data folder when the named one
// cannot be created.
std::filesystem::path prepareFolder(const Folders& folders, const std::string& setting,
                                    const std::string& fallback, std::string_view message,
                                    const StartupReporter& report) {
    std::filesystem::path folder = folders.resolve(setting);
    if (ensureFolder(folder))
        return folder;
    std::filesystem::path defaultFolder = folders.resolve(fallback);
    ensureFolder(defaultFolder);
    // The reporter is optional, so an empty std::function is skipped; the message is the given
    // text followed by the default folder's path.
    if (report)
        report(std::string(message) + defaultFolder.string());
    return defaultFolder;
}

} // namespace

StartupFolders resolveStartupFolders(const Folders& folders, const StartupReporter& report) {
    StartupFolders result;
    result.profile = ProfilePath(folders);
    // A named profile is kept only if it exists; otherwise default.kpf under the data folder is
    // used.
    if (!std::filesystem::exists(result.profile))
        result.profile = folders.data() / "default.kpf";

    IniFile profile(result.profile);
    LogSettings logs;
    logs.load(profile);
    MediaSettings media;
    media.load(profile);
    DCCSettings dcc;
    dcc.load(profile);
    // Default-constructed groups give each folder's fallback setting, which is resolved through
    // Folders just like the loaded one.
    const LogSettings defaultLogs;
    const MediaSettings defaultMedia;
    const DCCSettings defaultDcc;

    result.logs = prepareFolder(folders, logs.LogPath, defaultLogs.LogPath,
                                "Invalid logfile directory. Resetting to ", report);
    result.media = prepareFolder(folders, media.SoundPath, defaultMedia.SoundPath,
                                 "Invalid media directory. Resetting to ", report);
    result.downloads = prepareFolder(folders, dcc.Folder, defaultDcc.Folder,
                                     "Invalid download directory. Resetting to ", report);
    result.uploads = prepareFolder(folders, dcc.Upload, defaultDcc.Upload,
                                   "Invalid upload directory. Resetting to ", report);
    return result;
}

std::optional<std::filesystem::path> pluginsFolder(const Folders& folders,
                                                   const StartupReporter& report) {
    std::filesystem::path folder = folders.data() / "Plugins";
    // Unlike the four start-up folders, this one has no fallback, so failure yields an empty
    // optional.
    if (ensureFolder(folder))
        return folder;
    if (report)
        report("Cannot create Plugins folder!");
    return std::nullopt;
}

} // namespace kelrin

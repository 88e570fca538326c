#include "config/TSettings.h"

namespace kelrin {

TSettings::TSettings(Folders folders)
    : m_folders(std::move(folders)) {
    FServ.Path = DCC.Upload;
    FServ.Welcome = welcomeFile();
}

std::string TSettings::welcomeFile() const {
    return (m_folders.program() / "fserv.txt").string();
}

FileResult TSettings::Load(const std::filesystem::path& profile) {
    m_profile = profile;
    IniFile file(profile);
    load(file);
    IniFile events(m_folders.resolve(Scripts.EventsFile));
    LevelsEnabled = events.readBool("Levels", "Enabled", false);
    if (!file.readError().empty())
        return {false, file.readError()};
    return {};
}

void TSettings::load(const IniFile& file) {
    Main.load(file);
    Layout.load(file);
    Logs.load(file);
    Media.load(file);
    DCC.load(file);
    Output.load(file);
    Misc.load(file);
    Perform.load(file);
    Highlight.load(file);
    Notify.load(file);
    Ignore.load(file);
    AutoOp.load(file);
    Protect.load(file);
    DCCAllow.load(file);
    Flood.load(file);
    Hyperlinks.load(file);
    FServ.load(file);
    if (!file.hasKey("FServ", "Path"))
        FServ.Path = DCC.Upload;
    if (!file.hasKey("FServ", "Welcome"))
        FServ.Welcome = welcomeFile();

    Identity.load(file);
    Editor.load(file);
    NotifyEntries = file.readList("Notify");
    DCCAllowMasks = file.readList("DCCAllow");
    Ident.load(file);
    Socks.load(file);
    CTCP.load(file);
    AutoExec = file.readList("AutoExec");
    Disconnect = file.readList("Disconnect");
    PreConnect = file.readList("PreConnect");
    Filters.load(file);
    Monitor = file.readList("Monitor");
    OpsPanel = file.readList("OpsPanel");
    Popups.load(file);
    Scripts.load(file);
    ApplicationFont = file.readString("Fonts", "Application", "Tahoma,8,0");
}

FileResult TSettings::Save(const std::filesystem::path& profile) const {
    IniFile file(profile);
    save(file);
    return file.UpdateFile();
}

void TSettings::save(IniFile& file) const {
    Main.save(file);
    Layout.save(file);
    Logs.save(file);
    Media.save(file);
    DCC.save(file);
    Output.save(file);
    Misc.save(file);
    Perform.save(file);
    Highlight.save(file);
    Notify.save(file);
    Ignore.save(file);
    AutoOp.save(file);
    Protect.save(file);
    DCCAllow.save(file);
    Flood.save(file);
    Hyperlinks.save(file);
    FServ.save(file);
}

} // namespace kelrin

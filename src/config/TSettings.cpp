/*
 * Loads and saves one window's profile. ownedFields and readOnlyFields each list their groups
 * once. A SettingsReader walks both lists on Load, while a SettingsWriter walks only ownedFields
 * on Save, so everything in readOnlyFields stays as the file has it. Load must call load before it
 * opens the events file, because that file's name comes from Scripts, which readOnlyFields fills.
 */
#include "config/TSettings.h"

#include "config/SettingsIo.h"

namespace kelrin {

TSettings::TSettings(Folders folders)
    : m_folders(std::move(folders)) {
    // Before any Load, the file server shares the default upload folder and greets with fserv.txt
    // from the program folder.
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
    // A missing key, or a missing events file, leaves user levels off.
    LevelsEnabled = events.readBool("Levels", "Enabled", false);
    if (!file.readError().empty())
        return {false, file.readError()};
    return {};
}

template <class Self, class Io>
void TSettings::ownedFields(Self& self, Io& io) {
    io.group(self.Main);
    io.group(self.Layout);
    io.group(self.Logs);
    io.group(self.Media);
    io.group(self.DCC);
    io.group(self.Output);
    io.group(self.Misc);
    io.group(self.Perform);
    io.group(self.Highlight);
    io.group(self.Notify);
    io.group(self.Ignore);
    io.group(self.AutoOp);
    io.group(self.Protect);
    io.group(self.DCCAllow);
    io.group(self.Flood);
    io.group(self.Hyperlinks);
    io.group(self.FServ);
}

template <class Self, class Io>
void TSettings::readOnlyFields(Self& self, Io& io) {
    io.group(self.Identity);
    io.group(self.Editor);
    io.section("Notify");
    io.list(self.NotifyEntries);
    io.section("DCCAllow");
    io.list(self.DCCAllowMasks);
    io.group(self.Ident);
    io.group(self.Socks);
    io.group(self.CTCP);
    io.section("AutoExec");
    io.list(self.AutoExec);
    io.section("Disconnect");
    io.list(self.Disconnect);
    io.section("PreConnect");
    io.list(self.PreConnect);
    io.group(self.Filters);
    io.section("Monitor");
    io.list(self.Monitor);
    io.section("OpsPanel");
    io.list(self.OpsPanel);
    io.group(self.Popups);
    io.group(self.Scripts);
    io.section("Fonts");
    io("Application", self.ApplicationFont);
}

void TSettings::load(const IniFile& file) {
    SettingsReader reader(file);
    ownedFields(*this, reader);
    // This runs after ownedFields, so DCC.Upload already holds the value just read, and a profile
    // without FServ/Path shares the upload folder it names.
    if (!file.hasKey("FServ", "Path"))
        FServ.Path = DCC.Upload;
    if (!file.hasKey("FServ", "Welcome"))
        FServ.Welcome = welcomeFile();
    // A string key keeps its current value when missing, so resetting first stops a reload from
    // carrying the previous profile's font over.
    ApplicationFont = defaultApplicationFont;
    readOnlyFields(*this, reader);
}

FileResult TSettings::Save(const std::filesystem::path& profile) const {
    IniFile file(profile);
    save(file);
    return file.UpdateFile();
}

void TSettings::save(IniFile& file) const {
    SettingsWriter writer(file);
    ownedFields(*this, writer);
}

} // namespace kelrin

/*
 * Maps the connection dialog's settings to section Main of a profile: fields names each key in
 * order for an Io object, load falls back to Nick1 and Nick2 when no nick list was read, and save
 * leaves empty nicks out.
 */
#include "config/ConnectionSettings.h"

#include "config/KelrinIni.h"
#include "config/SettingsIo.h"

namespace kelrin {

template <class Self, class Io>
void ConnectionSettings::fields(Self& self, Io& io) {
    io.section("Main");
    io("ShowDialog", self.ShowDialog);
    io("AutoConnect", self.AutoConnect);
    io("mi", self.mi);
    io("ms", self.ms);
    io("mw", self.mw);
    io("Email", self.Email);
    io.password("Pass", self.Pass);
    io("RealName", self.RealName);
    io("Network", self.Network);
    io("Server", self.Server);
    io("Port", self.Port);
    io.list(self.Nicks, "Nick");
}

void ConnectionSettings::load(const IniFile& file) {
    readGroup(*this, file);
    // Keys Nick1 and Nick2 supply two nicks, each defaulting to its own key name.
    if (Nicks.empty())
        Nicks = {file.readString("Main", "Nick1", "Nick1"),
                 file.readString("Main", "Nick2", "Nick2")};
}

void ConnectionSettings::save(IniFile& file) const {
    // A copy, so erasing empty nicks leaves the caller's settings alone.
    ConnectionSettings written = *this;
    std::erase(written.Nicks, std::string());
    writeGroup(written, file);
}

FileResult rememberProfile(const Folders& folders, const std::filesystem::path& profile) {
    IniFile file(KelrinIni::path(folders));
    file.writeString("Main", "Profile", folders.toSetting(profile));
    return file.UpdateFile();
}

} // namespace kelrin

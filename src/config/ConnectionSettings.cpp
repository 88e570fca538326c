#include "config/ConnectionSettings.h"

#include "config/KelrinIni.h"
#include "config/Password.h"

namespace kelrin {

namespace {

constexpr const char* section = "Main";

} // namespace

void ConnectionSettings::load(const IniFile& file) {
    *this = {};
    ShowDialog = file.readBool(section, "ShowDialog", ShowDialog);
    AutoConnect = file.readBool(section, "AutoConnect", AutoConnect);
    mi = file.readBool(section, "mi", mi);
    ms = file.readBool(section, "ms", ms);
    mw = file.readBool(section, "mw", mw);
    Email = file.readString(section, "Email", Email);
    Pass = decodePassword(file.readString(section, "Pass"));
    RealName = file.readString(section, "RealName", RealName);
    Network = file.readString(section, "Network", Network);
    Server = file.readString(section, "Server", Server);
    Port = file.readString(section, "Port", Port);
    Nicks = file.readList(section, "Nick");
    if (Nicks.empty())
        Nicks = {file.readString(section, "Nick1", "Nick1"),
                 file.readString(section, "Nick2", "Nick2")};
}

void ConnectionSettings::save(IniFile& file) const {
    file.writeBool(section, "ShowDialog", ShowDialog);
    file.writeBool(section, "AutoConnect", AutoConnect);
    file.writeBool(section, "mi", mi);
    file.writeBool(section, "ms", ms);
    file.writeBool(section, "mw", mw);
    file.writeString(section, "Email", Email);
    file.writeString(section, "Pass", encodePassword(Pass));
    file.writeString(section, "RealName", RealName);
    file.writeString(section, "Network", Network);
    file.writeString(section, "Server", Server);
    file.writeString(section, "Port", Port);
    std::vector<std::string> nicks;
    for (const std::string& nick : Nicks) {
        if (!nick.empty())
            nicks.push_back(nick);
    }
    file.writeList(section, nicks, "Nick");
}

FileResult rememberProfile(const Folders& folders, const std::filesystem::path& profile) {
    IniFile file(KelrinIni::path(folders));
    file.writeString("Main", "Profile", folders.toSetting(profile));
    return file.UpdateFile();
}

} // namespace kelrin

/*
 * Maps each profile settings group onto its INI section and keys through one templated fields()
 * per group, which both load and save run. load hands a mutable group to readGroup and save hands
 * a const one to writeGroup, so the key list and its order are kept in one place and reading
 * cannot drift apart from writing. Each io.section call names the section for the keys that follow
 * it.
 */
#include "config/ProfileOptions.h"

#include "config/SettingsIo.h"

namespace kelrin {

template <class Self, class Io>
void IdentitySettings::fields(Self& self, Io& io) {
    io.section("Main");
    io("Nick1", self.Nick1);
    io("Nick2", self.Nick2);
    io("NickCount", self.NickCount);
    io("RealName", self.RealName);
    io("Email", self.Email);
    // Pass is the one key in this group with its own io call; moving or renaming it must keep
    // io.password and not the plain call the other keys use.
    io.password("Pass", self.Pass);
    io("Server", self.Server);
    io("Port", self.Port);
    io("Network", self.Network);
    io("DefLastServer", self.DefLastServer);
    io("ConnectAttempts", self.ConnectAttempts);
    io("Autoconnect", self.Autoconnect);
}

template <class Self, class Io>
void EditorFiles::fields(Self& self, Io& io) {
    io.section("Main");
    io("CurrentFileName", self.CurrentFileName);
    io("CurrentPILName", self.CurrentPILName);
    io("CurrentKSCName", self.CurrentKSCName);
}

template <class Self, class Io>
void IdentSettings::fields(Self& self, Io& io) {
    io.section("Ident");
    io("Enabled", self.Enabled);
    io("ShowReq", self.ShowReq);
    io("WhileConn", self.WhileConn);
    io("User", self.User);
    io("System", self.System);
}

template <class Self, class Io>
void CTCPSettings::fields(Self& self, Io& io) {
    io.section("CTCP");
    io("Version", self.Version);
    io("Finger", self.Finger);
    io("UserInfo", self.UserInfo);
    io("ClientInfo", self.ClientInfo);
}

template <class Self, class Io>
void FilterSettings::fields(Self& self, Io& io) {
    io.section("Filters");
    io("Channel", self.Channel);
    io("Topic", self.Topic);
    io("MemLow", self.MemLow);
    io("MemHigh", self.MemHigh);
}

template <class Self, class Io>
void PopupFiles::fields(Self& self, Io& io) {
    io.section("Popups");
    io("Server", self.Server);
    io("Main", self.Main);
    io("Channel", self.Channel);
    io("Query", self.Query);
    io("DCC", self.DCC);
    io("NickList", self.NickList);
}

// ScriptFiles spans two sections: the section changes between the keys, so EventsFile lands in
// Events and AliasFile in Aliases.
template <class Self, class Io>
void ScriptFiles::fields(Self& self, Io& io) {
    io.section("Events");
    io("EventsFile", self.EventsFile);
    io.section("Aliases");
    io("AliasFile", self.AliasFile);
}

// The prefix test ignores case, so any reply starting "kelrin irc v" is replaced, while a reply
// such as "my own client" is kept.
void CTCPSettings::refreshVersion() {
    if (Version.empty() || startsWithIgnoreCase(Version, "Kelrin IRC v"))
        Version = defaultVersionReply();
}

// clang-format off
void IdentitySettings::load(const IniFile& file) { readGroup(*this, file); }
// Inside a const member *this is const, so fields() is instantiated with a const Self here and can
// only read the members.
void IdentitySettings::save(IniFile& file) const { writeGroup(*this, file); }
void EditorFiles::load(const IniFile& file) { readGroup(*this, file); }
void EditorFiles::save(IniFile& file) const { writeGroup(*this, file); }
void IdentSettings::load(const IniFile& file) { readGroup(*this, file); }
void IdentSettings::save(IniFile& file) const { writeGroup(*this, file); }
void CTCPSettings::load(const IniFile& file) { readGroup(*this, file); }
void CTCPSettings::save(IniFile& file) const { writeGroup(*this, file); }
void FilterSettings::load(const IniFile& file) { readGroup(*this, file); }
void FilterSettings::save(IniFile& file) const { writeGroup(*this, file); }
void PopupFiles::load(const IniFile& file) { readGroup(*this, file); }
void PopupFiles::save(IniFile& file) const { writeGroup(*this, file); }
void ScriptFiles::load(const IniFile& file) { readGroup(*this, file); }
void ScriptFiles::save(IniFile& file) const { writeGroup(*this, file); }
// clang-format on

} // namespace kelrin

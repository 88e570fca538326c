// The identifier table: each name and the small function that gives its value.
#include "interpreter/Identifiers.h"

#include "config/ProductInfo.h"
#include "interpreter/TInterpreter.h"
#include "interpreter/WindowFacts.h"
#include "platform/Network.h"
#include "session/TServerForm.h"
#include "ui/ServerMainWindow.h"
#include "ui/TChildForm.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace kelrin {

namespace {

TServerForm& session(const IdentifierScope& scope) {
    return scope.info.Session;
}

const TSettings& settings(const IdentifierScope& scope) {
    return session(scope).Settings();
}

// Folders end with a separator, so that a file name can follow with "$+".
std::string folderText(const std::filesystem::path& folder) {
    // Only a trailing '/' counts as a separator; "C:/data" becomes "C:/data/".
    std::string text = folder.string();
    if (!text.ends_with('/'))
        text += '/';
    return text;
}

std::string settingFolder(const IdentifierScope& scope, const std::string& setting) {
    // The folder named by the setting is passed through the settings' folder resolution before the
    // separator is added.
    return folderText(settings(scope).folders().resolve(setting));
}

// The current time of the session's loop, formatted by pattern.
std::string now(const IdentifierScope& scope, std::string_view pattern) {
    return session(scope).Services().Loop.now().format(pattern);
}

// An unset function gives an empty value instead of being called.
std::string call(const std::function<std::string()>& function) {
    return function ? function() : std::string();
}

// The session that owns the main window's active window, if it is a session's window.
const TServerForm* activeSession(const IdentifierScope& scope) {
    // The active window may belong to a session other than the line's own. A window that is
    // neither a child nor a server window gives nullptr.
    TKelrinForm* active = session(scope).Services().Main.ActiveWindow();
    if (const auto* child = dynamic_cast<const TChildForm*>(active))
        return dynamic_cast<const TServerForm*>(&child->Server());
    return dynamic_cast<const TServerForm*>(active);
}

std::string ident(const IdentifierScope& scope) {
    // The address recorded for the line's own nick, up to the '@': "user@host" gives "user". With
    // no '@' the whole address is used, and with no address the result is empty.
    const std::string address =
        session(scope).Addresses().Find(scope.info.MyNick).value_or(std::string());
    return address.substr(0, std::min(address.find('@'), address.size()));
}

std::string topic(const IdentifierScope& scope) {
    // Empty when the line has no window.
    return scope.info.Window ? scope.info.Window->Topic() : std::string();
}

// Sorted by name.
const std::pair<std::string_view, IdentifierFunction> kIdentifiers[] = {
    {"activewin", [](const IdentifierScope& s) { return s.interpreter.ActiveWindowName(); }},
    {"appdata", [](const IdentifierScope& s) { return folderText(settings(s).folders().data()); }},
    {"apppath",
     [](const IdentifierScope& s) { return folderText(settings(s).folders().program()); }},
    {"audience", [](const IdentifierScope& s) { return s.info.Audience; }},
    {"date", [](const IdentifierScope& s) { return now(s, "m/dd/yyyy"); }},
    {"day", [](const IdentifierScope& s) { return now(s, "dddd"); }},
    {"dccip",
     [](const IdentifierScope& s) {
         // Unlike "ip", which uses the line's session, this reads the session of the active
         // window.
         const TServerForm* active = activeSession(s);
         return active ? active->Data().DCCAddress : std::string();
     }},
    {"getpath", [](const IdentifierScope& s) { return settingFolder(s, settings(s).DCC.Folder); }},
    {"host", [](const IdentifierScope& s) { return session(s).Services().Net.localHostName(); }},
    {"ident", ident},
    {"ip", [](const IdentifierScope& s) { return session(s).Data().DCCAddress; }},
    {"logpath",
     [](const IdentifierScope& s) { return settingFolder(s, settings(s).Logs.LogPath); }},
    {"me", [](const IdentifierScope& s) { return s.info.MyNick; }},
    {"mediafile",
     [](const IdentifierScope& s) { return call(s.interpreter.Services().MediaFile); }},
    {"members",
     [](const IdentifierScope& s) { return std::to_string(MemberCount(s.info.Window)); }},
    {"netid", [](const IdentifierScope& s) { return session(s).Data().Network; }},
    {"nick", [](const IdentifierScope& s) { return s.info.Nick; }},
    {"progpath",
     [](const IdentifierScope& s) { return folderText(settings(s).folders().program()); }},
    {"sendpath", [](const IdentifierScope& s) { return settingFolder(s, settings(s).DCC.Upload); }},
    {"server", [](const IdentifierScope& s) { return s.info.Network; }},
    {"snick", [](const IdentifierScope& s) { return s.info.Nick; }},
    {"soundpath",
     [](const IdentifierScope& s) { return settingFolder(s, settings(s).Media.SoundPath); }},
    {"time", [](const IdentifierScope& s) { return now(s, "h:nn:ss AM/PM"); }},
    {"title", [](const IdentifierScope& s) { return call(s.interpreter.Services().MainCaption); }},
    {"topic", topic},
    {"umode", [](const IdentifierScope& s) { return session(s).Data().UserModes; }},
    {"version", [](const IdentifierScope&) { return std::string(productVersion()); }},
};

} // namespace

// The binary search works only while kIdentifiers stays in ascending string_view order; an entry
// out of place could not be found. The match is exact and case-sensitive.
IdentifierFunction FindIdentifier(std::string_view name) {
    const auto found =
        std::lower_bound(std::begin(kIdentifiers), std::end(kIdentifiers), name,
                         [](const auto& entry, std::string_view key) { return entry.first < key; });
    // An unknown name returns an empty function.
    return found != std::end(kIdentifiers) && found->first == name ? found->second : nullptr;
}

} // namespace kelrin

/*
 * Lists every name of the client's command table in one fixed order and checks membership against
 * it without regard to case. The list is wider than the built-in table. Names with no registered
 * handler still count as command words, so callers can tell them apart from unknown words.
 */
#include "interpreter/CommandNames.h"

#include "base/AsciiCase.h"

#include <algorithm>
#include <array>

namespace kelrin {

namespace {

// The order of this array is exactly the sequence CommandTableNames returns. Changing it changes
// what callers see, but not the results of IsCommandTableName.
constexpr auto kNames = std::to_array<std::string_view>({
    "DEBUG",      "?",          "ACHAN",
    "ADDSCRIPT",  "ADDPIL",     "ADDUSER",
    "ASERV",      "AUTOOP",     "AUTOTYPE",
    "AWAY",       "AWIN",       "BAN",
    "BEEP",       "BIO",        "CALLBACK",
    "CASCADE",    "CHANMODE",   "CLEAR",
    "CLEARCACHE", "CLOSE",      "CTCP",
    "CTCPREPLY",  "DCC",        "DCCMSG",
    "DDEPOKE",    "DEFINE",     "DESCRIBE",
    "DETACH",     "DISABLE",    "DISPLAY",
    "DLL",        "DNS",        "ENABLE",
    "EXECREAD",   "EXECUTE",    "EXIT",
    "FACCESS",    "FILECOPY",   "FILEDEL",
    "FILEMOVE",   "FLUSH",      "FSERVKILL",
    "FSERVMSG",   "HELPME",     "GAG",
    "HOP",        "IGNORE",     "INVITE",
    "ISON",       "KICK",       "LINKS",
    "LIST",       "LOADURL",    "LOGIN",
    "MAX",        "ME",         "MIN",
    "MODE",       "MONITOR",    "MOTD",
    "MSG",        "NAMES",      "NEWWINDOW",
    "NOTICE",     "NOTIFY",     "OPMSG",
    "OPSNOTICE",  "OPNOTICE",   "PART",
    "PLAYFILE",   "PLAYMEDIA",  "PLAYPAUSE",
    "PLAYRESUME", "PLAYSTOP",   "PROTECT",
    "QUERY",      "QUIT",       "QUOTE",
    "REMINI",     "REMUSER",    "ROUTERIP",
    "RUN",        "RUNMENU",    "RUNSCRIPT",
    "SAVE",       "SAVEBUFFER", "SAVEVERSIONINFO",
    "SCRIPT",     "SERVER",     "SET",
    "SETUP",      "SOUND",      "TILE",
    "TIMER",      "TOGGLEOPS",  "TOPIC",
    "UNBAN",      "UNDEFINE",   "USERHOST",
    "VERBOSE",    "WALLOPS",    "WATCH",
    "WHEREIS",    "WRITE",      "WRITEINI",
});

} // namespace

std::span<const std::string_view> CommandTableNames() {
    return kNames;
}

bool IsCommandTableName(std::string_view word) {
    // A linear scan with equalsIgnoreCase, so "msg" and "Msg" both match "MSG". An empty word
    // matches nothing, because no name is empty.
    return std::any_of(kNames.begin(), kNames.end(),
                       [&](std::string_view name) { return equalsIgnoreCase(name, word); });
}

} // namespace kelrin

/*
 * Holds the fixed table of event names and answers whether a given name is one of them.
 */
#include "events/EventNames.h"

#include <algorithm>
#include <array>

namespace kelrin {

namespace {

// The table is not sorted. Its size is fixed in the declaration, so adding a name means raising 55
// too.
constexpr std::array<std::string_view, 55> kEventNames = {
    "ON ACTION",      "ON ANY",          "ON BAN",           "ON CHAT",         "ON CHATCLOSE",
    "ON CHATOPEN",    "ON CLONES",       "ON DCCDONE",       "ON DCCFAIL",      "ON DCCSENDFAIL",
    "ON DCCSENT",     "ON DEOP",         "ON DEOPED",        "ON DNS",          "ON IGNORE",
    "ON INCOMING",    "ON INPUT",        "ON INVITE",        "ON JOIN",         "ON KICK",
    "ON KICKED",      "ON MODE",         "ON NICK",          "ON NOSOUND",      "ON NOTICE",
    "ON NOTIFY",      "ON OP",           "ON OPED",          "ON PART",         "ON QUIT",
    "ON SERVERDEOP",  "ON SERVERDEOPED", "ON SERVERMODE",    "ON SERVEROP",     "ON SERVEROPED",
    "ON SNOTICE",     "ON SOUND",        "ON TEXT",          "ON TOPIC",        "ON WALLOPS",
    "ON CONNECT",     "ON DISCONNECT",   "ON PRECONNECTION", "ON CTCPREQUEST",  "ON CTCPREPLY",
    "ON ERROR",       "ON NUMERIC",      "ON JOINED",        "ON NOTIFYOFF",    "ON CTCPFLOOD",
    "ON FSERVMAXGET", "ON FSERVGET",     "ON FSERVTEXT",     "ON FSERVUSERERR", "ON PARTED",
};

} // namespace

// A linear, case-sensitive, exact comparison: "on text" and "ON TEXT " both give false.
bool isEventName(std::string_view name) {
    return std::find(kEventNames.begin(), kEventNames.end(), name) != kEventNames.end();
}

} // namespace kelrin

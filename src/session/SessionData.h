#pragma once

#include "base/DateTime.h"
#include "session/ChannelModeTypes.h"
#include "ui/NickPrefix.h"

#include <optional>
#include <string>
#include <vector>

namespace kelrin {

// What the server announced about itself on the connection; forgotten when the user
// connects again.
struct ServerAnnouncements {
    bool Watch = false;
    int WatchLimit = 0;
    int SilenceLimit = 0;
    bool DCCAllow = false;
};

// The per-connection state of a server session that its handlers read and change.
struct SessionData {
    // The text after " on " in window captions.
    std::string Network;
    // Upper-cased channels just joined whose name lines are still expected.
    std::vector<std::string> NamesPending;
    // Upper-cased nicks a USERHOST was sent for by an address lookup.
    std::vector<std::string> PendingLookups;
    TPrefixChars Prefixes;
    ChannelModeTypes ChannelModes;
    // The letters of the user's own modes.
    std::string UserModes;
    // What the user set with AWAY; empty while back.
    std::string AwayMessage;
    // The address given in DCC offers.
    std::string DCCAddress;
    ServerAnnouncements Announced;
    // The channels of the last channel listing, in list order.
    std::vector<std::string> ListedChannels;
    // What the server's LUSERS said a listing will hold; 0 while unknown.
    int ExpectedChannelCount = 0;
    // The channel selected in the listing; empty when none is.
    std::string SelectedListedChannel;
    bool Listing = false;
    // Given at creation: joined once logged in.
    std::string ChannelToJoin;
    std::optional<DateTime> LoginTime;

    bool OfflineNoticesQuiet = false;
    bool MOTDRequested = false;
    bool IRCXServer = false;
    bool JoinFromList = false;
    bool ShowCertificate = false;
    bool WhoLookupPending = false;

    // The next numbered nick tried when the server has refused every nick; a new connection
    // starts again at 2.
    int ExtraNickCounter = 2;
    // The disconnect lines of the current connection are shown.
    bool DisconnectShown = false;
};

// The prefix symbols before the server says otherwise: owner ".", admin "&", operator "@",
// half-operator "%", voice "+".
inline constexpr TPrefixChars kDefaultPrefixes{'.', '&', '@', '%', '+'};

} // namespace kelrin

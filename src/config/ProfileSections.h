/*
 * Declares the server-window settings groups as plain structs whose member initialisers are the
 * defaults, each with load and save that run its fields() template from ProfileSections.cpp over
 * an IniFile. Constructing a group sets every default, including those computed by ProductInfo
 * calls such as defaultQuitMessage(), before load overwrites whatever keys the file holds.
 */
#pragma once

#include "config/IniFile.h"
#include "config/ProductInfo.h"

#include <string>
#include <vector>

namespace kelrin {

// The profile's settings that a server window owns: TSettings writes them back when the
// window closes. Members are named after their keys and hold the defaults used when a key
// is missing. Each group's keys are listed once, in file order, by its fields().

struct MessageSettings {
    // The default comes from a call made at construction rather than a literal, unlike PartMsg
    // below.
    std::string QuitMsg = defaultQuitMessage();
    std::string PartMsg = "Taking my Kelrin IRC elsewhere...";
    bool PluginEnable = true;

    // Both run the group's fields(); load changes only what the file holds, on top of these
    // initialisers.
    void load(const IniFile& file);
    void save(IniFile& file) const;
    // Templated on Self so the same key list runs over a mutable group in load and a const one in
    // save.
    template <class Self, class Io>
    static void fields(Self& self, Io& io);
};

struct LayoutSettings {
    // These start false: ChanMonVisible, NickListOnLeft, HideOwnNick, UseBGImage, the three tray
    // icon switches, GroupTabs, Timestamps, NoInterrupt and MinNewWindows; the other switches
    // start true.
    bool ToolBar = true;
    bool StatusBar = true;
    bool WindowListVisible = true;
    bool NotifyVisible = true;
    bool ChanMonVisible = false;
    bool NickListOnLeft = false;
    bool HideOwnNick = false;
    bool ColorNickList = true;
    bool UseGlyphs = true;
    bool UseSmileys = true;
    bool LargeButtons = true;
    bool UseBGImage = false;
    std::string BGImage;
    int BGImageDM = 0;
    std::string ServerBGImage;
    int ServerBGStyle = 0;
    std::string ChannelBGImage;
    int ChannelBGStyle = 0;
    bool TrayIcon = false;
    bool TrayIconBlinkOnActivity = false;
    bool TrayIconOnMin = false;
    std::string TrayIconIcon;
    bool FlashTaskbar = true;
    bool HighlightTabs = true;
    bool GroupTabs = false;
    bool Timestamps = false;
    bool WordWrap = true;
    bool UseHyperLinks = true;
    bool NoInterrupt = false;
    bool MinNewWindows = false;
    int TBStyle = 2;

    void load(const IniFile& file);
    void save(IniFile& file) const;
    template <class Self, class Io>
    static void fields(Self& self, Io& io);
};

struct LogSettings {
    // Every switch in this group starts false.
    bool Channel = false;
    bool Query = false;
    bool DCCChat = false;
    bool Server = false;
    bool DCCFile = false;
    bool StripLogs = false;
    bool SortByNet = false;
    bool DateLogs = false;
    // A relative folder with a trailing backslash, as are SoundPath and the two DCC folders.
    std::string LogPath = "Logs\\";

    void load(const IniFile& file);
    void save(IniFile& file) const;
    template <class Self, class Io>
    static void fields(Self& self, Io& io);
};

struct MediaSettings {
    bool Enabled = true;
    bool UseMediaTypes = false;
    bool UseSoundex = false;
    bool IgnoreIfPlaying = false;
    bool ShowErrors = false;
    bool ShowEvents = false;
    std::string SoundPath = "Sounds\\";

    void load(const IniFile& file);
    void save(IniFile& file) const;
    template <class Self, class Io>
    static void fields(Self& self, Io& io);
};

struct DCCSettings {
    bool AutoAcceptChat = false;
    bool AutoAcceptFile = false;
    bool WarnOnClose = false;
    // A single key holding extensions separated by semicolons, not a list.
    std::string Ignore = ".exe;.vbs;.js";
    bool UseNickFolder = false;
    int LookupMethod = 0; // 0 local address, 1 ask the server, 2 the address in IP
    std::string IP;
    bool LimitPorts = false;
    // A port range; load does not check that PortLow is at most PortHigh.
    int PortLow = 1024;
    int PortHigh = 2048;
    int BlockSize = 2048;
    bool ShowWarning = true;
    int GetHandler = 0;
    int SendHandler = 0;
    bool AllowNudges = false;
    int VoicePort = 4600;
    // Folder and Upload start as the same folder but are separate keys, so changing one leaves the
    // other.
    std::string Folder = "Downloads\\";
    std::string Upload = "Downloads\\";

    void load(const IniFile& file);
    void save(IniFile& file) const;
    template <class Self, class Io>
    static void fields(Self& self, Io& io);
};

struct OutputSettings {
    bool ActiveCTCP = false;
    bool ActiveErrors = false;
    bool ActiveNotice = false;
    bool ActivePrivMsg = false;
    bool ActiveWho = false;
    bool ActiveWhois = false;
    bool DedicatedMessage = false;
    bool HideErrors = false;
    bool HideMOTD = false;
    bool HideJoins = false;
    bool HideParts = false;
    bool HideQuits = false;
    bool HideTopic = false;
    bool HideModes = false;
    // HidePING is the only Hide switch that starts true.
    bool HidePING = true;
    int Buffer = 128;

    void load(const IniFile& file);
    void save(IniFile& file) const;
    template <class Self, class Io>
    static void fields(Self& self, Io& io);
};

struct MiscSettings {
    int EditHeightAdjust = 0;
    bool AutoRejoin = false;
    bool OpsPanel = false;
    bool MemberCount = true;
    bool ShowFullAddress = true;
    bool MouseFix = false;
    bool WhoisOnMsg = false;
    bool BeepOnInactive = false;
    bool NoScroll = false;
    bool Balloons = false;
    int BalloonPos = 3;
    int BalloonCustomX = 0;
    int BalloonCustomY = 0;
    int BalloonTime = 3;
    int BanMode = 2;
    bool SaveLastNick = false;
    bool Hide005 = true;
    int AliasView = 1;

    void load(const IniFile& file);
    void save(IniFile& file) const;
    template <class Self, class Io>
    static void fields(Self& self, Io& io);
};

struct PerformSettings {
    // Commands as typed, with their leading slash; Query and DCCChat start empty.
    std::string Channel = "/chanmode";
    std::string Query;
    std::string DCCChat;
    std::string Server = "/lusers";

    void load(const IniFile& file);
    void save(IniFile& file) const;
    template <class Self, class Io>
    static void fields(Self& self, Io& io);
};

struct HighlightSettings {
    bool Enabled = false;
    bool Beep = false;
    bool Own = false;
    int Color = 255;
    // Read and written through io.list rather than a named key.
    std::vector<std::string> Words;

    void load(const IniFile& file);
    void save(IniFile& file) const;
    template <class Self, class Io>
    static void fields(Self& self, Io& io);
};

// The notify switches; the entries belong to the notify list (NotifyEntries).
struct NotifySettings {
    bool Enabled = false;
    bool UseActiveWin = false;
    bool UseWatch = false;
    int Interval = 30;

    void load(const IniFile& file);
    void save(IniFile& file) const;
    template <class Self, class Io>
    static void fields(Self& self, Io& io);
};

struct IgnoreSettings {
    // Ignore and Media are the only groups here whose Enabled starts true; Highlight, Notify,
    // AutoOp, Protect and DCCAllow start false.
    bool Enabled = true;
    bool UseSilence = false;
    std::vector<std::string> Masks;

    void load(const IniFile& file);
    void save(IniFile& file) const;
    template <class Self, class Io>
    static void fields(Self& self, Io& io);
};

struct AutoOpSettings {
    // Declared before Enabled, matching the order fields() uses for this group.
    std::vector<std::string> Masks;
    bool Enabled = false;

    void load(const IniFile& file);
    void save(IniFile& file) const;
    template <class Self, class Io>
    static void fields(Self& self, Io& io);
};

struct ProtectSettings {
    std::vector<std::string> Masks;
    bool Enabled = false;

    void load(const IniFile& file);
    void save(IniFile& file) const;
    template <class Self, class Io>
    static void fields(Self& self, Io& io);
};

// The switch only; the masks are edited in the options dialog (DCCAllowMasks).
struct DCCAllowSettings {
    bool Enabled = false;

    void load(const IniFile& file);
    void save(IniFile& file) const;
    template <class Self, class Io>
    static void fields(Self& self, Io& io);
};

struct FloodSettings {
    // Flood protection starts on; Interval's floor of 1 is applied by load, not by the
    // initialiser.
    bool CTCPFloodEnable = true;
    int CFMaxFlood = 10;
    int CFMaxTime = 10;
    int Interval = 500; // milliseconds between queued lines; never below 1

    void load(const IniFile& file);
    void save(IniFile& file) const;
    template <class Self, class Io>
    static void fields(Self& self, Io& io);
};

struct HyperlinkSettings {
    int Application = 0; // 0 default browser, 1 Internet Explorer, 2 Mozilla Firefox
    int Handler = 0;     // URL catcher: 0 save all shown, 1 save clicked only, 2 save none

    void load(const IniFile& file);
    void save(IniFile& file) const;
    template <class Self, class Io>
    static void fields(Self& self, Io& io);
};

// Path defaults to the upload folder and Welcome to "fserv.txt" in the program folder;
// TSettings fills both in, as they depend on other settings and on the folders.
struct FServSettings {
    std::string Path;
    int MaxGets = 5;
    int Timeout = 60;
    std::string Welcome;

    // Path and Welcome stay empty through construction and load when their keys are absent.
    void load(const IniFile& file);
    void save(IniFile& file) const;
    template <class Self, class Io>
    static void fields(Self& self, Io& io);
};

} // namespace kelrin

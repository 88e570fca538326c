#pragma once

#include "config/IniFile.h"
#include "config/ProductInfo.h"

#include <string>

namespace kelrin {

// Profile settings that a server window reads but does not write back: the options dialog,
// the connection dialog, the alias editor and the server window's own shut-down write them
// through these groups' save().

struct IdentitySettings {
    std::string Nick1 = "Nick1";
    std::string Nick2 = "Nick2";
    int NickCount = 0;
    std::string RealName = "Kelrin IRC";
    std::string Email = "KelrinUser";
    std::string Pass; // stored scrambled
    std::string Server = "localhost";
    std::string Port = "6667"; // a leading "+" asks for TLS
    std::string Network = "Local";
    bool DefLastServer = false;
    int ConnectAttempts = 3;
    bool Autoconnect = false;

    void load(const IniFile& file);
    void save(IniFile& file) const;
    template <class Self, class Io>
    static void fields(Self& self, Io& io);
};

// The files last open in the alias editor.
struct EditorFiles {
    std::string CurrentFileName;
    std::string CurrentPILName;
    std::string CurrentKSCName;

    void load(const IniFile& file);
    void save(IniFile& file) const;
    template <class Self, class Io>
    static void fields(Self& self, Io& io);
};

struct IdentSettings {
    bool Enabled = false;
    bool ShowReq = false;
    bool WhileConn = false;
    std::string User = "USER";
    std::string System = "UNIX";

    void load(const IniFile& file);
    void save(IniFile& file) const;
    template <class Self, class Io>
    static void fields(Self& self, Io& io);
};

struct CTCPSettings {
    std::string Version = defaultVersionReply();
    std::string Finger = defaultFingerReply();
    std::string UserInfo = defaultUserInfoReply();
    std::string ClientInfo = defaultClientInfoReply();

    // The options dialog keeps the version reply current: an empty one, or one naming some
    // version of this program, becomes this version's; any other text stays.
    void refreshVersion();

    void load(const IniFile& file);
    void save(IniFile& file) const;
    template <class Self, class Io>
    static void fields(Self& self, Io& io);
};

// The channel list's filter.
struct FilterSettings {
    std::string Channel;
    std::string Topic;
    int MemLow = 0;
    int MemHigh = 0;

    void load(const IniFile& file);
    void save(IniFile& file) const;
    template <class Self, class Io>
    static void fields(Self& self, Io& io);
};

struct PopupFiles {
    std::string Server = "server.pop";
    std::string Main = "mainmenu.pop";
    std::string Channel = "channel.pop";
    std::string Query = "message.pop";
    std::string DCC = "message.pop";
    std::string NickList = "nicklist.pop";

    void load(const IniFile& file);
    void save(IniFile& file) const;
    template <class Self, class Io>
    static void fields(Self& self, Io& io);
};

// The events and alias files, in sections Events and Aliases.
struct ScriptFiles {
    std::string EventsFile = "events.ini";
    std::string AliasFile = "Aliases.kaf";

    void load(const IniFile& file);
    void save(IniFile& file) const;
    template <class Self, class Io>
    static void fields(Self& self, Io& io);
};

} // namespace kelrin

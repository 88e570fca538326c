#pragma once

#include "base/AtomicFile.h"
#include "config/Folders.h"
#include "config/ProfileOptions.h"
#include "config/ProfileSections.h"
#include "config/SocksSettings.h"

#include <filesystem>
#include <string>
#include <vector>

namespace kelrin {

// One server window's settings, loaded from its profile when the window is created and
// saved back when it closes. Every key of the profile is read; Save writes the groups the
// window owns (Main's messages and plug-in switch through FServ, in file order) and leaves
// the rest, which dialogs and other windows write while this one is open, as the file has
// them. The named colours (section Colors) and the fonts by kind are loaded by their users.
struct TSettings {
    // Fonts/Application: the main window's font as name, size, colour.
    static constexpr const char* defaultApplicationFont = "Tahoma,8,0";

    explicit TSettings(Folders folders);

    // Reads every key; missing ones, or a file that cannot be read, give the defaults. Also
    // reads whether user levels are on from the events file the profile names.
    FileResult Load(const std::filesystem::path& profile);
    // Writes the owned groups into the profile, keeping everything else in it. On failure
    // the file is unchanged and these values stay in effect.
    FileResult Save(const std::filesystem::path& profile) const;
    void save(IniFile& file) const;

    // The profile last loaded.
    const std::filesystem::path& profile() const { return m_profile; }
    const Folders& folders() const { return m_folders; }

    // Written by Save, in file order.
    MessageSettings Main;
    LayoutSettings Layout;
    LogSettings Logs;
    MediaSettings Media;
    DCCSettings DCC;
    OutputSettings Output;
    MiscSettings Misc;
    PerformSettings Perform;
    HighlightSettings Highlight;
    NotifySettings Notify;
    IgnoreSettings Ignore;
    AutoOpSettings AutoOp;
    ProtectSettings Protect;
    DCCAllowSettings DCCAllow;
    FloodSettings Flood;
    HyperlinkSettings Hyperlinks;
    FServSettings FServ;

    // Read only; their owners write them.
    IdentitySettings Identity;
    EditorFiles Editor;
    std::vector<std::string> NotifyEntries; // list of section Notify
    std::vector<std::string> DCCAllowMasks; // list of section DCCAllow
    IdentSettings Ident;
    SocksSettings Socks;
    CTCPSettings CTCP;
    std::vector<std::string> AutoExec;
    std::vector<std::string> Disconnect;
    std::vector<std::string> PreConnect;
    FilterSettings Filters;
    std::vector<std::string> Monitor;
    std::vector<std::string> OpsPanel;
    PopupFiles Popups;
    ScriptFiles Scripts;
    std::string ApplicationFont = defaultApplicationFont; // Fonts/Application

    // Levels/Enabled of the events file: user levels on.
    bool LevelsEnabled = false;

private:
    // The groups and lists of the profile, each listed once for reading and writing.
    template <class Self, class Io>
    static void ownedFields(Self& self, Io& io);
    template <class Self, class Io>
    static void readOnlyFields(Self& self, Io& io);

    std::string welcomeFile() const;
    void load(const IniFile& file);

    Folders m_folders;
    std::filesystem::path m_profile;
};

} // namespace kelrin

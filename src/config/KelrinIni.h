#pragma once

#include "config/Folders.h"
#include "config/IniFile.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kelrin {

// The installation-wide settings in kelrin.ini in the data folder. Each group can be loaded
// and saved alone, as the main window and the options dialog write different ones; the main
// window's own geometry (section MainForm) goes through LoadWindowPos and SaveWindowPos.

struct KelrinMainSettings {
    std::string Profile = "default.kpf";
    std::string Language = "English";
    bool AutoUpdate = true;

    void load(const IniFile& file);
    void save(IniFile& file) const;
    template <class Self, class Io>
    static void fields(Self& self, Io& io);
};

struct VoiceSettings {
    std::string Port = "4600";
    bool DefaultPCM = true;
    bool SelectCodec = false;
    int SampleRate = 0; // 0 8000 Hz, 1 11025 Hz, 2 22050 Hz, 3 44100 Hz

    void load(const IniFile& file);
    void save(IniFile& file) const;
    template <class Self, class Io>
    static void fields(Self& self, Io& io);
};

struct ToolbarSettings {
    bool TBBitmaps = false;
    int TBStyle = 2;

    void load(const IniFile& file);
    void save(IniFile& file) const;
    template <class Self, class Io>
    static void fields(Self& self, Io& io);
};

// Sizes and arrangements of the dock sites. The arrangement is whatever the docking code
// stores, kept as bytes and written in hexadecimal; unreadable hex reads as empty.
struct DockSiteSettings {
    std::optional<int> TopWidth;
    std::optional<int> LeftWidth;
    std::optional<int> RightWidth;
    std::string TopData;
    std::string LeftData;
    std::string RightData;
    int TabBar = 2; // edge of the window tab bar: 1 top, 2 bottom, 3 left, 4 right

    void load(const IniFile& file);
    void save(IniFile& file) const;
    template <class Self, class Io>
    static void fields(Self& self, Io& io);
};

// A dockable panel: WindowList, NotifyList or ChannelMonitor. The keys have no defaults;
// the docking code decides what a missing one means.
struct DockPanelSettings {
    std::optional<bool> Docked;
    std::optional<int> DockHost; // key "Dock Host": tag of the dock site, 0 when floating
    std::optional<int> Height;
    std::optional<int> Width;
    std::optional<int> Top;
    std::optional<int> Left;
    std::optional<bool> Visible;
    std::optional<int> Orientation; // written only when docked in a panel

    void load(const IniFile& file, std::string_view panel);
    void save(IniFile& file, std::string_view panel) const;
};

struct DefWindowPosSettings {
    bool Active = false;
    int X = 0;
    int Y = 0;
    int W = 400;
    int H = 200;

    void load(const IniFile& file);
    void save(IniFile& file) const;
    template <class Self, class Io>
    static void fields(Self& self, Io& io);
};

struct MediaPlayerSettings {
    bool NoFilter = true;
    bool NoIcons = false;
    bool NoInfo = false;
    bool NoSize = false;

    void load(const IniFile& file);
    void save(IniFile& file) const;
    template <class Self, class Io>
    static void fields(Self& self, Io& io);
};

struct KelrinIni {
    KelrinMainSettings Main;
    VoiceSettings Voice;
    ToolbarSettings Layout;
    DockSiteSettings DockSites;
    DockPanelSettings WindowList;
    DockPanelSettings NotifyList;
    DockPanelSettings ChannelMonitor;
    DefWindowPosSettings DefWindowPos;
    MediaPlayerSettings MPlayer;

    void load(const IniFile& file);
    void save(IniFile& file) const;
    template <class Self, class Io>
    static void fields(Self& self, Io& io);

    static std::filesystem::path path(const Folders& folders);
};

// The active profile: the main window's current one when it has one, else kelrin.ini's
// Main/Profile resolved by the path rule.
std::filesystem::path ProfilePath(const Folders& folders,
                                  const std::filesystem::path& currentProfile = {});

} // namespace kelrin

/*
 * Each settings struct names its section and keys once in a fields template whose io calls take
 * the members by reference, so the same list serves reading and writing; DockPanelSettings shows
 * this directly with SettingsReader and SettingsWriter. The other structs hand themselves to
 * readGroup or writeGroup. KelrinIni::fields gathers all groups, passing a section name for the
 * three panels, since DockPanelSettings takes its section as a parameter instead of naming one.
 */
#include "config/KelrinIni.h"

#include "config/SettingsIo.h"

namespace kelrin {

template <class Self, class Io>
void KelrinMainSettings::fields(Self& self, Io& io) {
    io.section("Main");
    io("Profile", self.Profile);
    io("Language", self.Language);
    io("AutoUpdate", self.AutoUpdate);
}

template <class Self, class Io>
void VoiceSettings::fields(Self& self, Io& io) {
    io.section("Voice");
    io("Port", self.Port);
    io("DefaultPCM", self.DefaultPCM);
    io("SelectCodec", self.SelectCodec);
    io("SampleRate", self.SampleRate);
}

template <class Self, class Io>
void ToolbarSettings::fields(Self& self, Io& io) {
    io.section("Layout");
    io("TBBitmaps", self.TBBitmaps);
    io("TBStyle", self.TBStyle);
}

template <class Self, class Io>
void DefWindowPosSettings::fields(Self& self, Io& io) {
    io.section("DefWindowPos");
    io("Active", self.Active);
    io("X", self.X);
    io("Y", self.Y);
    io("W", self.W);
    io("H", self.H);
}

template <class Self, class Io>
void MediaPlayerSettings::fields(Self& self, Io& io) {
    io.section("MPlayer");
    io("NoFilter", self.NoFilter);
    io("NoIcons", self.NoIcons);
    io("NoInfo", self.NoInfo);
    io("NoSize", self.NoSize);
}

// Key names with inner spaces, such as "Top Width", are valid keys, since only surrounding spaces
// are refused.
template <class Self, class Io>
void DockSiteSettings::fields(Self& self, Io& io) {
    io.section("DockSites");
    io("Top Width", self.TopWidth);
    io("Left Width", self.LeftWidth);
    io("Right Width", self.RightWidth);
    io.hex("Top Data", self.TopData);
    io.hex("Left Data", self.LeftData);
    io.hex("Right Data", self.RightData);
    io("TabBar", self.TabBar);
}

// clang-format off
void KelrinMainSettings::load(const IniFile& file) { readGroup(*this, file); }
void KelrinMainSettings::save(IniFile& file) const { writeGroup(*this, file); }
void VoiceSettings::load(const IniFile& file) { readGroup(*this, file); }
void VoiceSettings::save(IniFile& file) const { writeGroup(*this, file); }
void ToolbarSettings::load(const IniFile& file) { readGroup(*this, file); }
void ToolbarSettings::save(IniFile& file) const { writeGroup(*this, file); }
void DefWindowPosSettings::load(const IniFile& file) { readGroup(*this, file); }
void DefWindowPosSettings::save(IniFile& file) const { writeGroup(*this, file); }
void MediaPlayerSettings::load(const IniFile& file) { readGroup(*this, file); }
void MediaPlayerSettings::save(IniFile& file) const { writeGroup(*this, file); }
void DockSiteSettings::load(const IniFile& file) { readGroup(*this, file); }
void DockSiteSettings::save(IniFile& file) const { writeGroup(*this, file); }
// clang-format on

namespace {

// One key list serves all three panels; only the section differs.
template <class Self, class Io>
void panelFields(Self& self, Io& io, std::string_view panel) {
    io.section(panel);
    io("Docked", self.Docked);
    io("Dock Host", self.DockHost);
    io("Height", self.Height);
    io("Width", self.Width);
    io("Top", self.Top);
    io("Left", self.Left);
    io("Visible", self.Visible);
    io("Orientation", self.Orientation);
}

} // namespace

// Starting from all fields empty keeps values from an earlier load out of this one.
void DockPanelSettings::load(const IniFile& file, std::string_view panel) {
    *this = {};
    SettingsReader reader(file);
    panelFields(*this, reader, panel);
}

void DockPanelSettings::save(IniFile& file, std::string_view panel) const {
    SettingsWriter writer(file);
    panelFields(*this, writer, panel);
}

// The three panel groups are the only ones given a section name, as their load and save need one.
template <class Self, class Io>
void KelrinIni::fields(Self& self, Io& io) {
    io.group(self.Main);
    io.group(self.Voice);
    io.group(self.Layout);
    io.group(self.DockSites);
    io.group(self.WindowList, "WindowList");
    io.group(self.NotifyList, "NotifyList");
    io.group(self.ChannelMonitor, "ChannelMonitor");
    io.group(self.DefWindowPos);
    io.group(self.MPlayer);
}

void KelrinIni::load(const IniFile& file) {
    readGroup(*this, file);
}

void KelrinIni::save(IniFile& file) const {
    writeGroup(*this, file);
}

std::filesystem::path KelrinIni::path(const Folders& folders) {
    return folders.data() / "kelrin.ini";
}

std::filesystem::path ProfilePath(const Folders& folders,
                                  const std::filesystem::path& currentProfile) {
    if (!currentProfile.empty())
        return currentProfile;
    // Only the Main group is read, from a temporary IniFile that is never written back; its read
    // error is not checked. The Profile value is then made a path by folders.resolve.
    KelrinMainSettings main;
    main.load(IniFile(KelrinIni::path(folders)));
    return folders.resolve(main.Profile);
}

} // namespace kelrin

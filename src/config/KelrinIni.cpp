#include "config/KelrinIni.h"

#include "config/Hex.h"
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
// clang-format on

namespace {

constexpr const char* dockSites = "DockSites";

std::optional<int> readWidth(const IniFile& file, const std::string& key) {
    if (!file.hasKey(dockSites, key))
        return std::nullopt;
    return file.readInteger(dockSites, key, 0);
}

void writeWidth(IniFile& file, const std::string& key, const std::optional<int>& width) {
    if (width)
        file.writeInteger(dockSites, key, *width);
}

std::string readData(const IniFile& file, const std::string& key) {
    return decodeHex(file.readString(dockSites, key)).value_or("");
}

} // namespace

void DockSiteSettings::load(const IniFile& file) {
    TopWidth = readWidth(file, "Top Width");
    LeftWidth = readWidth(file, "Left Width");
    RightWidth = readWidth(file, "Right Width");
    TopData = readData(file, "Top Data");
    LeftData = readData(file, "Left Data");
    RightData = readData(file, "Right Data");
    TabBar = file.readInteger(dockSites, "TabBar", 2);
}

void DockSiteSettings::save(IniFile& file) const {
    writeWidth(file, "Top Width", TopWidth);
    writeWidth(file, "Left Width", LeftWidth);
    writeWidth(file, "Right Width", RightWidth);
    file.writeString(dockSites, "Top Data", encodeHex(TopData));
    file.writeString(dockSites, "Left Data", encodeHex(LeftData));
    file.writeString(dockSites, "Right Data", encodeHex(RightData));
    file.writeInteger(dockSites, "TabBar", TabBar);
}

namespace {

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

void DockPanelSettings::load(const IniFile& file, std::string_view panel) {
    *this = {};
    SettingsReader reader(file);
    panelFields(*this, reader, panel);
}

void DockPanelSettings::save(IniFile& file, std::string_view panel) const {
    SettingsWriter writer(file);
    panelFields(*this, writer, panel);
}

void KelrinIni::load(const IniFile& file) {
    Main.load(file);
    Voice.load(file);
    Layout.load(file);
    DockSites.load(file);
    WindowList.load(file, "WindowList");
    NotifyList.load(file, "NotifyList");
    ChannelMonitor.load(file, "ChannelMonitor");
    DefWindowPos.load(file);
    MPlayer.load(file);
}

void KelrinIni::save(IniFile& file) const {
    Main.save(file);
    Voice.save(file);
    Layout.save(file);
    DockSites.save(file);
    WindowList.save(file, "WindowList");
    NotifyList.save(file, "NotifyList");
    ChannelMonitor.save(file, "ChannelMonitor");
    DefWindowPos.save(file);
    MPlayer.save(file);
}

std::filesystem::path KelrinIni::path(const Folders& folders) {
    return folders.data() / "kelrin.ini";
}

std::filesystem::path ProfilePath(const Folders& folders,
                                  const std::filesystem::path& currentProfile) {
    if (!currentProfile.empty())
        return currentProfile;
    KelrinMainSettings main;
    main.load(IniFile(KelrinIni::path(folders)));
    return folders.resolve(main.Profile);
}

} // namespace kelrin

/*
 * Reads and writes the server-window settings groups, one INI section each, by giving each group a
 * single templated fields() that names its section and walks its keys. load passes a mutable group
 * to readGroup and save passes a const one to writeGroup, so both directions share that list.
 * Every load and save pair simply forwards, except FloodSettings, whose load also raises Interval
 * to at least 1 after reading. Lists of strings go through io.list, which takes no key name.
 */
#include "config/ProfileSections.h"

#include "config/SettingsIo.h"

#include <algorithm>

namespace kelrin {

template <class Self, class Io>
void MessageSettings::fields(Self& self, Io& io) {
    // Section Main also carries the keys of IdentitySettings and EditorFiles; a new key here must
    // not reuse one of their names, or two groups would read and write the same entry.
    io.section("Main");
    io("QuitMsg", self.QuitMsg);
    io("PartMsg", self.PartMsg);
    io("PluginEnable", self.PluginEnable);
}

template <class Self, class Io>
void LayoutSettings::fields(Self& self, Io& io) {
    // Each call pairs a key string with the member of the same name; a member added to
    // LayoutSettings is neither loaded nor saved until it gets a line here.
    io.section("Layout");
    io("ToolBar", self.ToolBar);
    io("StatusBar", self.StatusBar);
    io("WindowListVisible", self.WindowListVisible);
    io("NotifyVisible", self.NotifyVisible);
    io("ChanMonVisible", self.ChanMonVisible);
    io("NickListOnLeft", self.NickListOnLeft);
    io("HideOwnNick", self.HideOwnNick);
    io("ColorNickList", self.ColorNickList);
    io("UseGlyphs", self.UseGlyphs);
    io("UseSmileys", self.UseSmileys);
    io("LargeButtons", self.LargeButtons);
    io("UseBGImage", self.UseBGImage);
    io("BGImage", self.BGImage);
    io("BGImageDM", self.BGImageDM);
    io("ServerBGImage", self.ServerBGImage);
    io("ServerBGStyle", self.ServerBGStyle);
    io("ChannelBGImage", self.ChannelBGImage);
    io("ChannelBGStyle", self.ChannelBGStyle);
    io("TrayIcon", self.TrayIcon);
    io("TrayIconBlinkOnActivity", self.TrayIconBlinkOnActivity);
    io("TrayIconOnMin", self.TrayIconOnMin);
    io("TrayIconIcon", self.TrayIconIcon);
    io("FlashTaskbar", self.FlashTaskbar);
    io("HighlightTabs", self.HighlightTabs);
    io("GroupTabs", self.GroupTabs);
    io("Timestamps", self.Timestamps);
    io("WordWrap", self.WordWrap);
    io("UseHyperLinks", self.UseHyperLinks);
    io("NoInterrupt", self.NoInterrupt);
    io("MinNewWindows", self.MinNewWindows);
    io("TBStyle", self.TBStyle);
}

template <class Self, class Io>
void LogSettings::fields(Self& self, Io& io) {
    // Channel, Query, DCCChat and Server here are booleans, while Perform uses the same key names
    // for command strings; only the section call keeps them apart.
    io.section("Logs");
    io("Channel", self.Channel);
    io("Query", self.Query);
    io("DCCChat", self.DCCChat);
    io("Server", self.Server);
    io("DCCFile", self.DCCFile);
    io("StripLogs", self.StripLogs);
    io("SortByNet", self.SortByNet);
    io("DateLogs", self.DateLogs);
    io("LogPath", self.LogPath);
}

template <class Self, class Io>
void MediaSettings::fields(Self& self, Io& io) {
    io.section("Media");
    io("Enabled", self.Enabled);
    io("UseMediaTypes", self.UseMediaTypes);
    io("UseSoundex", self.UseSoundex);
    io("IgnoreIfPlaying", self.IgnoreIfPlaying);
    io("ShowErrors", self.ShowErrors);
    io("ShowEvents", self.ShowEvents);
    io("SoundPath", self.SoundPath);
}

template <class Self, class Io>
void DCCSettings::fields(Self& self, Io& io) {
    // These values are passed through as stored: PortLow, PortHigh and BlockSize get no range
    // check here, unlike Interval in FloodSettings.
    io.section("DCC");
    io("AutoAcceptChat", self.AutoAcceptChat);
    io("AutoAcceptFile", self.AutoAcceptFile);
    io("WarnOnClose", self.WarnOnClose);
    io("Ignore", self.Ignore);
    io("UseNickFolder", self.UseNickFolder);
    io("LookupMethod", self.LookupMethod);
    io("IP", self.IP);
    io("LimitPorts", self.LimitPorts);
    io("PortLow", self.PortLow);
    io("PortHigh", self.PortHigh);
    io("BlockSize", self.BlockSize);
    io("ShowWarning", self.ShowWarning);
    io("GetHandler", self.GetHandler);
    io("SendHandler", self.SendHandler);
    io("AllowNudges", self.AllowNudges);
    io("VoicePort", self.VoicePort);
    io("Folder", self.Folder);
    io("Upload", self.Upload);
}

template <class Self, class Io>
void OutputSettings::fields(Self& self, Io& io) {
    io.section("Output");
    io("ActiveCTCP", self.ActiveCTCP);
    io("ActiveErrors", self.ActiveErrors);
    io("ActiveNotice", self.ActiveNotice);
    io("ActivePrivMsg", self.ActivePrivMsg);
    io("ActiveWho", self.ActiveWho);
    io("ActiveWhois", self.ActiveWhois);
    io("DedicatedMessage", self.DedicatedMessage);
    io("HideErrors", self.HideErrors);
    io("HideMOTD", self.HideMOTD);
    io("HideJoins", self.HideJoins);
    io("HideParts", self.HideParts);
    io("HideQuits", self.HideQuits);
    io("HideTopic", self.HideTopic);
    io("HideModes", self.HideModes);
    io("HidePING", self.HidePING);
    io("Buffer", self.Buffer);
}

template <class Self, class Io>
void MiscSettings::fields(Self& self, Io& io) {
    // BalloonCustomX and BalloonCustomY are read and written whatever BalloonPos holds, so stored
    // coordinates survive a switch to another position.
    io.section("Misc");
    io("EditHeightAdjust", self.EditHeightAdjust);
    io("AutoRejoin", self.AutoRejoin);
    io("OpsPanel", self.OpsPanel);
    io("MemberCount", self.MemberCount);
    io("ShowFullAddress", self.ShowFullAddress);
    io("MouseFix", self.MouseFix);
    io("WhoisOnMsg", self.WhoisOnMsg);
    io("BeepOnInactive", self.BeepOnInactive);
    io("NoScroll", self.NoScroll);
    io("Balloons", self.Balloons);
    io("BalloonPos", self.BalloonPos);
    io("BalloonCustomX", self.BalloonCustomX);
    io("BalloonCustomY", self.BalloonCustomY);
    io("BalloonTime", self.BalloonTime);
    io("BanMode", self.BanMode);
    io("SaveLastNick", self.SaveLastNick);
    io("Hide005", self.Hide005);
    io("AliasView", self.AliasView);
}

template <class Self, class Io>
void PerformSettings::fields(Self& self, Io& io) {
    io.section("Perform");
    io("Channel", self.Channel);
    io("Query", self.Query);
    io("DCCChat", self.DCCChat);
    io("Server", self.Server);
}

template <class Self, class Io>
void HighlightSettings::fields(Self& self, Io& io) {
    io.section("Highlight");
    io("Enabled", self.Enabled);
    io("Beep", self.Beep);
    io("Own", self.Own);
    io("Color", self.Color);
    // Words has no key name: io.list carries the whole word list, after the four single keys.
    io.list(self.Words);
}

template <class Self, class Io>
void NotifySettings::fields(Self& self, Io& io) {
    io.section("Notify");
    io("Enabled", self.Enabled);
    io("UseActiveWin", self.UseActiveWin);
    io("UseWatch", self.UseWatch);
    io("Interval", self.Interval);
}

template <class Self, class Io>
void IgnoreSettings::fields(Self& self, Io& io) {
    // Masks follows the two switches here, while AutoOp and Protect put their list before Enabled;
    // call order is kept per group, so changing one group's order leaves the others as they are.
    io.section("Ignore");
    io("Enabled", self.Enabled);
    io("UseSilence", self.UseSilence);
    io.list(self.Masks);
}

template <class Self, class Io>
void AutoOpSettings::fields(Self& self, Io& io) {
    io.section("AutoOp");
    io.list(self.Masks);
    io("Enabled", self.Enabled);
}

template <class Self, class Io>
void ProtectSettings::fields(Self& self, Io& io) {
    io.section("Protect");
    io.list(self.Masks);
    io("Enabled", self.Enabled);
}

template <class Self, class Io>
void DCCAllowSettings::fields(Self& self, Io& io) {
    io.section("DCCAllow");
    io("Enabled", self.Enabled);
}

template <class Self, class Io>
void FloodSettings::fields(Self& self, Io& io) {
    // CFMaxFlood and CFMaxTime are passed through as stored; Interval is corrected in load and not
    // here, because fields() also serves save.
    io.section("Flood");
    io("CTCPFloodEnable", self.CTCPFloodEnable);
    io("CFMaxFlood", self.CFMaxFlood);
    io("CFMaxTime", self.CFMaxTime);
    io("Interval", self.Interval);
}

template <class Self, class Io>
void HyperlinkSettings::fields(Self& self, Io& io) {
    io.section("Hyperlinks");
    io("Application", self.Application);
    io("Handler", self.Handler);
}

template <class Self, class Io>
void FServSettings::fields(Self& self, Io& io) {
    // Path and Welcome have no default in the struct, so they stay empty when their keys are
    // missing.
    io.section("FServ");
    io("Path", self.Path);
    io("MaxGets", self.MaxGets);
    io("Timeout", self.Timeout);
    io("Welcome", self.Welcome);
}

// clang-format off
void MessageSettings::load(const IniFile& file) { readGroup(*this, file); }
// save runs on a const object, so fields() only reads the members there.
void MessageSettings::save(IniFile& file) const { writeGroup(*this, file); }
void LayoutSettings::load(const IniFile& file) { readGroup(*this, file); }
void LayoutSettings::save(IniFile& file) const { writeGroup(*this, file); }
void LogSettings::load(const IniFile& file) { readGroup(*this, file); }
void LogSettings::save(IniFile& file) const { writeGroup(*this, file); }
void MediaSettings::load(const IniFile& file) { readGroup(*this, file); }
void MediaSettings::save(IniFile& file) const { writeGroup(*this, file); }
void DCCSettings::load(const IniFile& file) { readGroup(*this, file); }
void DCCSettings::save(IniFile& file) const { writeGroup(*this, file); }
void OutputSettings::load(const IniFile& file) { readGroup(*this, file); }
void OutputSettings::save(IniFile& file) const { writeGroup(*this, file); }
void MiscSettings::load(const IniFile& file) { readGroup(*this, file); }
void MiscSettings::save(IniFile& file) const { writeGroup(*this, file); }
void PerformSettings::load(const IniFile& file) { readGroup(*this, file); }
void PerformSettings::save(IniFile& file) const { writeGroup(*this, file); }
void HighlightSettings::load(const IniFile& file) { readGroup(*this, file); }
void HighlightSettings::save(IniFile& file) const { writeGroup(*this, file); }
void NotifySettings::load(const IniFile& file) { readGroup(*this, file); }
void NotifySettings::save(IniFile& file) const { writeGroup(*this, file); }
void IgnoreSettings::load(const IniFile& file) { readGroup(*this, file); }
void IgnoreSettings::save(IniFile& file) const { writeGroup(*this, file); }
void AutoOpSettings::load(const IniFile& file) { readGroup(*this, file); }
void AutoOpSettings::save(IniFile& file) const { writeGroup(*this, file); }
void ProtectSettings::load(const IniFile& file) { readGroup(*this, file); }
void ProtectSettings::save(IniFile& file) const { writeGroup(*this, file); }
void DCCAllowSettings::load(const IniFile& file) { readGroup(*this, file); }
void DCCAllowSettings::save(IniFile& file) const { writeGroup(*this, file); }
void HyperlinkSettings::load(const IniFile& file) { readGroup(*this, file); }
void HyperlinkSettings::save(IniFile& file) const { writeGroup(*this, file); }
void FServSettings::load(const IniFile& file) { readGroup(*this, file); }
void FServSettings::save(IniFile& file) const { writeGroup(*this, file); }
// clang-format on

// Queued lines go out one per Interval milliseconds, so zero or less is taken as 1.
void FloodSettings::load(const IniFile& file) {
    // Reading comes first so the clamp sees the stored value; a missing key leaves the 500
    // default, which passes unchanged.
    readGroup(*this, file);
    // Example: a stored 0 or -20 becomes 1, and 250 stays 250.
    Interval = std::max(Interval, 1);
}

void FloodSettings::save(IniFile& file) const {
    // No clamp on the way out: whatever Interval holds is written, so a value below 1 set in
    // memory after load would be saved as it is.
    writeGroup(*this, file);
}

} // namespace kelrin

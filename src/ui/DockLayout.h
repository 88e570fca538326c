#pragma once

#include <array>
#include <string_view>

namespace kelrin {

struct KelrinIni;
struct LayoutSettings;

// The three dock sites; the numbers are the "Dock Host" tags kelrin.ini stores.
enum class DockSite { Floating = 0, Left = 1, Right = 2, Top = 3 };

enum class DockPanel { WindowList = 0, NotifyList = 1, ChannelMonitor = 2 };
inline constexpr std::size_t kDockPanelCount = 3;

// Where a panel is: its site and place among the site's panels, or, floating, its bounds.
struct DockPlace {
    DockSite Site = DockSite::Left;
    int Order = 0;
    int Left = 0;
    int Top = 0;
    int Width = 180;
    int Height = 200;
    bool Visible = true;
    bool operator==(const DockPlace&) const = default;
};

// The arrangement of the main window's panels as kelrin.ini keeps it: per panel its place
// (sections WindowList, NotifyList, ChannelMonitor), per site its size and, as the site's
// data, the names of its panels in order.
struct DockLayout {
    std::array<DockPlace, kDockPanelCount> Panels;
    int LeftWidth = 180;
    int RightWidth = 180;
    int TopWidth = 120; // the top site's height

    bool operator==(const DockLayout&) const = default;

    DockPlace& operator[](DockPanel panel) { return Panels[static_cast<std::size_t>(panel)]; }
    const DockPlace& operator[](DockPanel panel) const {
        return Panels[static_cast<std::size_t>(panel)];
    }

    // The window list at the top of the left site, the notify list below it, the channel
    // monitor filling the top site; shown as the profile's Layout switches say.
    static DockLayout Defaults(const LayoutSettings& profile);
    // What kelrin.ini stores over the defaults; a panel without a stored place keeps its
    // default.
    static DockLayout From(const KelrinIni& ini, const LayoutSettings& profile);
    void SaveTo(KelrinIni& ini) const;

    static std::string_view NameOf(DockPanel panel);
};

} // namespace kelrin

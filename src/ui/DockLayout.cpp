/*
 * Maps the main window's panel arrangement to and from kelrin.ini. From starts with the defaults
 * and overlays each panel's stored section. It finds a docked panel's order by its name's position
 * in the comma list kept for its site. SaveTo rebuilds those per-site lists from the panels' Order
 * values, then writes each panel's section. Sections and site lists are reached through settingsOf
 * and siteData, which switch on the panel and the site.
 */
#include "ui/DockLayout.h"

#include "base/AsciiCase.h"
#include "config/KelrinIni.h"
#include "config/ProfileSections.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kelrin {

namespace {

// The fixed order in which panels are visited; SaveTo's stable sort falls back on it when Orders
// tie.
constexpr std::array<DockPanel, kDockPanelCount> kPanels = {
    DockPanel::WindowList, DockPanel::NotifyList, DockPanel::ChannelMonitor};

// As a template it serves both From's const ini and SaveTo's writable one, returning a matching
// reference.
template <class Ini>
auto& settingsOf(Ini& ini, DockPanel panel) {
    switch (panel) {
    case DockPanel::WindowList:
        return ini.WindowList;
    case DockPanel::NotifyList:
        return ini.NotifyList;
    case DockPanel::ChannelMonitor:
        break;
    }
    return ini.ChannelMonitor;
}

// Floating panels have no site list, so nullptr comes back; SaveTo asks only for Left, Right and
// Top, which always have one.
std::string* siteData(DockSiteSettings& sites, DockSite site) {
    switch (site) {
    case DockSite::Left:
        return &sites.LeftData;
    case DockSite::Right:
        return &sites.RightData;
    case DockSite::Top:
        return &sites.TopData;
    case DockSite::Floating:
        break;
    }
    return nullptr;
}

// A site's data: its panels' names, comma-separated, in order.
std::vector<std::string> panelNames(std::string_view data) {
    // For example, "WindowList,,NotifyList" gives "WindowList", "" and "NotifyList". A trailing
    // comma adds nothing, and empty data gives no names.
    std::vector<std::string> names;
    while (!data.empty()) {
        const std::size_t comma = data.find(',');
        names.emplace_back(data.substr(0, comma));
        data = comma == std::string_view::npos ? std::string_view() : data.substr(comma + 1);
    }
    return names;
}

// Names match regardless of case. A panel missing from the list gets fallback, which From sets to
// kDockPanelCount so it sorts after every listed panel.
int orderIn(const std::vector<std::string>& names, DockPanel panel, int fallback) {
    const auto found = std::find_if(names.begin(), names.end(), [&](const std::string& name) {
        return equalsIgnoreCase(name, DockLayout::NameOf(panel));
    });
    return found == names.end() ? fallback : static_cast<int>(found - names.begin());
}

// Tags 1 to 3 become Left, Right or Top; anything else, including 0, becomes Left.
DockSite siteOf(int tag) {
    return tag >= 1 && tag <= 3 ? static_cast<DockSite>(tag) : DockSite::Left;
}

} // namespace

std::string_view DockLayout::NameOf(DockPanel panel) {
    switch (panel) {
    case DockPanel::WindowList:
        return "WindowList";
    case DockPanel::NotifyList:
        return "NotifyList";
    case DockPanel::ChannelMonitor:
        break;
    }
    return "ChannelMonitor";
}

DockLayout DockLayout::Defaults(const LayoutSettings& profile) {
    DockLayout layout;
    layout[DockPanel::WindowList] = {DockSite::Left, 0, 0, 0, 180, 300, profile.WindowListVisible};
    layout[DockPanel::NotifyList] = {DockSite::Left, 1, 0, 0, 180, 200, profile.NotifyVisible};
    layout[DockPanel::ChannelMonitor] = {DockSite::Top, 0, 0, 0, 600, 120, profile.ChanMonVisible};
    return layout;
}

DockLayout DockLayout::From(const KelrinIni& ini, const LayoutSettings& profile) {
    DockLayout layout = Defaults(profile);
    DockSiteSettings sites = ini.DockSites;
    layout.LeftWidth = sites.LeftWidth.value_or(layout.LeftWidth);
    layout.RightWidth = sites.RightWidth.value_or(layout.RightWidth);
    layout.TopWidth = sites.TopWidth.value_or(layout.TopWidth);
    for (DockPanel panel : kPanels) {
        const DockPanelSettings& stored = settingsOf(ini, panel);
        DockPlace& place = layout[panel];
        // Without a stored Docked flag, the panel keeps its whole default place, bounds included,
        // even if other keys are present.
        if (!stored.Docked)
            continue;
        // Docked false means Floating. Docked true with no Dock Host tag means Left.
        place.Site = *stored.Docked ? siteOf(stored.DockHost.value_or(1)) : DockSite::Floating;
        const std::string* data = siteData(sites, place.Site);
        // A floating panel gets Order 0, because it has no site list to rank it in.
        place.Order =
            data ? orderIn(panelNames(*data), panel, static_cast<int>(kDockPanelCount)) : 0;
        place.Left = stored.Left.value_or(place.Left);
        place.Top = stored.Top.value_or(place.Top);
        place.Width = stored.Width.value_or(place.Width);
        place.Height = stored.Height.value_or(place.Height);
        place.Visible = stored.Visible.value_or(place.Visible);
    }
    return layout;
}

void DockLayout::SaveTo(KelrinIni& ini) const {
    DockSiteSettings& sites = ini.DockSites;
    sites.LeftWidth = LeftWidth;
    sites.RightWidth = RightWidth;
    sites.TopWidth = TopWidth;
    // Each site's list is rebuilt from scratch, so a site with no panels gets an empty string.
    for (DockSite site : {DockSite::Left, DockSite::Right, DockSite::Top}) {
        std::vector<DockPanel> docked;
        for (DockPanel panel : kPanels) {
            if ((*this)[panel].Site == site)
                docked.push_back(panel);
        }
        // The sort is stable, so panels with equal Order keep kPanels order. For example,
        // WindowList and NotifyList both at Order 0 on Left give "WindowList,NotifyList".
        std::stable_sort(docked.begin(), docked.end(), [this](DockPanel a, DockPanel b) {
            return (*this)[a].Order < (*this)[b].Order;
        });
        std::string data;
        for (DockPanel panel : docked)
            data += (data.empty() ? "" : ",") + std::string(NameOf(panel));
        *siteData(sites, site) = data;
    }
    for (DockPanel panel : kPanels) {
        const DockPlace& place = (*this)[panel];
        DockPanelSettings& stored = settingsOf(ini, panel);
        stored.Docked = place.Site != DockSite::Floating;
        // The tag is written for floating panels too, where it is 0.
        stored.DockHost = static_cast<int>(place.Site);
        stored.Left = place.Left;
        stored.Top = place.Top;
        stored.Width = place.Width;
        stored.Height = place.Height;
        stored.Visible = place.Visible;
    }
}

} // namespace kelrin

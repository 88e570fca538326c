/*
 * Keeps server and child windows in one flat list, in the order they were added, keyed by window
 * address. Adding a window that is already listed does nothing. Each entry's text is cut at its
 * first colon. From this list come the window tree, the notify tree and the tabs. A child refers
 * to its server by address, which Tree uses to hang it under that server.
 */
#include "ui/WindowList.h"

#include "ui/TKelrinForm.h"

#include <algorithm>
#include <array>

namespace kelrin {

namespace {

struct Group {
    TWindowKind Kind;
    std::string_view Text;
};

// The order of these groups sets the order in the tree; message and output windows have no group,
// so they appear only as tabs.
constexpr std::array<Group, 3> kGroups = {{
    {TWindowKind::wtChannel, "Channels"},
    {TWindowKind::wtQuery, "Queries"},
    {TWindowKind::wtDCCChat, "DCCs"},
}};

} // namespace

// "#chan: topic" gives "#chan"; with no colon the whole caption is kept.
std::string_view beforeColon(std::string_view caption) {
    return caption.substr(0, caption.find(':'));
}

WindowImage WindowList::ImageOf(TWindowKind kind) {
    switch (kind) {
    case TWindowKind::wtChannel:
        return WindowImage::Channel;
    case TWindowKind::wtQuery:
        return WindowImage::Query;
    case TWindowKind::wtDCCChat:
        return WindowImage::DCCChat;
    case TWindowKind::wtMessage:
    case TWindowKind::wtNew:
        break;
    }
    return WindowImage::Other;
}

void WindowList::AddServer(TKelrinForm& server, std::string_view caption) {
    if (Find(server))
        return;
    m_entries.push_back(
        {&server, nullptr, true, TWindowKind::wtChannel, std::string(beforeColon(caption))});
}

void WindowList::AddChild(TKelrinForm& server, TKelrinForm& window, TWindowKind kind,
                          std::string_view name) {
    if (Find(window))
        return;
    m_entries.push_back({&window, &server, false, kind, std::string(beforeColon(name))});
}

bool WindowList::Remove(const TKelrinForm& window) {
    // True when at least one entry was erased.
    return std::erase_if(m_entries, [&](const Entry& entry) { return entry.Window == &window; }) >
           0;
}

void WindowList::Rename(const TKelrinForm& window, std::string_view caption) {
    for (Entry& entry : m_entries) {
        // Renames every entry for the window, which the checks in the Add methods keep to one.
        if (entry.Window == &window)
            entry.Text = beforeColon(caption);
    }
}

const WindowList::Entry* WindowList::Find(const TKelrinForm& window) const {
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&](const Entry& entry) { return entry.Window == &window; });
    return found == m_entries.end() ? nullptr : &*found;
}

TKelrinForm* WindowList::Neighbour(const TKelrinForm& window) const {
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&](const Entry& entry) { return entry.Window == &window; });
    // Returns null for an unlisted window or for the only entry.
    if (found == m_entries.end() || m_entries.size() < 2)
        return nullptr;
    // Prefers the entry before; the first entry takes the one after, e.g. for [A, B, C], B gives A
    // and A gives B.
    return found == m_entries.begin() ? std::next(found)->Window : std::prev(found)->Window;
}

TKelrinForm* WindowList::ServerOf(const TKelrinForm& window) const {
    const Entry* entry = Find(window);
    if (!entry)
        return nullptr;
    // A server entry answers with itself.
    return entry->IsServer ? entry->Window : entry->Server;
}

std::vector<WindowTreeNode> WindowList::Tree() const {
    std::vector<WindowTreeNode> roots;
    for (const Entry& server : m_entries) {
        if (!server.IsServer)
            continue;
        // Every server root gets all three group nodes, even the empty ones.
        WindowTreeNode root{server.Text, WindowImage::Server, server.Window, {}};
        for (const Group& group : kGroups) {
            const WindowImage image = ImageOf(group.Kind);
            WindowTreeNode node{std::string(group.Text), image, nullptr, {}};
            for (const Entry& child : m_entries) {
                // Children are matched by their server's address and their kind, so a child whose
                // server is not listed appears in no tree.
                if (!child.IsServer && child.Server == server.Window && child.Kind == group.Kind)
                    node.Children.push_back({child.Text, image, child.Window, {}});
            }
            root.Children.push_back(std::move(node));
        }
        roots.push_back(std::move(root));
    }
    return roots;
}

std::vector<WindowTreeNode> WindowList::NotifyTree() const {
    std::vector<WindowTreeNode> roots;
    for (const Entry& server : m_entries) {
        if (!server.IsServer)
            continue;
        // The Online and Offline nodes always start empty here.
        roots.push_back({server.Text,
                         WindowImage::Query,
                         server.Window,
                         {{"Online", WindowImage::Query, nullptr, {}},
                          {"Offline", WindowImage::Channel, nullptr, {}}}});
    }
    return roots;
}

std::vector<WindowTab> WindowList::Tabs(bool highlight, bool blinkPhase) const {
    std::vector<WindowTab> tabs;
    tabs.reserve(m_entries.size());
    for (const Entry& entry : m_entries) {
        WindowImage image = entry.IsServer ? WindowImage::Server : ImageOf(entry.Kind);
        // When highlighting is on, an active window's image alternates between two activity images
        // with blinkPhase; otherwise it keeps its kind's image.
        if (highlight && entry.Window->Activity())
            image = blinkPhase ? WindowImage::ActivityA : WindowImage::ActivityB;
        tabs.push_back({entry.Window, entry.Text, image});
    }
    return tabs;
}

} // namespace kelrin

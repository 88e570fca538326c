#pragma once

#include "ui/WindowKind.h"

#include <string>
#include <string_view>
#include <vector>

namespace kelrin {

class TKelrinForm;

// The pictures of the window tree and the tab bar.
enum class WindowImage {
    Server = 0,
    Channel = 1,
    Query = 2,
    DCCChat = 3,
    ActivityA = 4, // a tab whose window has new activity alternates between these two
    Other = 5,
    ActivityB = 6,
};

// A node of the window tree: a server, a group of its windows, or a window.
struct WindowTreeNode {
    std::string Text;
    WindowImage Image = WindowImage::Server;
    TKelrinForm* Window = nullptr; // none for a group
    std::vector<WindowTreeNode> Children;
    bool operator==(const WindowTreeNode&) const = default;
};

// A button of the tab bar.
struct WindowTab {
    TKelrinForm* Window = nullptr;
    std::string Text;
    WindowImage Image = WindowImage::Server;
    bool operator==(const WindowTab&) const = default;
};

// The main window's list of server and child windows, in the order they were added, and the
// tree, tab bar and notify tree made from it.
class WindowList {
public:
    struct Entry {
        TKelrinForm* Window = nullptr;
        TKelrinForm* Server = nullptr; // none for a server window
        bool IsServer = true;
        TWindowKind Kind = TWindowKind::wtChannel;
        std::string Text;
    };

    // A server's text is its caption up to the first ":".
    void AddServer(TKelrinForm& server, std::string_view caption);
    void AddChild(TKelrinForm& server, TKelrinForm& window, TWindowKind kind,
                  std::string_view name);
    // False when the window was not listed.
    bool Remove(const TKelrinForm& window);
    void Rename(const TKelrinForm& window, std::string_view caption);

    const Entry* Find(const TKelrinForm& window) const;
    const std::vector<Entry>& Entries() const { return m_entries; }
    // The window listed before it, else the one after it; none when it is alone.
    TKelrinForm* Neighbour(const TKelrinForm& window) const;
    // The server a window belongs to, itself for a server; none when not listed.
    TKelrinForm* ServerOf(const TKelrinForm& window) const;

    // One root per server with the groups "Channels", "Queries" and "DCCs"; the message and
    // output windows are not in the tree.
    std::vector<WindowTreeNode> Tree() const;
    // One root per server with "Online" and "Offline", which the notify list fills.
    std::vector<WindowTreeNode> NotifyTree() const;
    // One tab per window. With highlight on, a window with new activity shows the blink
    // picture of the phase.
    std::vector<WindowTab> Tabs(bool highlight, bool blinkPhase) const;

    static WindowImage ImageOf(TWindowKind kind);

private:
    std::vector<Entry> m_entries;
};

// A caption up to its first ":".
std::string_view beforeColon(std::string_view caption);

} // namespace kelrin

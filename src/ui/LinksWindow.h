#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kelrin {

// A server of the network as the links replies describe it.
struct LinkNode {
    std::string Name;
    std::string Hops;
    std::string Info;
    std::vector<LinkNode> Children;
    bool operator==(const LinkNode&) const = default;
};

// What the links window asks of its picture.
class LinksWindowView {
public:
    virtual ~LinksWindowView() = default;
    virtual void showTree(const std::vector<LinkNode>& roots) = 0;
    virtual void showWindow() = 0;
    virtual void hideWindow() = 0;
    // The details of the node clicked.
    virtual void showDetails(const std::string& hops, const std::string& info) = 0;
};

// "Network Links": the tree of servers that a LINKS listing (replies 364, ended by 365)
// describes. One for the whole program; closing it hides it and lets go of the tree.
class LinksWindow {
public:
    static constexpr std::string_view kCaption = "Network Links";

    explicit LinksWindow(LinksWindowView& view)
        : m_view(view) {}

    // LINKS was sent and its replies are for this window.
    void StartCollecting();
    bool Collecting() const { return m_collecting; }
    // A 364 reply after the own nick: "server uplink :hops description".
    void AddLine(std::string_view text);
    // The 365 reply: a window that collected is shown.
    void EndOfLinks();
    bool Open() const { return m_open; }
    void Close();

    const std::vector<LinkNode>& Roots() const { return m_roots; }
    // The hop count and description of a node named name, shown in the window.
    void NodeClicked(std::string_view name);

private:
    LinksWindowView& m_view;
    std::vector<LinkNode> m_roots;
    bool m_collecting = false;
    bool m_open = false;
};

} // namespace kelrin

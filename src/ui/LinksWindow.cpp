#include "ui/LinksWindow.h"

#include "base/AsciiCase.h"

#include <algorithm>
#include <optional>

namespace kelrin {

namespace {

struct LinkLine {
    std::string Server;
    std::string Uplink;
    std::string Hops;
    std::string Info;
};

// "server uplink :hops description"; a line without " :" has no hop count or description.
LinkLine parseLinkLine(std::string_view text) {
    LinkLine line;
    const std::size_t space = text.find(' ');
    line.Server = text.substr(0, space);
    if (space == std::string_view::npos)
        return line;
    std::string_view rest = text.substr(space + 1);
    const std::size_t colon = rest.find(" :");
    line.Uplink = rest.substr(0, colon);
    if (colon == std::string_view::npos)
        return line;
    rest = rest.substr(colon + 2);
    const std::size_t hopsEnd = rest.find(' ');
    line.Hops = rest.substr(0, hopsEnd);
    if (hopsEnd != std::string_view::npos)
        line.Info = rest.substr(hopsEnd + 1);
    return line;
}

LinkNode* findNode(std::vector<LinkNode>& nodes, std::string_view name) {
    for (LinkNode& node : nodes) {
        if (equalsIgnoreCase(node.Name, name))
            return &node;
        if (LinkNode* found = findNode(node.Children, name))
            return found;
    }
    return nullptr;
}

// Takes a top-level node out of the roots, so it can go under its uplink.
std::optional<LinkNode> takeRoot(std::vector<LinkNode>& roots, std::string_view name) {
    const auto found = std::find_if(roots.begin(), roots.end(), [&](const LinkNode& node) {
        return equalsIgnoreCase(node.Name, name);
    });
    if (found == roots.end())
        return std::nullopt;
    LinkNode node = std::move(*found);
    roots.erase(found);
    return node;
}

} // namespace

void LinksWindow::StartCollecting() {
    m_roots.clear();
    m_collecting = true;
    m_view.showTree(m_roots);
}

// A server listed before its uplink keeps its own node: the uplink is added bare at the top
// and the server goes under it; when the uplink's own line comes, it fills the node in.
void LinksWindow::AddLine(std::string_view text) {
    if (!m_collecting)
        return;
    const LinkLine line = parseLinkLine(text);
    if (equalsIgnoreCase(line.Server, line.Uplink) || line.Uplink.empty()) {
        LinkNode* node = findNode(m_roots, line.Server);
        if (!node)
            node = &m_roots.emplace_back(LinkNode{line.Server, {}, {}, {}});
        node->Hops = line.Hops;
        node->Info = line.Info;
        return;
    }
    LinkNode server{line.Server, line.Hops, line.Info, {}};
    if (std::optional<LinkNode> listed = takeRoot(m_roots, line.Server)) {
        server.Children = std::move(listed->Children);
    } else if (LinkNode* existing = findNode(m_roots, line.Server)) {
        existing->Hops = line.Hops;
        existing->Info = line.Info;
        return;
    }
    LinkNode* uplink = findNode(m_roots, line.Uplink);
    if (!uplink)
        uplink = &m_roots.emplace_back(LinkNode{line.Uplink, {}, {}, {}});
    uplink->Children.push_back(std::move(server));
}

void LinksWindow::EndOfLinks() {
    if (!m_collecting)
        return;
    m_collecting = false;
    m_open = true;
    m_view.showTree(m_roots);
    m_view.showWindow();
}

void LinksWindow::Close() {
    m_open = false;
    m_collecting = false;
    m_roots.clear();
    m_view.showTree(m_roots);
    m_view.hideWindow();
}

void LinksWindow::NodeClicked(std::string_view name) {
    if (const LinkNode* node = findNode(m_roots, name))
        m_view.showDetails("Hop Count: " + node->Hops, "Info: " + node->Info);
}

} // namespace kelrin

/*
 * Keeps the network-to-server lists of Servers.ini in memory. load reads the Networks list and
 * each network's own list, the add and remove methods edit them with case-blind name matching, and
 * save writes them back and drops the sections of networks that were loaded but are gone.
 * parseServerEntry splits one stored entry into host, ports and a TLS flag, and NetworkOf uses it
 * to map a host back to its network.
 */
#include "config/ServerList.h"

#include "base/AsciiCase.h"

#include <algorithm>

namespace kelrin {

namespace {

constexpr const char* networksSection = "Networks";

// Strips spaces and tabs at both ends; an empty or all-blank text gives an empty view, and "  net
// \t" gives "net".
std::string_view trimmed(std::string_view text) {
    std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Case-blind membership test used by addServer, so "Host:6667" counts as listed when "host:6667"
// is.
bool listed(const std::vector<std::string>& entries, std::string_view entry) {
    return std::any_of(entries.begin(), entries.end(),
                       [entry](const std::string& e) { return equalsIgnoreCase(e, entry); });
}

} // namespace

ServerEntry parseServerEntry(std::string_view entry) {
    ServerEntry result;
    // Example: "host:+6697" gives host "host", tls true and ports "6697"; "host" alone gives that
    // host with empty ports and no TLS; a bare "+" after the colon sets tls with empty ports.
    std::size_t colon = entry.find(':');
    result.host = entry.substr(0, colon);
    if (colon == std::string_view::npos)
        return result;
    std::string_view ports = entry.substr(colon + 1);
    if (!ports.empty() && ports.front() == '+') {
        result.tls = true;
        ports.remove_prefix(1);
    }
    result.ports = ports;
    return result;
}

std::filesystem::path ServerList::path(const Folders& folders) {
    return folders.data() / "Servers.ini";
}

void ServerList::load(const IniFile& file) {
    m_networks.clear();
    // The raw names are kept so save can erase the sections of networks removed since this load.
    m_loadedNames = file.readList(networksSection);
    for (const std::string& name : m_loadedNames) {
        // Later duplicates of a name, in any case, are skipped, so the first one's server list
        // wins.
        if (!usableNetworkName(name) || find(name))
            continue;
        m_networks.push_back({name, file.readList(name)});
    }
}

void ServerList::save(IniFile& file) const {
    for (const std::string& name : m_loadedNames) {
        // The Networks section itself is never erased here, even when a loaded name matches it.
        if (!find(name) && !equalsIgnoreCase(name, networksSection))
            file.eraseSection(name);
    }
    std::vector<std::string> names;
    for (const ServerNetwork& network : m_networks)
        names.push_back(network.name);
    file.writeList(networksSection, names);
    for (const ServerNetwork& network : m_networks)
        file.writeList(network.name, network.servers);
}

std::size_t ServerList::indexOf(std::string_view network) const {
    auto found =
        std::find_if(m_networks.begin(), m_networks.end(), [network](const ServerNetwork& n) {
            // The query is trimmed on each comparison, so " net " finds "NET"; with no match the
            // result is size().
            return equalsIgnoreCase(n.name, trimmed(network));
        });
    return static_cast<std::size_t>(found - m_networks.begin());
}

const ServerNetwork* ServerList::find(std::string_view network) const {
    std::size_t index = indexOf(network);
    return index < m_networks.size() ? &m_networks[index] : nullptr;
}

ServerNetwork* ServerList::findNetwork(std::string_view network) {
    std::size_t index = indexOf(network);
    return index < m_networks.size() ? &m_networks[index] : nullptr;
}

bool ServerList::usableNetworkName(std::string_view name) {
    std::string_view text = trimmed(name);
    return !text.empty() && text.find_first_of("\r\n") == std::string_view::npos &&
           !equalsIgnoreCase(text, networksSection);
}

bool ServerList::addNetwork(std::string_view name) {
    if (!usableNetworkName(name) || find(name))
        return false;
    m_networks.push_back({std::string(trimmed(name)), {}});
    return true;
}

bool ServerList::removeNetwork(std::string_view name) {
    std::size_t index = indexOf(name);
    if (index >= m_networks.size())
        return false;
    m_networks.erase(m_networks.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

bool ServerList::addServer(std::string_view network, std::string_view entry) {
    // The result is ignored: for an existing network it returns false and findNetwork then finds
    // that network, while a refused name leaves findNetwork null.
    addNetwork(network);
    ServerNetwork* found = findNetwork(network);
    if (!found || listed(found->servers, entry))
        return false;
    found->servers.emplace_back(entry);
    return true;
}

bool ServerList::removeServer(std::string_view network, std::string_view entry) {
    ServerNetwork* found = findNetwork(network);
    if (!found)
        return false;
    // Unlike addServer, the match is exact, so removing "host:6667" does not remove "Host:6667".
    auto server = std::find_if(found->servers.begin(), found->servers.end(),
                               [entry](const std::string& e) { return e == entry; });
    if (server == found->servers.end())
        return false;
    found->servers.erase(server);
    return true;
}

std::string ServerList::NetworkOf(std::string_view serverName) const {
    std::string result(serverName);
    for (const ServerNetwork& network : m_networks) {
        for (const std::string& entry : network.servers) {
            // Only the host part is compared, so an entry "host:+6697" matches serverName "HOST".
            if (equalsIgnoreCase(parseServerEntry(entry).host, serverName))
                result = network.name;
        }
    }
    return result;
}

std::string NetworkOf(const Folders& folders, std::string_view serverName) {
    ServerList list;
    // Reads the file anew on each call, so edits saved since show up, at the cost of a full parse
    // per lookup.
    list.load(IniFile(ServerList::path(folders)));
    return list.NetworkOf(serverName);
}

} // namespace kelrin

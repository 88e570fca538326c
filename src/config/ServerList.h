#pragma once

#include "config/Folders.h"
#include "config/IniFile.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kelrin {

// A server entry "host:portlist", split at the first ":". A "+" before the first port asks
// for TLS; the port list ("6667,6668-6669") is left for the connection to expand, and is
// empty, meaning port 6667, when the entry has no ":".
struct ServerEntry {
    std::string host;
    std::string ports;
    bool tls = false;

    bool operator==(const ServerEntry&) const = default;
};

ServerEntry parseServerEntry(std::string_view entry);

struct ServerNetwork {
    std::string name;
    std::vector<std::string> servers; // entries as stored

    bool operator==(const ServerNetwork&) const = default;
};

// The networks and their servers of Servers.ini in the data folder: section Networks lists
// the names, and each network's own section lists its server entries.
class ServerList {
public:
    static std::filesystem::path path(const Folders& folders);

    void load(const IniFile& file);
    // Writes the lists, removing the sections of networks no longer listed; other sections
    // and keys of the file stay.
    void save(IniFile& file) const;

    const std::vector<ServerNetwork>& networks() const { return m_networks; }
    const ServerNetwork* find(std::string_view network) const;

    // A name is refused when it could not be a section of its own: empty, with a line
    // break, or "Networks". Surrounding spaces are dropped. Names compare without case.
    static bool usableNetworkName(std::string_view name);
    // False when the network is already listed or the name is refused.
    bool addNetwork(std::string_view name);
    bool removeNetwork(std::string_view name);
    // Adds the network when missing. False when the entry is already listed there (without
    // regard to case) or the network name is refused.
    bool addServer(std::string_view network, std::string_view entry);
    bool removeServer(std::string_view network, std::string_view entry);

    // The network whose server list has the host, without regard to case; a later network
    // that also has it wins. Without one, the server name itself.
    std::string NetworkOf(std::string_view serverName) const;

private:
    std::size_t indexOf(std::string_view network) const; // size() when not listed
    ServerNetwork* findNetwork(std::string_view network);

    std::vector<ServerNetwork> m_networks;
    std::vector<std::string> m_loadedNames;
};

// NetworkOf with the data folder's Servers.ini.
std::string NetworkOf(const Folders& folders, std::string_view serverName);

} // namespace kelrin

#pragma once

#include "config/IniFile.h"
#include "protocol/SocksProxy.h"

#include <string>

namespace kelrin {

// The proxy settings of section Socks. The version lives under two keys: Ver, in the options
// dialog's numbering (0 SOCKS 4, 1 SOCKS 4a, 2 SOCKS 5; anything else shows SOCKS 5), and
// Level, in the connection's (1 SOCKS 4, 2 SOCKS 4a, 3 SOCKS 5; anything else means no
// proxy). Level is read when present, else Ver is mapped, else SOCKS 5; both are written,
// so older files that only have Ver keep working and the two never disagree again.
struct SocksSettings {
    bool Enabled = false;
    std::string Host;
    std::string User;
    int Port = 1080;
    std::string Pass;
    SocksProxy::Version Version = SocksProxy::Version::Socks5;

    // The proxy a connection uses: none unless switched on with a known version.
    SocksProxy::Version effectiveVersion() const {
        return Enabled ? Version : SocksProxy::Version::None;
    }

    void load(const IniFile& file);
    void save(IniFile& file) const;
    template <class Self, class Io>
    static void fields(Self& self, Io& io);
};

} // namespace kelrin

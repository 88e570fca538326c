#include "config/SocksSettings.h"

#include "config/Password.h"

namespace kelrin {

namespace {

constexpr const char* section = "Socks";

SocksProxy::Version fromLevel(int level) {
    switch (level) {
    case 1:
        return SocksProxy::Version::Socks4;
    case 2:
        return SocksProxy::Version::Socks4A;
    case 3:
        return SocksProxy::Version::Socks5;
    default:
        return SocksProxy::Version::None;
    }
}

SocksProxy::Version fromVer(int ver) {
    switch (ver) {
    case 0:
        return SocksProxy::Version::Socks4;
    case 1:
        return SocksProxy::Version::Socks4A;
    default:
        return SocksProxy::Version::Socks5;
    }
}

int toLevel(SocksProxy::Version version) {
    switch (version) {
    case SocksProxy::Version::Socks4:
        return 1;
    case SocksProxy::Version::Socks4A:
        return 2;
    case SocksProxy::Version::Socks5:
        return 3;
    case SocksProxy::Version::None:
        break;
    }
    return 0;
}

// The dialog cannot show "no proxy" as a version; -1 shows SOCKS 5 there, and Level keeps
// the proxy off.
int toVer(SocksProxy::Version version) {
    return toLevel(version) - 1;
}

} // namespace

void SocksSettings::load(const IniFile& file) {
    *this = {};
    Enabled = file.readBool(section, "Enabled", Enabled);
    Host = file.readString(section, "Host", Host);
    User = file.readString(section, "User", User);
    Port = file.readInteger(section, "Port", Port);
    Pass = decodePassword(file.readString(section, "Pass"));
    if (file.hasKey(section, "Level"))
        Version = fromLevel(file.readInteger(section, "Level", 0));
    else if (file.hasKey(section, "Ver"))
        Version = fromVer(file.readInteger(section, "Ver", -1));
}

void SocksSettings::save(IniFile& file) const {
    file.writeBool(section, "Enabled", Enabled);
    file.writeString(section, "Host", Host);
    file.writeString(section, "User", User);
    file.writeInteger(section, "Port", Port);
    file.writeString(section, "Pass", encodePassword(Pass));
    file.writeInteger(section, "Ver", toVer(Version));
    file.writeInteger(section, "Level", toLevel(Version));
}

} // namespace kelrin

/*
 * Loads and saves the Socks section. The shared field list reads and writes the plain keys, and
 * load and save then handle the version by hand, because it has two numberings.
 */
#include "config/SocksSettings.h"

#include "config/SettingsIo.h"

namespace kelrin {

namespace {

constexpr const char* section = "Socks";

// Level numbering. 0 or any other value, including the 0 an unreadable Level reads as, means no
// proxy.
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

// Ver numbering. Anything but 0 or 1, including the -1 an unreadable Ver reads as, gives SOCKS 5.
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

// The version is not among the fields: its two keys are reconciled when read.
template <class Self, class Io>
void SocksSettings::fields(Self& self, Io& io) {
    io.section(section);
    io("Enabled", self.Enabled);
    io("Host", self.Host);
    io("User", self.User);
    io("Port", self.Port);
    io.password("Pass", self.Pass);
}

void SocksSettings::load(const IniFile& file) {
    // readGroup resets the whole struct first, so Version is SOCKS 5 when neither key exists.
    readGroup(*this, file);
    if (file.hasKey(section, "Level"))
        Version = fromLevel(file.readInteger(section, "Level", 0));
    else if (file.hasKey(section, "Ver"))
        Version = fromVer(file.readInteger(section, "Ver", -1));
}

void SocksSettings::save(IniFile& file) const {
    writeGroup(*this, file);
    // Example: Socks4A writes Ver 1 and Level 2; None writes Ver -1 and Level 0, and Level 0 reads
    // back as None.
    file.writeInteger(section, "Ver", toVer(Version));
    file.writeInteger(section, "Level", toLevel(Version));
}

} // namespace kelrin

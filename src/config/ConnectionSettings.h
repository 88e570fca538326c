#pragma once

#include "base/AtomicFile.h"
#include "config/Folders.h"
#include "config/IniFile.h"

#include <filesystem>
#include <string>
#include <vector>

namespace kelrin {

// What the connection dialog reads from and writes to a profile's section Main. The
// defaults are the dialog's for a new profile.
struct ConnectionSettings {
    bool ShowDialog = true;
    bool AutoConnect = false;
    bool mi = true;  // initial user mode +i
    bool ms = false; // +s
    bool mw = false; // +w
    std::string Email = "KelrinUser";
    std::string Pass;
    std::string RealName = "Kelrin IRC";
    std::string Network = "Local";
    std::string Server = "localhost";
    std::string Port = "7000"; // the first port, "+" in front for TLS
    std::vector<std::string> Nicks;

    // The nicks are NickCount and Nick1...; a profile without that list offers its Nick1
    // and Nick2 instead.
    void load(const IniFile& file);
    // Writes every key; empty nicks are left out of the list.
    void save(IniFile& file) const;
    template <class Self, class Io>
    static void fields(Self& self, Io& io);
};

// Records in kelrin.ini which profile to open at the next start: the file name when it
// lies in the data folder, else its full path, so a profile kept elsewhere is found again.
FileResult rememberProfile(const Folders& folders, const std::filesystem::path& profile);

} // namespace kelrin

#pragma once

#include "base/AtomicFile.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace kelrin {

class Folders;
class Reactor;

// The templates of kelrin.fmt, in the order the file is written. The program reads 26 of
// them; ServerLog, ChannelLog, QueryLog, DCCLog and PartedChannel are only kept so that
// saving writes back what the user has.
enum class TFormat {
    GeneralTimeFormat,
    Timestamps,
    ServerLog,
    ChannelLog,
    QueryLog,
    DCCLog,
    LogOpen,
    LogIdent,
    LogClose,
    ServerConnect,
    ServerConnect2,
    ChannelAction,
    ChannelModeIs,
    ChannelModeChanged,
    CTCP,
    Disconnected,
    Invite,
    JoinedChannel,
    JoinChannel,
    JoinChannelFull,
    KickedFromChannel,
    KickFromChannel,
    ServerKill,
    NickChange,
    NickChanged,
    PartChannel,
    PartedChannel,
    QuitChannel,
    TopicIs,
    TopicInfo,
    TopicChanged,
};
inline constexpr std::size_t kFormatCount = 31;

// The wording of the standard event lines and the time patterns, read from kelrin.fmt in the
// data folder. Every template is empty until loaded; the program ships no file of its own.
class TMessageFormats {
public:
    static std::filesystem::path FileIn(const Folders& folders);
    // The name in the file ("Server Connect (2)") and the text the options write by default.
    static std::string_view NameOf(TFormat which);
    static std::string_view DefaultOf(TFormat which);

    const std::string& Get(TFormat which) const { return m_values[index(which)]; }
    void Set(TFormat which, std::string value) { m_values[index(which)] = std::move(value); }
    void SetDefaults();

    // Replaces every template with the file's (empty when the file lacks the name). A file
    // that is missing or cannot be read changes nothing and is not reported.
    void LoadFormats(const std::filesystem::path& file);
    void LoadFormats(const Folders& folders) { LoadFormats(FileIn(folders)); }
    // Writes every template, one "name=value" line each, in file order, atomically.
    FileResult SaveFormats(const std::filesystem::path& file) const;
    std::string FileText() const;

    // The current time as "General Time Format" shows it.
    std::string FormatNow(const Reactor& clock) const;

private:
    static std::size_t index(TFormat which) { return static_cast<std::size_t>(which); }

    std::array<std::string, kFormatCount> m_values;
};

} // namespace kelrin

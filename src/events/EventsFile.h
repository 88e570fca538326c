#pragma once

#include "base/AtomicFile.h"
#include "base/FileStamp.h"
#include "events/EventsModel.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace kelrin {

// A line for the user about a change to the levels, and how to show it.
struct LevelReport {
    enum class Kind {
        None,   // nothing to show
        Status, // a status line
        Error,  // an error line
        Notify  // a notify line
    };
    Kind kind = Kind::None;
    std::string text;

    bool operator==(const LevelReport&) const = default;
};

// The events file as FireEvent and the level commands see it. The parsed model is kept and
// the file read again only when it changed on disk, so a change counts from the next event
// while an event costs a stat, not a parse.
class EventsFile {
public:
    EventsFile();
    explicit EventsFile(std::filesystem::path path);

    const std::filesystem::path& path() const { return m_watch.path(); }
    void setPath(std::filesystem::path path);
    // Look at the disk at most once per tick of this clock (see FileWatch).
    void setClock(MonotonicClock clock) { m_watch.setClock(std::move(clock)); }

    // The file as it is now; a missing file is an empty one. The model stays valid for as
    // long as it is held.
    std::shared_ptr<const EventsModel> model();
    // Why the file could not be read; empty when it was read or does not exist.
    const std::string& readError() const { return m_readError; }

    // Switch the first level whose name contains name (without regard to case).
    LevelReport EnableLevel(std::string_view name, bool quiet);
    LevelReport DisableLevel(std::string_view name, bool quiet);
    // Add or remove a user mask of the first level whose name, without one leading status
    // character, begins with level (without regard to case). No such level: nothing.
    LevelReport AddLevelUser(std::string_view level, std::string_view mask);
    LevelReport RemoveLevelUser(std::string_view level, std::string_view mask);
    // [Levels] Enabled, the switch of SET EVENTS.
    FileResult SetEventsEnabled(bool on);

private:
    LevelReport switchLevel(std::string_view name, bool quiet, bool on);
    LevelReport changeUsers(std::string_view level, std::string_view mask, bool add);

    FileWatch m_watch;
    std::shared_ptr<const EventsModel> m_model;
    std::string m_readError;
};

} // namespace kelrin

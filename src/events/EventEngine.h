#pragma once

#include "events/EventsFile.h"
#include "ui/EventTable.h"
#include "ui/WindowKind.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelrin {

struct EventEntry;
struct EventKind;
class TServerForm;

// The events file of a server session: the file its profile names (Events/EventsFile,
// relative to the data folder), read again only when it changed on disk, looked at no more
// than once per turn of the loop. Entries run through the session's interpreter, the event's
// values filling them as literal text.
class EventEngine : public EventTable {
public:
    explicit EventEngine(TServerForm& session);

    EventResult FireEvent(std::string_view event, const EventValues& values) override;
    EventResult FireCTCPEvent(std::string_view name, const EventValues& values) override;

    // The file the profile names now, for the level commands.
    EventsFile& File();

private:
    // Runs an entry's command count times; false when the session went away meanwhile.
    [[nodiscard]] bool run(const EventKind& kind, const EventEntry& entry, std::string_view command,
                           std::size_t count, const EventValues& values, bool& halted);
    std::optional<bool> operatorStatus(std::string_view window) const;
    std::optional<TWindowKind> windowKind(std::string_view window) const;

    TServerForm& m_session;
    EventsFile m_file;
    std::string m_setting; // the EventsFile setting m_file was made for
    // The events whose entries are running, innermost last.
    std::vector<const EventKind*> m_running;
};

// What a program puts in SessionServices::MakeEvents: the engine, with the level commands
// and SET EVENTS registered with the session's interpreter.
std::function<std::unique_ptr<EventTable>(TServerForm&)> EventEngineMaker();

} // namespace kelrin

#include "events/EventEngine.h"

#include "base/AsciiCase.h"
#include "base/WildMatch.h"
#include "events/EventCatalogue.h"
#include "events/EventCommands.h"
#include "events/EventMatch.h"
#include "events/EventSelection.h"
#include "interpreter/TInterpreter.h"
#include "session/TServerForm.h"
#include "ui/CommandRunner.h"
#include "ui/TChildForm.h"

#include <algorithm>

namespace kelrin {

namespace {

// CTCP entries have no match fields and run in the request's window.
constexpr EventKind kCtcpEntry{"", EventFieldsKind::None, EventPlace::Window};

std::string orAny(const std::string& value, std::string_view any) {
    return value.empty() ? std::string(any) : value;
}

// The event's text lower-cased when an entry first asks, so most text patterns are turned
// away by one search instead of a match.
class LowerCaseText {
public:
    explicit LowerCaseText(std::string_view text)
        : m_text(text) {}

    bool mayMatch(const EventEntry& entry) {
        if (entry.requiredText.empty())
            return true;
        if (!m_lowered) {
            m_lower = toLowerAscii(m_text);
            m_lowered = true;
        }
        return m_lower.find(entry.requiredText) != std::string::npos;
    }

private:
    std::string_view m_text;
    std::string m_lower;
    bool m_lowered = false;
};

// Marks an event as running while its entries run. The session, and the engine with it, may
// be gone by the end.
class RunningEvent {
public:
    RunningEvent(std::vector<const EventKind*>& running, const EventKind* kind,
                 LifetimeGuard::Token session)
        : m_running(running)
        , m_session(std::move(session)) {
        m_running.push_back(kind);
    }
    RunningEvent(const RunningEvent&) = delete;
    RunningEvent& operator=(const RunningEvent&) = delete;
    ~RunningEvent() {
        if (m_session.alive())
            m_running.pop_back();
    }

private:
    std::vector<const EventKind*>& m_running;
    LifetimeGuard::Token m_session;
};

} // namespace

EventEngine::EventEngine(TServerForm& session)
    : m_session(session) {
    Reactor& loop = session.Services().Loop;
    m_file.setClock([&loop] { return loop.tickMs(); });
}

EventsFile& EventEngine::File() {
    const TSettings& settings = m_session.Settings();
    if (settings.Scripts.EventsFile != m_setting) {
        m_setting = settings.Scripts.EventsFile;
        m_file.setPath(settings.folders().resolve(m_setting));
    }
    return m_file;
}

// An event that its own entries raise again at once (a command that fails inside ON ERROR,
// a connection started from ON PRECONNECTION) is offered only as deep as its kind allows;
// deeper, it goes on as if no entry ran, so such a loop ends.
EventResult EventEngine::FireEvent(std::string_view event, const EventValues& values) {
    const EventKind* kind = findEventKind(event);
    if (!kind || std::count(m_running.begin(), m_running.end(), kind) >= kind->nesting)
        return EventResult::Continue;
    EventSelection selection(File().model(), {event, values.Window, values.Address, values.Nick},
                             [this](std::string_view window) { return operatorStatus(window); });
    EventSubject subject{values.Text,
                         kind->filePart < values.Parts.size()
                             ? std::string_view(values.Parts[kind->filePart])
                             : std::string_view(),
                         {values.Window, {}}};
    LowerCaseText text(values.Text);
    bool windowRead = false;
    bool halted = false;
    const RunningEvent running(m_running, kind, m_session.Token());
    while (const std::optional<EventCandidate> candidate = selection.next()) {
        if (!text.mayMatch(*candidate->entry))
            continue;
        const std::optional<EventFields> fields = candidate->entry->matchFields();
        if (!fields)
            continue;
        // Read again after an entry ran: it may have opened or closed the window.
        if (kind->windowsByKind && !windowRead) {
            subject.window.kind = windowKind(values.Window);
            windowRead = true;
        }
        const std::size_t count = countEventMatches(*kind, fields->list(), subject);
        if (count == 0)
            continue;
        if (!run(*kind, *candidate->entry, fields->command, count, values, halted))
            return EventResult::Gone;
        windowRead = false;
    }
    return halted ? EventResult::Halted : EventResult::Continue;
}

EventResult EventEngine::FireCTCPEvent(std::string_view name, const EventValues& values) {
    const std::shared_ptr<const EventsModel> model = File().model();
    if (!model->enabledSetting().value_or(false))
        return EventResult::Continue;
    const std::string user = orAny(values.Nick, "*") + "!" + orAny(values.Address, "*");
    bool halted = false;
    const std::vector<EventLevel>& levels = model->levels();
    for (std::size_t l = levels.size(); l > 0; --l) {
        const EventLevel& level = levels[l - 1];
        if (!level.enabled ||
            std::none_of(level.users.begin(), level.users.end(),
                         [&](const std::string& mask) { return WildMatch(mask, user); }))
            continue;
        for (const EventEntry& entry : level.entries) {
            if (entry.comment || entry.kind != name)
                continue;
            if (!run(kCtcpEntry, entry, entry.fields, 1, values, halted))
                return EventResult::Gone;
        }
    }
    return halted ? EventResult::Halted : EventResult::Continue;
}

// An entry may open a prompt, and the session may be closed while it waits.
bool EventEngine::run(const EventKind& kind, const EventEntry& entry, std::string_view command,
                      std::size_t count, const EventValues& values, bool& halted) {
    EventCommand line{
        std::string(command),
        values.Window,
        kind.place,
        values.Text,
        kind.fillParams,
        {{"nick", orAny(values.Nick, "*")}, {"address", orAny(values.Address, "*@*")}},
        kind.alwaysRuns};
    if (kind.identifiers)
        kind.identifiers(values, line);
    const LifetimeGuard::Token session = m_session.Token();
    for (; count > 0; --count) {
        const bool ran = m_session.Interpreter().ExecuteEvent(line);
        if (!session.alive())
            return false;
        halted = halted || (ran && entry.halt && !kind.alwaysRuns);
    }
    return true;
}

std::optional<bool> EventEngine::operatorStatus(std::string_view name) const {
    const TChildForm* window = m_session.FindWindow(name);
    if (!window)
        return std::nullopt;
    const TOwnStatus& own = window->OwnStatus();
    return own.Op || own.HalfOp || own.Owner;
}

std::optional<TWindowKind> EventEngine::windowKind(std::string_view name) const {
    const TChildForm* window = m_session.FindWindow(name);
    return window ? std::optional(window->Kind()) : std::nullopt;
}

std::function<std::unique_ptr<EventTable>(TServerForm&)> EventEngineMaker() {
    return [](TServerForm& session) -> std::unique_ptr<EventTable> {
        auto engine = std::make_unique<EventEngine>(session);
        // A program that gives sessions another interpreter has no commands to add them to.
        if (auto* interpreter = dynamic_cast<TInterpreter*>(&session.Interpreter()))
            RegisterEventCommands(*interpreter, *engine);
        return engine;
    };
}

} // namespace kelrin

#include "events/EventCommands.h"

#include "base/AsciiCase.h"
#include "events/EventEngine.h"
#include "interpreter/TInterpreter.h"
#include "services/MakeMask.h"
#include "session/TServerForm.h"

#include <charconv>
#include <utility>

namespace kelrin {

namespace {

constexpr int kDefaultMaskType = 2;

// The text up to the first space, and what follows that space.
std::pair<std::string_view, std::string_view> firstWord(std::string_view text) {
    const std::size_t space = text.find(' ');
    if (space == std::string_view::npos)
        return {text, {}};
    return {text.substr(0, space), text.substr(space + 1)};
}

int maskType(std::string_view word) {
    int type = kDefaultMaskType;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), type);
    return error == std::errc() && end == word.data() + word.size() ? type : kDefaultMaskType;
}

// ENABLE [-q] level: "-q" anywhere makes it quiet and takes the first word away.
void switchLevel(EventEngine& engine, TVarInfo& info, std::string_view params, bool on) {
    const bool quiet = toLowerAscii(params).find("-q") != std::string::npos;
    const std::string_view level = quiet ? firstWord(params).second : params;
    EventsFile& file = engine.File();
    ShowLevelReport(info.Session,
                    on ? file.EnableLevel(level, quiet) : file.DisableLevel(level, quiet));
}

// ADDUSER level nick-or-mask [masktype]. A nick's address may have to be asked of the
// server, and the session may be closed while that waits.
void changeUser(EventEngine& engine, TVarInfo& info, std::string_view params, bool add) {
    const auto [level, afterLevel] = firstWord(params);
    const auto [who, afterWho] = firstWord(afterLevel);
    if (who.empty())
        return;
    std::string mask(who);
    if (who.find('@') == std::string_view::npos) {
        TServerForm& session = info.Session;
        const LifetimeGuard::Token alive = session.Token();
        const std::string address = session.LookupAddress(mask);
        if (!alive.alive())
            return;
        // A mask made without a host can match everyone ("*!*@*" for type 6).
        if (address.empty()) {
            session.ShowError("Address of " + mask + " not found");
            return;
        }
        mask = MakeMask(mask + "!" + address, maskType(firstWord(afterWho).first));
    }
    EventsFile& file = engine.File();
    ShowLevelReport(info.Session,
                    add ? file.AddLevelUser(level, mask) : file.RemoveLevelUser(level, mask));
}

// Written only when the file does not say so already; a missing key reads as on for events
// and as off for CTCP entries, so either switch writes it then.
void setEvents(EventEngine& engine, TVarInfo& info, bool on) {
    EventsFile& file = engine.File();
    if (file.model()->enabledSetting() == on)
        return;
    if (const FileResult written = file.SetEventsEnabled(on); !written) {
        info.Session.ShowError(written.error);
        return;
    }
    info.Session.Settings().LevelsEnabled = on;
    info.Session.ShowStatus(std::string("Events have been ") + (on ? "enabled" : "disabled"));
}

} // namespace

void ShowLevelReport(TServerForm& session, const LevelReport& report) {
    switch (report.kind) {
    case LevelReport::Kind::None:
        break;
    case LevelReport::Kind::Status:
        session.ShowStatus(report.text);
        break;
    case LevelReport::Kind::Error:
        session.ShowError(report.text);
        break;
    case LevelReport::Kind::Notify:
        session.Show(14, NamedColor::clNotify, report.text);
        break;
    }
}

void RegisterEventCommands(TInterpreter& interpreter, EventEngine& engine) {
    const auto command = [&engine](auto action, bool on) {
        return
            [&engine, action, on](TVarInfo& info, const std::string&, const CommandText& params) {
                action(engine, info, params.text(), on);
            };
    };
    interpreter.RegisterCommand("ADDUSER", command(changeUser, true));
    interpreter.RegisterCommand("DISABLE", command(switchLevel, false));
    interpreter.RegisterCommand("ENABLE", command(switchLevel, true));
    interpreter.RegisterCommand("REMUSER", command(changeUser, false));
    interpreter.Options().Add("EVENTS", [&engine](TVarInfo& info, const SetValue& value) {
        setEvents(engine, info, value.On);
    });
}

} // namespace kelrin

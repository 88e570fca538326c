/*
 * Serves the parsed events file to FireEvent and edits it for the level commands. model() reads
 * the file again only when m_watch reports a change; otherwise it returns the cached shared model.
 * Earlier holders keep their old model while a new one replaces it. Each edit opens its own
 * IniFile, changes keys, calls m_watch.forget() and writes the file. m_model itself is only ever
 * replaced inside model().
 */
#include "events/EventsFile.h"

#include "base/AsciiCase.h"
#include "config/IniFile.h"

#include <algorithm>
#include <optional>

namespace kelrin {

namespace {

constexpr std::string_view kLevels = "Levels";
constexpr std::string_view kStatusPrefixes = "%&+.@~";

// At most one leading character from kStatusPrefixes is dropped. Example: "@ops" becomes "ops",
// but "@@ops" becomes "@ops".
std::string_view withoutStatusPrefix(std::string_view name) {
    if (!name.empty() && kStatusPrefixes.find(name.front()) != std::string_view::npos)
        name.remove_prefix(1);
    return name;
}

template <class Match>
std::optional<std::string> firstLevel(const IniFile& file, Match match) {
    for (const std::string& name : eventLevelNames(file))
        if (!name.empty() && match(name))
            return name;
    return std::nullopt;
}

LevelReport error(std::string text) {
    return {LevelReport::Kind::Error, std::move(text)};
}

} // namespace

EventsFile::EventsFile()
    : m_model(std::make_shared<EventsModel>()) {}

EventsFile::EventsFile(std::filesystem::path path)
    : m_watch(std::move(path))
    , m_model(std::make_shared<EventsModel>()) {}

void EventsFile::setPath(std::filesystem::path path) {
    m_watch.setPath(std::move(path));
}

std::shared_ptr<const EventsModel> EventsFile::model() {
    if (m_watch.changed()) {
        IniFile file(m_watch.path());
        m_readError = file.readError();
        // A file that cannot be read gives an empty model, with no levels and events on, while the
        // reason stays in m_readError.
        m_model = std::make_shared<EventsModel>(m_readError.empty() ? EventsModel::read(file)
                                                                    : EventsModel());
    }
    return m_model;
}

LevelReport EventsFile::EnableLevel(std::string_view name, bool quiet) {
    return switchLevel(name, quiet, true);
}

LevelReport EventsFile::DisableLevel(std::string_view name, bool quiet) {
    return switchLevel(name, quiet, false);
}

// An empty name is found nowhere, rather than in the first level.
LevelReport EventsFile::switchLevel(std::string_view name, bool quiet, bool on) {
    IniFile file(m_watch.path());
    if (!file.readError().empty())
        return error(file.readError());
    std::optional<std::string> level =
        firstLevel(file, [&](const std::string& level) { return containsIgnoreCase(level, name); });
    if (name.empty() || !level) {
        if (quiet)
            return {};
        return error("Level \"" + std::string(name) + "\" not found");
    }
    // A name such as "a=b" reads as a level but cannot make a key.
    if (!file.writeBool(kLevels, *level + "Enabled", on))
        return error("Level \"" + *level + "\" cannot be switched: its name cannot be a key");
    m_watch.forget();
    if (FileResult written = file.UpdateFile(); !written)
        return error(written.error);
    // A quiet switch still writes the file; only the report is withheld.
    if (quiet)
        return {};
    return {LevelReport::Kind::Status, "Level " + *level + (on ? " enabled" : " disabled")};
}

LevelReport EventsFile::AddLevelUser(std::string_view level, std::string_view mask) {
    return changeUsers(level, mask, true);
}

LevelReport EventsFile::RemoveLevelUser(std::string_view level, std::string_view mask) {
    return changeUsers(level, mask, false);
}

LevelReport EventsFile::changeUsers(std::string_view levelText, std::string_view mask, bool add) {
    IniFile file(m_watch.path());
    if (!file.readError().empty())
        return error(file.readError());
    std::optional<std::string> level = firstLevel(file, [&](const std::string& name) {
        // Example: "op" matches a level named "@Ops" once the prefix is dropped, but the section
        // used is still "@Ops".
        return startsWithIgnoreCase(withoutStatusPrefix(name), levelText);
    });
    // An empty text or no match returns no report and leaves the file untouched.
    if (levelText.empty() || !level)
        return {};
    std::vector<std::string> users = file.readList(*level, "User");
    auto same = [&](const std::string& user) { return equalsIgnoreCase(user, mask); };
    // Adding a mask already present, regardless of case, leaves the list as it was but still
    // writes the file and reports it added.
    if (add && std::none_of(users.begin(), users.end(), same))
        users.emplace_back(mask);
    // Only the last mask equal regardless of case is removed. A reverse iterator's base points one
    // past its element, hence std::next.
    if (auto last = std::find_if(users.rbegin(), users.rend(), same); !add && last != users.rend())
        users.erase(std::next(last).base());
    file.writeList(*level, users, "User");
    m_watch.forget();
    if (FileResult written = file.UpdateFile(); !written)
        return error(written.error);
    return {LevelReport::Kind::Notify,
            std::string(mask) +
                (add ? " has been added to level " : " has been removed from level ") + *level};
}

FileResult EventsFile::SetEventsEnabled(bool on) {
    IniFile file(m_watch.path());
    // The result of UpdateFile is returned for the caller to report.
    file.writeBool(kLevels, "Enabled", on);
    m_watch.forget();
    return file.UpdateFile();
}

} // namespace kelrin

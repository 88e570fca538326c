/*
 * Keeps the session's notify nicks in memory and edits the profile's Notify section directly. The
 * in-memory list rejects nicks already listed, whatever their case. StoreNotifyNick and
 * UnstoreNotifyNick reread the section, change it and write it back, and only then update the
 * settings.
 */
#include "session/NotifyList.h"

#include "base/AsciiCase.h"
#include "base/WildMatch.h"
#include "config/IniFile.h"
#include "config/TSettings.h"

#include <algorithm>

namespace kelrin {

namespace {

auto sameNick(std::string_view nick) {
    // The lambda holds the view, so it must not outlive the nick passed in.
    return [nick](const std::string& entry) { return equalsIgnoreCase(entry, nick); };
}

// The settings take the list only once the file has it.
FileResult writeNotifySection(TSettings& settings, std::vector<std::string> nicks) {
    IniFile file(settings.profile());
    file.writeList("Notify", nicks);
    // On failure the settings keep their old list, so they never hold nicks the file lacks.
    FileResult result = file.UpdateFile();
    if (result)
        settings.NotifyEntries = std::move(nicks);
    return result;
}

std::vector<std::string> storedNicks(const TSettings& settings) {
    return IniFile(settings.profile()).readList("Notify");
}

} // namespace

void NotifyList::Load(const std::vector<std::string>& nicks) {
    m_entries.clear();
    // Going through Add drops later duplicates that differ only in case: loading "Bob" and "bob"
    // keeps "Bob".
    for (const std::string& nick : nicks)
        Add(nick);
}

bool NotifyList::Add(std::string_view nick) {
    if (Contains(nick))
        return false;
    m_entries.emplace_back(nick);
    return true;
}

bool NotifyList::Remove(std::string_view nick) {
    return std::erase_if(m_entries, sameNick(nick)) > 0;
}

bool NotifyList::Contains(std::string_view nick) const {
    return std::any_of(m_entries.begin(), m_entries.end(), sameNick(nick));
}

// Unlike Contains, this matches each entry as a mask against the nick instead of comparing names.
bool NotifyList::Matches(std::string_view nick) const {
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const std::string& entry) { return WildMatch(entry, nick); });
}

FileResult StoreNotifyNick(TSettings& settings, std::string_view nick) {
    std::vector<std::string> nicks = storedNicks(settings);
    nicks.emplace_back(nick);
    // The stable sort keeps names that differ only in case in file order, so unique keeps the
    // first: with "Bob" stored, adding "bob" leaves "Bob".
    std::stable_sort(nicks.begin(), nicks.end(), LessIgnoreCase());
    nicks.erase(std::unique(nicks.begin(), nicks.end(),
                            [](const std::string& a, const std::string& b) {
                                return equalsIgnoreCase(a, b);
                            }),
                nicks.end());
    return writeNotifySection(settings, std::move(nicks));
}

FileResult UnstoreNotifyNick(TSettings& settings, std::string_view nick) {
    std::vector<std::string> nicks = storedNicks(settings);
    // Removes every spelling of the nick. The section is written even when nothing matched.
    std::erase_if(nicks, sameNick(nick));
    return writeNotifySection(settings, std::move(nicks));
}

} // namespace kelrin

/*
 * Hands out, one per next() call, the entries a single occurrence may run, by walking the model's
 * levels lazily. The constructor looks up the event's index. It sets m_level one past the top
 * level only when some level has a matching entry. Otherwise m_level stays zero and next() yields
 * nothing. Each call resumes the scan from m_level, m_position and m_levelChecked. The mask cache
 * and the exclusion list last for the whole event.
 */
#include "events/EventSelection.h"

#include "base/WildMatch.h"

namespace kelrin {

EventSelection::EventSelection(std::shared_ptr<const EventsModel> model, EventOccurrence occurrence,
                               OperatorStatus operatorStatus)
    : m_model(std::move(model))
    , m_occurrence(occurrence)
    , m_operatorStatus(std::move(operatorStatus)) {
    // With events off, m_index stays null; m_level at zero keeps next() from ever reading it.
    if (!m_model->enabled())
        return;
    m_index = &m_model->entriesFor(occurrence.event);
    if (m_index->any)
        m_level = m_model->levels().size();
}

bool EventSelection::levelApplies(const EventLevel& level) {
    // Both addresses are built once, when the first level reaches the mask test. Example: nick
    // "bob" and address "u@h" give "bob!u@h" and "bob!*@u@h".
    if (m_fullAddress.empty()) {
        std::string_view nick = m_occurrence.nick.empty() ? "*" : m_occurrence.nick;
        std::string_view address = m_occurrence.address.empty() ? "*@*" : m_occurrence.address;
        m_fullAddress.append(nick).append("!").append(address);
        m_anyUser.append(nick).append("!*@").append(address);
    }
    for (const std::string& mask : level.users)
        if (maskMatches(mask))
            return true;
    return false;
}

bool EventSelection::maskMatches(const std::string& mask) {
    // This is a linear lookup over the distinct masks seen in this event. The stored views point
    // into the model's masks, which m_model keeps alive.
    for (const auto& [seen, matches] : m_maskResults)
        if (seen == mask)
            return matches;
    const bool matches = WildMatch(mask, m_fullAddress) || WildMatch(mask, m_anyUser);
    m_maskResults.emplace_back(mask, matches);
    return matches;
}

// Moves down one level and resets per-level progress, so the lower level is checked again from its
// first matching entry.
void EventSelection::nextLevel() {
    --m_level;
    m_position = 0;
    m_levelChecked = false;
    m_exclusionsChecked = 0;
}

// An "@" entry is skipped only when the callback answers a definite false for the occurrence's
// window. An unknown window or no callback lets it run.
bool EventSelection::operatorSkips(const EventEntry& entry) const {
    if (!entry.op || !m_operatorStatus)
        return false;
    std::optional<bool> status = m_operatorStatus(m_occurrence.window);
    return status.has_value() && !*status;
}

void EventSelection::exclude(const EventLevel& level) {
    for (const std::string& mask : level.users)
        m_exclusions.add(std::string(m_occurrence.event) + ":" + mask);
}

std::optional<EventCandidate> EventSelection::next() {
    while (m_level > 0) {
        const EventLevel& level = m_model->levels()[m_level - 1];
        const std::vector<std::uint32_t>& matching = m_index->byLevel[m_level - 1];
        if (!m_levelChecked) {
            // Masks are tested only where an entry could run; the result is the same.
            if (!level.enabled || matching.empty() || !levelApplies(level)) {
                nextLevel();
                continue;
            }
            m_levelChecked = true;
        }
        while (m_position < matching.size()) {
            const EventEntry& entry = level.entries[matching[m_position]];
            // The list is tested only when it has grown since the last test at this level. On a
            // match, break leaves this level's remaining entries.
            if (m_exclusions.texts().size() != m_exclusionsChecked) {
                m_exclusionsChecked = m_exclusions.texts().size();
                if (m_exclusions.excludes(level.users))
                    break;
            }
            // Advanced before the checks, so the next call resumes after the entry just returned
            // or skipped.
            ++m_position;
            if (operatorSkips(entry))
                continue;
            // Exclusion applies even to entries that are not returned below, such as one whose
            // kind is only a wildcard match.
            if (entry.exclusive)
                exclude(level);
            // Only a kind equal to a known event name runs. m_level, being one past the index, is
            // the 1-based level number.
            if (m_index->known && entry.name == m_occurrence.event)
                return EventCandidate{static_cast<int>(m_level), &level, &entry};
        }
        nextLevel();
    }
    return std::nullopt;
}

} // namespace kelrin

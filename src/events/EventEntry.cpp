#include "events/EventEntry.h"

namespace kelrin {

namespace {

bool removeSuffix(std::string_view& text, std::string_view suffix) {
    if (text.size() < suffix.size() || text.substr(text.size() - suffix.size()) != suffix)
        return false;
    text.remove_suffix(suffix.size());
    return true;
}

} // namespace

EventEntry EventEntry::parse(std::string_view text) {
    EventEntry entry;
    entry.text = text;
    entry.comment = text.empty() || text.front() == ';';
    std::size_t colon = text.find(':');
    if (entry.comment || colon == std::string_view::npos)
        return entry;
    entry.kind = text.substr(0, colon);

    std::string_view rest = text;
    entry.op = rest.front() == '@';
    if (entry.op)
        rest.remove_prefix(1);
    entry.exclusive = !rest.empty() && rest.front() == '=';
    if (entry.exclusive)
        rest.remove_prefix(1);
    entry.halt = removeSuffix(rest, ":-");
    if (!entry.halt)
        removeSuffix(rest, ":+");
    colon = rest.find(':');
    entry.name = rest.substr(0, colon);
    if (colon != std::string_view::npos)
        entry.fields = rest.substr(colon + 1);
    return entry;
}

std::optional<EventFields> splitEventFields(std::string_view fields, std::size_t count) {
    EventFields result;
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t colon = fields.find(':');
        if (colon == std::string_view::npos)
            return std::nullopt;
        result.fields.push_back(fields.substr(0, colon));
        fields.remove_prefix(colon + 1);
    }
    result.command = fields;
    return result;
}

} // namespace kelrin

/*
 * Reads one line of an events file level into an EventEntry: the comment check, the kind, the "@"
 * and "=" flags, the halt suffix, the name and the fields after it. cutFields stores where each
 * match field ends, and matchFields turns those offsets back into views whenever it is called.
 */
#include "events/EventEntry.h"

#include "base/WildMatch.h"
#include "events/EventCatalogue.h"

namespace kelrin {

namespace {

// Changes text only when it ends with suffix, then drops exactly that many characters.
bool removeSuffix(std::string_view& text, std::string_view suffix) {
    if (text.size() < suffix.size() || text.substr(text.size() - suffix.size()) != suffix)
        return false;
    text.remove_suffix(suffix.size());
    return true;
}

// Each event FireEvent looks at runs over many entries of its kind; their fields are cut, and
// the text pattern's required run found, once.
void cutFields(EventEntry& entry) {
    // A name the catalogue lacks leaves fieldEnds empty, so matchFields returns nothing and
    // FireEvent skips the entry.
    const EventKind* kind = findEventKind(entry.name);
    if (!kind)
        return;
    const std::optional<EventFields> split =
        splitEventFields(entry.fields, fieldCount(kind->fields));
    if (!split)
        return;
    EventEntry::FieldEnds ends;
    // Offsets are kept rather than views, so they stay right when the entry and its fields string
    // are copied or moved. For a two-field kind, the fields "hi*:#:/say yo" give the ends 3 and 5.
    for (; ends.count < split->count; ++ends.count) {
        const std::string_view field = split->fields[ends.count];
        ends.ends[ends.count] =
            static_cast<std::uint32_t>(field.data() + field.size() - entry.fields.data());
    }
    entry.fieldEnds = ends;
    if (firstFieldIsText(kind->fields))
        entry.requiredText = wildRequiredText(split->fields[0]);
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
    // ":+" is dropped only when ":-" was not, so a line ending ":+:-" keeps ":+" at the end of its
    // command.
    if (!entry.halt)
        removeSuffix(rest, ":+");
    colon = rest.find(':');
    entry.name = rest.substr(0, colon);
    if (colon != std::string_view::npos)
        entry.fields = rest.substr(colon + 1);
    cutFields(entry);
    return entry;
}

std::optional<EventFields> EventEntry::matchFields() const {
    if (!fieldEnds)
        return std::nullopt;
    const std::string_view all = fields;
    EventFields result;
    std::size_t start = 0;
    for (; result.count < fieldEnds->count; ++result.count) {
        const std::size_t end = fieldEnds->ends[result.count];
        result.fields[result.count] = all.substr(start, end - start);
        // Steps past the ":" that closed the field. The ends 3 and 5 give "hi*", "#" and a command
        // that starts at 6.
        start = end + 1;
    }
    result.command = all.substr(start);
    return result;
}

std::optional<EventFields> splitEventFields(std::string_view fields, std::size_t count) {
    EventFields result;
    if (count > kMostEventFields)
        return std::nullopt;
    for (; result.count < count; ++result.count) {
        // The command is whatever is left after count fields, so it may hold further colons.
        std::size_t colon = fields.find(':');
        if (colon == std::string_view::npos)
            return std::nullopt;
        result.fields[result.count] = fields.substr(0, colon);
        fields.remove_prefix(colon + 1);
    }
    result.command = fields;
    return result;
}

} // namespace kelrin

/*
 * Decides how many times one entry runs for an event by testing its match fields against the
 * event's text, file name and window. countEventMatches picks the tests from the kind's field
 * layout. The ";"-separated lists go through countListed, which adds one for each item that
 * passes, and all-digit numeric items are compared by value.
 */
#include "events/EventMatch.h"

#include "base/WildMatch.h"

#include <charconv>

namespace kelrin {

namespace {

// When testing by kind, an unknown window lets every pattern through. In every other case "#" is
// tested as the pattern "#*".
bool windowMatches(std::string_view pattern, const EventWindow& window, bool byKind) {
    if (byKind) {
        if (!window.kind)
            return true;
        if (pattern == "#")
            return *window.kind == TWindowKind::wtChannel;
        if (pattern == "?")
            return *window.kind == TWindowKind::wtQuery;
    }
    return WildMatch(pattern == "#" ? "#*" : pattern, window.name);
}

template <class Test>
std::size_t countListed(std::string_view list, Test test) {
    std::size_t count = 0;
    // Every item is tested, and a trailing or doubled ";" gives an empty item. With the window
    // "x", the list "x;y;x" counts 2.
    while (true) {
        const std::size_t semicolon = list.find(';');
        count += test(list.substr(0, semicolon)) ? 1 : 0;
        if (semicolon == std::string_view::npos)
            return count;
        list.remove_prefix(semicolon + 1);
    }
}

std::optional<unsigned> wholeNumber(std::string_view text) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Empty, partly numeric or out-of-range text is not a number, so "" and "12a" give nothing.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// An item of digits names the reply's number ("433" is not found in an away text holding
// "x433", and "005" is reply 5); any other item is found anywhere in the text.
bool numericMatches(std::string_view item, std::string_view text) {
    // The item "005" matches the text "5 nick :hi", since both read as 5.
    if (const std::optional<unsigned> number = wholeNumber(item))
        return wholeNumber(text.substr(0, text.find(' '))) == number;
    return text.find(item) != std::string_view::npos;
}

} // namespace

std::size_t countEventMatches(const EventKind& kind, std::span<const std::string_view> fields,
                              const EventSubject& subject) {
    const auto windows = [&](std::string_view list) {
        return countListed(list, [&](std::string_view pattern) {
            return windowMatches(pattern, subject.window, kind.windowsByKind);
        });
    };
    const auto files = [&](std::string_view list) {
        return countListed(
            list, [&](std::string_view pattern) { return WildMatch(pattern, subject.file); });
    };
    const std::string_view text = subject.text;
    // fields must hold at least as many views as the layout reads. FireEvent passes exactly the
    // ones matchFields cut.
    switch (kind.fields) {
    case EventFieldsKind::None:
        return 1;
    case EventFieldsKind::Text:
        return WildMatch(fields[0], text) ? 1 : 0;
    case EventFieldsKind::Windows:
    case EventFieldsKind::Channels:
        return windows(fields[0]);
    case EventFieldsKind::TextWindows:
        return WildMatch(fields[0], text) ? windows(fields[1]) : 0;
    case EventFieldsKind::AnyWindows:
        return windows(fields[1]);
    case EventFieldsKind::CountWindows:
        // When the text has no ":", the whole text is tested.
        return WildMatch(fields[0], text.substr(0, text.find(':'))) ? windows(fields[1]) : 0;
    case EventFieldsKind::Numerics:
        return countListed(fields[0],
                           [&](std::string_view item) { return numericMatches(item, text); });
    case EventFieldsKind::TextWindow:
        return WildMatch(fields[0], text) && windowMatches(fields[1], subject.window, false) ? 1
                                                                                             : 0;
    case EventFieldsKind::Files:
        return files(fields[0]);
    case EventFieldsKind::FilesWindows:
        // The file list only gates the entry. The count comes from the window list, so two
        // matching files and one matching window give a single run.
        return files(fields[0]) > 0 ? windows(fields[1]) : 0;
    }
    return 0;
}

} // namespace kelrin

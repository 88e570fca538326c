#include "events/EventMatch.h"

#include "base/WildMatch.h"

namespace kelrin {

namespace {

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
    while (true) {
        const std::size_t semicolon = list.find(';');
        count += test(list.substr(0, semicolon)) ? 1 : 0;
        if (semicolon == std::string_view::npos)
            return count;
        list.remove_prefix(semicolon + 1);
    }
}

} // namespace

std::size_t countEventMatches(const EventKind& kind, std::span<const std::string_view> fields,
                              std::string_view text, const EventWindow& window) {
    const auto windows = [&](std::string_view list) {
        return countListed(list, [&](std::string_view pattern) {
            return windowMatches(pattern, window, kind.windowsByKind);
        });
    };
    switch (kind.fields) {
    case EventFieldsKind::None:
        return 1;
    case EventFieldsKind::Text:
        return WildMatch(fields[0], text) ? 1 : 0;
    case EventFieldsKind::Windows:
        return windows(fields[0]);
    case EventFieldsKind::TextWindows:
        return WildMatch(fields[0], text) ? windows(fields[1]) : 0;
    case EventFieldsKind::AnyWindows:
        return windows(fields[1]);
    case EventFieldsKind::CountWindows:
        return WildMatch(fields[0], text.substr(0, text.find(':'))) ? windows(fields[1]) : 0;
    case EventFieldsKind::Channels:
        return windows(fields[0]);
    case EventFieldsKind::Numerics:
        return countListed(fields[0], [&](std::string_view item) {
            return text.find(item) != std::string_view::npos;
        });
    case EventFieldsKind::TextWindow:
        return WildMatch(fields[0], text) && windowMatches(fields[1], window, false) ? 1 : 0;
    }
    return 0;
}

} // namespace kelrin

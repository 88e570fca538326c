/*
 * Splits IRCv3 tag text at semicolons into key and value pairs and undoes the backslash escapes in
 * each value.
 */
#include "protocol/MessageTags.h"

namespace kelrin {

namespace {

char unescaped(char c) {
    switch (c) {
    case ':':
        return ';';
    case 's':
        return ' ';
    case 'r':
        return '\r';
    case 'n':
        return '\n';
    default:
        return c;
    }
}

} // namespace

std::string unescapeTagValue(std::string_view value) {
    std::string text;
    text.reserve(value.size());
    // Each escape takes two input characters for at most one output character, so the result never
    // outgrows the reserved size.
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\')
            text += value[i];
        else if (++i < value.size())
            text += unescaped(value[i]);
    }
    return text;
}

std::vector<MessageTag> parseMessageTags(std::string_view text) {
    std::vector<MessageTag> tags;
    while (!text.empty()) {
        const std::size_t semicolon = text.find(';');
        const std::string_view item = text.substr(0, semicolon);
        // When no semicolon is left the whole rest is consumed, which ends the loop.
        text.remove_prefix(semicolon == std::string_view::npos ? text.size() : semicolon + 1);
        if (item.empty() || item.front() == '=')
            continue; // no key
        const std::size_t equals = item.find('=');
        // A key followed by '=' and nothing else also gets an empty value, so "a" and "a=" give
        // equal tags.
        if (equals == std::string_view::npos)
            tags.push_back({std::string(item), {}});
        else
            tags.push_back(
                {std::string(item.substr(0, equals)), unescapeTagValue(item.substr(equals + 1))});
    }
    return tags;
}

} // namespace kelrin

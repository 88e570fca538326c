/*
 * Finds links in chat text and wraps each in a pair of 0x01 codes, and tells whether a word under
 * the mouse is a link. MarkLinks walks the text: at each position linkAt looks for a link, and
 * otherwise the text up to and including the next separator is copied, so links are only found at
 * the start or right after a separator.
 */
#include "display/Links.h"

#include "base/AsciiCase.h"

#include <array>

namespace kelrin {

namespace {

// "https://" is a link like "http://": the web has long been mostly https.
constexpr std::array<std::string_view, 10> kPrefixes = {
    "ftp.", "ftp://", "www.", "http://", "https://", "news:", "mailto:", "#", "irc://", "dcc://"};

// Any byte above 0x1A other than a space continues a link, so control codes end one while the
// bytes of UTF-8 characters do not.
bool isLinkChar(char c) {
    return static_cast<unsigned char>(c) > 0x1A && c != ' ';
}

bool isSeparator(char c) {
    return std::string_view("\t \"'(),./:;=@[]{}").find(c) != std::string_view::npos;
}

bool isTrailingPunctuation(char c) {
    return std::string_view("\"'),.:;]}").find(c) != std::string_view::npos;
}

// No prefix starts another, so at most one can match; a prefix followed by nothing, a space or a
// control code does not count.
std::size_t matchingPrefix(std::string_view lower) {
    for (const std::string_view prefix : kPrefixes) {
        if (lower.size() > prefix.size() && lower.starts_with(prefix) &&
            isLinkChar(lower[prefix.size()]))
            return prefix.size();
    }
    return 0;
}

// The link starting here, or empty when there is none.
std::string_view linkAt(std::string_view rest) {
    // Most words start with no prefix's first letter; they cost one look.
    if (std::string_view("fwhnmid#").find(toLowerAscii(rest.front())) == std::string_view::npos)
        return {};
    // The longest prefix and the character after it decide.
    const std::size_t prefix = matchingPrefix(toLowerAscii(rest.substr(0, 9)));
    if (prefix == 0)
        return {};
    std::size_t end = 0;
    while (end < rest.size() && isLinkChar(rest[end]))
        ++end;
    if (isTrailingPunctuation(rest[end - 1]))
        --end;
    return end > prefix ? rest.substr(0, end) : std::string_view();
}

bool isChannelPrefix(char c) {
    return c == '#' || c == '%' || c == '&' || c == '+';
}

} // namespace

bool isLinkWord(std::string_view word) {
    if (word.size() >= 2 && word.front() == '<' && word[word.size() - 2] == '>')
        return true;
    for (const std::string_view prefix : kPrefixes) {
        if (startsWithIgnoreCase(word, prefix))
            return true;
    }
    return false;
}

std::string MarkLinks(std::string_view text, int hyperlinkHandler,
                      const std::function<void(std::string_view link)>& catchUrl) {
    std::string out;
    out.reserve(text.size() + 8);
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::string_view link = linkAt(text.substr(pos));
        if (!link.empty()) {
            out += '\x01';
            out += link;
            out += '\x01';
            if (!isChannelPrefix(link.front()) && !containsIgnoreCase(link, "dcc://") &&
                hyperlinkHandler < 2 && catchUrl)
                catchUrl(link);
            pos += link.size();
            continue;
        }
        std::size_t next = pos;
        while (next < text.size() && !isSeparator(text[next]))
            ++next;
        next = std::min(next + 1, text.size());
        out += text.substr(pos, next - pos);
        pos = next;
    }
    return out;
}

} // namespace kelrin

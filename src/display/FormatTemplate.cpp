// A placeholder is "%" [index ":"] ["-"] [width] ["." precision] type. Safe rule: a
// placeholder with no argument left, or of a type other than s (d u e f g n m p x, which would
// want a number), shows nothing but still takes its argument; a "%" that does not begin a
// well-formed placeholder is kept as text; widths are capped at kMaxWidth columns.
#include "display/FormatTemplate.h"

#include "base/TextCodec.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace kelrin {

namespace {

constexpr std::size_t kMaxWidth = 1000;
constexpr std::string_view kNumberTypes = "dDuUeEfFgGnNmMpPxX";

struct Placeholder {
    std::size_t length = 0; // bytes of the pattern it spans, "%" included
    std::size_t index = 0;
    bool indexed = false;
    bool leftAlign = false;
    std::size_t width = 0;
    std::size_t precision = std::numeric_limits<std::size_t>::max();
    bool text = false; // type s
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads digits from pos, saturating far above any useful value.
std::size_t readNumber(std::string_view pattern, std::size_t& pos) {
    std::size_t value = 0;
    while (pos < pattern.size() && isDigit(pattern[pos])) {
        value = std::min<std::size_t>(value * 10 + static_cast<std::size_t>(pattern[pos] - '0'),
                                      1'000'000);
        ++pos;
    }
    return value;
}

// The placeholder starting at the "%" at start, or length 0 when it is malformed.
Placeholder parsePlaceholder(std::string_view pattern, std::size_t start) {
    Placeholder p;
    std::size_t pos = start + 1;
    const std::size_t digitsFrom = pos;
    std::size_t number = readNumber(pattern, pos);
    if (pos > digitsFrom && pos < pattern.size() && pattern[pos] == ':') {
        p.indexed = true;
        p.index = number;
        ++pos;
    } else {
        pos = digitsFrom;
    }
    if (pos < pattern.size() && pattern[pos] == '-') {
        p.leftAlign = true;
        ++pos;
    }
    p.width = std::min(readNumber(pattern, pos), kMaxWidth);
    if (pos < pattern.size() && pattern[pos] == '.') {
        ++pos;
        p.precision = readNumber(pattern, pos);
    }
    if (pos >= pattern.size())
        return {};
    const char type = pattern[pos];
    p.text = type == 's' || type == 'S';
    if (!p.text && kNumberTypes.find(type) == std::string_view::npos)
        return {};
    p.length = pos + 1 - start;
    return p;
}

// Character boundaries: UTF-8 characters when the argument is UTF-8, else bytes.
std::size_t nextBoundary(std::string_view arg, bool utf8, std::size_t pos) {
    return utf8 ? nextCharOffset(arg, pos) : pos + 1;
}

void appendArgument(std::string& out, std::string_view arg, const Placeholder& p) {
    const bool utf8 = isValidUtf8(arg);
    std::size_t end = 0;
    std::size_t chars = 0;
    while (end < arg.size() && chars < p.precision) {
        end = nextBoundary(arg, utf8, end);
        ++chars;
    }
    const std::size_t padding = p.width > chars ? p.width - chars : 0;
    if (!p.leftAlign)
        out.append(padding, ' ');
    out.append(arg.substr(0, end));
    if (p.leftAlign)
        out.append(padding, ' ');
}

} // namespace

std::string FormatTemplate(std::string_view pattern, std::span<const std::string_view> args) {
    std::string out;
    out.reserve(pattern.size());
    std::size_t next = 0; // the argument a plain "%s" takes
    std::size_t pos = 0;
    while (pos < pattern.size()) {
        const std::size_t percent = pattern.find('%', pos);
        out.append(pattern.substr(pos, percent - pos));
        if (percent == std::string_view::npos)
            break;
        if (percent + 1 < pattern.size() && pattern[percent + 1] == '%') {
            out.push_back('%');
            pos = percent + 2;
            continue;
        }
        const Placeholder p = parsePlaceholder(pattern, percent);
        if (p.length == 0) {
            out.push_back('%');
            pos = percent + 1;
            continue;
        }
        const std::size_t index = p.indexed ? p.index : next;
        next = index + 1;
        if (p.text && index < args.size())
            appendArgument(out, args[index], p);
        pos = percent + p.length;
    }
    return out;
}

std::string FormatTemplate(std::string_view pattern, std::initializer_list<std::string_view> args) {
    return FormatTemplate(pattern, std::span<const std::string_view>(args.begin(), args.size()));
}

} // namespace kelrin

#include "base/WildMatch.h"

#include "base/AsciiCase.h"
#include "base/TextCodec.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace kelrin {

namespace {

constexpr char kNot = '\xAC';

// Reads one pattern element at a time; knows how the character of code 172 is spelled.
class PatternReader {
public:
    explicit PatternReader(std::string_view pattern)
        : m_pattern(pattern)
        , m_utf8(pattern.find(kNot) != std::string_view::npos && isValidUtf8(pattern)) {}

    std::size_t size() const { return m_pattern.size(); }
    // Whether a "*" (perhaps an escaped one) comes at p or later.
    bool starFrom(std::size_t p) const { return m_pattern.find('*', p) != std::string_view::npos; }
    char at(std::size_t p) const { return m_pattern[p]; }

    // The width of the code-172 character at p, or 0 when there is none.
    std::size_t notSignAt(std::size_t p) const {
        if (m_utf8)
            return m_pattern.substr(p, 2) == "\xC2\xAC" ? 2 : 0;
        return m_pattern[p] == kNot ? 1 : 0;
    }
    // Code 172 at p ends the match: true for success, false for failure.
    bool notSignSucceeds(std::size_t p, std::size_t width) const {
        std::size_t after = p + width;
        return after == m_pattern.size() || m_pattern[after] == ' ';
    }
    // A literal element at p: the byte it stands for and how many pattern bytes it takes.
    std::pair<char, std::size_t> literalAt(std::size_t p) const {
        if (m_pattern[p] == '\\' && p + 1 < m_pattern.size())
            return {m_pattern[p + 1], 2};
        return {m_pattern[p], 1};
    }

private:
    std::string_view m_pattern;
    bool m_utf8;
};

bool sameLetter(char a, char b) {
    return toUpperAscii(a) == toUpperAscii(b);
}

// After the last "*" the pattern may be a fixed number of elements, each matching one byte:
// then it can only match the end of the text, and no search is needed. Nothing when a
// further "*" or code 172 follows.
std::optional<std::size_t> fixedLength(const PatternReader& pattern, std::size_t p) {
    // An escaped "*" is fixed too, but rare enough to be left to the walk.
    if (pattern.starFrom(p))
        return std::nullopt;
    std::size_t count = 0;
    for (; p < pattern.size(); ++count) {
        if (pattern.notSignAt(p))
            return std::nullopt;
        p += pattern.literalAt(p).second;
    }
    return count;
}

bool matchesFixed(const PatternReader& pattern, std::size_t p, std::string_view text) {
    for (char t : text) {
        auto [literal, length] = pattern.literalAt(p);
        if (pattern.at(p) != '?' && !sameLetter(literal, t))
            return false;
        p += length;
    }
    return true;
}

// The first text position from t on where the element at p can match its first byte: a
// literal is looked for, anything else may match anywhere. Skipping the other positions
// spares the walk below a pass through the pattern for each of them.
std::size_t nextStart(const PatternReader& pattern, std::size_t p, std::string_view text,
                      std::size_t t) {
    if (pattern.at(p) == '?' || pattern.notSignAt(p))
        return t;
    const char literal = pattern.literalAt(p).first;
    const auto find = [&](char c) {
        const void* at = std::memchr(text.data() + t, c, text.size() - t);
        return at ? static_cast<std::size_t>(static_cast<const char*>(at) - text.data())
                  : text.size();
    };
    const char upper = toUpperAscii(literal);
    const char lower = toLowerAscii(literal);
    return upper == lower ? find(upper) : std::min(find(upper), find(lower));
}

// Without "%", only "*" branches, and the classic walk that returns to the last "*" gives
// every answer: a later "*" can absorb whatever an earlier one could.
bool matchWithoutPercent(const PatternReader& pattern, std::string_view text) {
    const std::size_t patternEnd = pattern.size();
    std::size_t p = 0;
    std::size_t t = 0;
    std::size_t starP = std::string_view::npos;
    std::size_t starT = 0;
    for (;;) {
        if (p < patternEnd) {
            char c = pattern.at(p);
            if (c == '*') {
                while (p < patternEnd && pattern.at(p) == '*')
                    ++p;
                if (p == patternEnd)
                    return true;
                if (std::optional<std::size_t> length = fixedLength(pattern, p)) {
                    return text.size() - t >= *length &&
                           matchesFixed(pattern, p, text.substr(text.size() - *length));
                }
                starP = p;
                starT = t = nextStart(pattern, p, text, t);
                continue;
            }
            if (std::size_t width = pattern.notSignAt(p)) {
                if (pattern.notSignSucceeds(p, width))
                    return true;
            } else if (t < text.size()) {
                auto [literal, length] = pattern.literalAt(p);
                if (c == '?' || sameLetter(literal, text[t])) {
                    p += c == '?' ? 1 : length;
                    ++t;
                    continue;
                }
            }
        } else if (t == text.size()) {
            return true;
        }
        if (starP == std::string_view::npos || starT >= text.size())
            return false;
        p = starP;
        t = starT = nextStart(pattern, starP, text, starT + 1);
    }
}

// The set of text positions that the pattern read so far can have reached, one flag per
// position; kept on the stack for the texts events and masks usually carry.
class Positions {
public:
    explicit Positions(std::size_t count)
        : m_count(count) {
        if (count > m_small.size())
            m_large.resize(count);
    }
    unsigned char* data() { return m_large.empty() ? m_small.data() : m_large.data(); }
    std::size_t size() const { return m_count; }

private:
    std::size_t m_count;
    std::array<unsigned char, 256> m_small{};
    std::vector<unsigned char> m_large;
};

bool anyReached(const unsigned char* reached, std::size_t count) {
    for (std::size_t j = 0; j < count; ++j)
        if (reached[j])
            return true;
    return false;
}

// "%" inside the pattern: one space, or a run of non-space bytes (possibly empty).
void stepPercent(const unsigned char* from, unsigned char* to, std::string_view text) {
    bool run = false;
    for (std::size_t j = 0; j <= text.size(); ++j) {
        bool afterSpace = j > 0 && text[j - 1] == ' ';
        run = from[j] || (run && !afterSpace);
        to[j] = run || (afterSpace && from[j - 1]);
    }
}

bool percentEndsMatch(const unsigned char* reached, std::string_view text) {
    std::size_t lastSpace = text.rfind(' ');
    std::size_t first = lastSpace == std::string_view::npos ? 0 : lastSpace + 1;
    return anyReached(reached + first, text.size() + 1 - first);
}

// Runs the pattern over all text positions at once, so "%" can branch without backtracking.
bool matchWithPercent(const PatternReader& pattern, std::string_view text) {
    const std::size_t count = text.size() + 1;
    Positions first(count);
    Positions second(count);
    unsigned char* from = first.data();
    unsigned char* to = second.data();
    from[0] = 1;
    std::size_t p = 0;
    while (p < pattern.size()) {
        char c = pattern.at(p);
        if (c == '*') {
            while (p < pattern.size() && pattern.at(p) == '*')
                ++p;
            if (p == pattern.size())
                return anyReached(from, count);
            bool reached = false;
            for (std::size_t j = 0; j < count; ++j)
                to[j] = reached = reached || from[j];
        } else if (std::size_t width = pattern.notSignAt(p)) {
            return pattern.notSignSucceeds(p, width) && anyReached(from, count);
        } else if (c == '%') {
            if (++p == pattern.size())
                return percentEndsMatch(from, text);
            stepPercent(from, to, text);
        } else {
            auto [literal, length] = pattern.literalAt(p);
            p += c == '?' ? 1 : length;
            to[0] = 0;
            for (std::size_t j = 0; j < text.size(); ++j)
                to[j + 1] = from[j] && (c == '?' || sameLetter(literal, text[j]));
        }
        std::swap(from, to);
        if (!anyReached(from, count))
            return false;
    }
    return from[text.size()];
}

} // namespace

bool WildMatch(std::string_view pattern, std::string_view text) {
    if (pattern.empty())
        return false;
    PatternReader reader(pattern);
    if (pattern.find('%') == std::string_view::npos)
        return matchWithoutPercent(reader, text);
    return matchWithPercent(reader, text);
}

std::string escapeWild(std::string_view text) {
    std::string pattern;
    pattern.reserve(text.size());
    for (const char c : text) {
        if (c == '*' || c == '?' || c == '%' || c == '\\' || c == kNot)
            pattern += '\\';
        pattern += c;
    }
    return pattern;
}

std::string wildRequiredText(std::string_view pattern) {
    std::string longest;
    std::string run;
    const auto endRun = [&] {
        if (run.size() > longest.size())
            longest = run;
        run.clear();
    };
    for (std::size_t p = 0; p < pattern.size(); ++p) {
        const char c = pattern[p];
        // Nothing after code 172 need match; in UTF-8 its first byte is 0xC2.
        if (c == kNot) {
            if (!run.empty() && run.back() == '\xC2')
                run.pop_back();
            break;
        }
        if (c == '*' || c == '?' || c == '%' || c == '\\') {
            endRun();
            p += c == '\\' ? 1 : 0;
            continue;
        }
        run += toLowerAscii(c);
    }
    endRun();
    return longest;
}

} // namespace kelrin

#pragma once

#include "protocol/MessageTags.h"

#include <array>
#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelrin {

// A received line split once, then handed to every handler of its command or reply number.
//
// Words follow the dispatch rules: a word is a run of anything but space, tab, CR and LF, and
// a ':' belongs to its word, so a handler reads both a word and "everything after word n" as
// the server sent it. The IRC view (parameters up to the one that starts with ':', then the
// trailing text) comes from the same words.
class ParsedLine {
public:
    ParsedLine() = default;
    explicit ParsedLine(std::string line);

    const std::vector<MessageTag>& tags() const { return m_tags; }
    // The value of the last tag with this key.
    std::optional<std::string_view> tag(std::string_view key) const;
    // The line after its tags: what OnRaw, OnCallBack and OnServerMsg see.
    const std::string& text() const { return m_text; }
    // True when the line holds no word at all: nothing to dispatch.
    bool empty() const { return m_empty; }

    // A prefix is the first word of a line that starts with ':', or of any numeric reply.
    std::string_view prefix() const { return view(m_prefix); }
    // Kept as strings: most events pass them on as they are.
    const std::string& nick() const { return m_nick; }
    const std::string& address() const { return m_address; }
    // The command word, or the reply number as sent.
    std::string_view command() const { return view(m_command); }
    // The reply number when the second word of the line is a non-negative 32-bit decimal
    // (whatever the first word is); -1 for a command.
    int number() const { return m_number; }
    bool isNumeric() const { return m_number >= 0; }

    // The word at index after the command; empty past the last one.
    std::string_view word(std::size_t index) const;
    // Everything after the command and count words, leading whitespace removed.
    std::string_view restAfter(std::size_t count) const;

    // The middle parameters: the words before the first that starts with ':', fourteen at most.
    std::vector<std::string_view> params() const;
    // The text after the ':' that starts the last parameter (after fourteen middle parameters
    // the rest is the last one, ':' or not); nothing when the line has no such parameter.
    std::optional<std::string_view> trailing() const;

    friend bool operator==(const ParsedLine& a, const ParsedLine& b) {
        return a.m_tags == b.m_tags && a.m_text == b.m_text;
    }

private:
    struct Span {
        std::size_t begin = 0;
        std::size_t end = 0;
    };

    std::string_view view(Span span) const {
        return std::string_view(m_text).substr(span.begin, span.end - span.begin);
    }
    // The first words are split when the line is parsed, up to the one that starts the
    // trailing text: what dispatch reads. Later words are found by reading on from there.
    static constexpr std::size_t kSplitWords = 6;

    Span nextWord(std::size_t& position) const;
    Span findWord(std::size_t index) const;
    void splitSender(Span first);

    std::vector<MessageTag> m_tags;
    std::string m_text;
    bool m_empty = true;
    Span m_prefix;
    std::string m_nick;
    std::string m_address;
    Span m_command;
    int m_number = -1;
    std::array<Span, kSplitWords> m_words{};
    std::size_t m_wordCount = 0;
    std::size_t m_readOn = 0; // where the text after the split words begins
};

// Prints every part, for test failures.
std::ostream& operator<<(std::ostream& out, const ParsedLine& line);

} // namespace kelrin

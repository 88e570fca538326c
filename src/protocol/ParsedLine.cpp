/*
 * Parses one received line into tags, sender, command and words, keeping the text once and
 * recording each word as offsets into it. The constructor strips the tags and reads the first two
 * words to tell numeric or prefixed lines from plain commands. It then splits the sender and
 * records up to six more words, stopping after one that starts with ':'. Later words are found on
 * demand by scanning on from there, and params and trailing build the IRC view from these same
 * words.
 */
#include "protocol/ParsedLine.h"

#include "base/WordSplitter.h"
#include "protocol/Decimal.h"

#include <algorithm>
#include <ostream>

namespace kelrin {

namespace {

constexpr std::size_t kMaxAddress = 512;
constexpr std::size_t kMaxMiddleParams = 14;

bool startsWithColon(std::string_view word) {
    return !word.empty() && word.front() == ':';
}

// Takes the tags off the front of a line: "@tags" ends at the first separator, and the
// separators after it go too, so the rest reads like a line without tags.
std::vector<MessageTag> takeTags(std::string& line) {
    if (line.empty() || line.front() != '@')
        return {};
    // "@a=b  :srv PRIVMSG" ends the tag text at the first space, parses "a=b", skips both spaces,
    // and leaves ":srv PRIVMSG".
    std::size_t end = 1;
    while (end < line.size() && !WordSplitter::isSeparator(line[end]))
        ++end;
    std::vector<MessageTag> tags = parseMessageTags(std::string_view(line).substr(1, end - 1));
    while (end < line.size() && WordSplitter::isSeparator(line[end]))
        ++end;
    line.erase(0, end);
    return tags;
}

} // namespace

// m_tags is declared before m_text, so takeTags strips the string before it is moved; in the other
// order it would work on a moved-from string.
ParsedLine::ParsedLine(std::string line)
    : m_tags(takeTags(line))
    , m_text(std::move(line)) {
    std::size_t position = 0;
    const Span first = nextWord(position);
    const Span second = nextWord(position);
    m_empty = first.begin == first.end;
    // A second word such as "-5" parses as negative and is turned to -1, so only non-negative
    // numbers make a line numeric.
    m_number = parseInt32(view(second)).value_or(-1);
    if (m_number < 0)
        m_number = -1;
    const bool prefixed = !m_text.empty() && m_text.front() == ':';
    // For a numeric reply the first word counts as the sender even without ':', so "irc.net 001
    // me" gets the prefix "irc.net".
    if (isNumeric() || prefixed) {
        Span sender = first;
        if (startsWithColon(view(sender)))
            ++sender.begin;
        splitSender(sender);
        m_command = second;
    } else {
        m_command = first;
        // Two words were read ahead, so reading restarts after the command and the second word
        // becomes word 0.
        position = first.end;
    }
    while (m_wordCount < kSplitWords) {
        const Span word = nextWord(position);
        if (word.begin == word.end)
            break;
        m_words[m_wordCount++] = word;
        // The ':' word is kept as the last split word, and m_readOn then points just past it.
        if (startsWithColon(view(word)))
            break;
    }
    m_readOn = position;
}

std::optional<std::string_view> ParsedLine::tag(std::string_view key) const {
    const auto found = std::find_if(m_tags.rbegin(), m_tags.rend(),
                                    [&](const MessageTag& tag) { return tag.key == key; });
    if (found == m_tags.rend())
        return std::nullopt;
    return found->value;
}

std::string_view ParsedLine::word(std::size_t index) const {
    return view(findWord(index));
}

std::string_view ParsedLine::restAfter(std::size_t count) const {
    // For "PRIVMSG #c :hi there", restAfter(1) is ":hi there". Past the last word the span is
    // empty at the end of the text, so the result is empty.
    return view({findWord(count).begin, m_text.size()});
}

std::vector<std::string_view> ParsedLine::params() const {
    std::vector<std::string_view> params;
    for (std::size_t i = 0; i < kMaxMiddleParams; ++i) {
        const std::string_view param = word(i);
        // An empty word means the line has ended.
        if (param.empty() || startsWithColon(param))
            break;
        params.push_back(param);
    }
    return params;
}

std::optional<std::string_view> ParsedLine::trailing() const {
    // That position is the ':' word or, after fourteen middle parameters, the fifteenth word
    // whatever it starts with.
    const std::string_view rest = restAfter(params().size());
    if (rest.empty())
        return std::nullopt;
    return startsWithColon(rest) ? rest.substr(1) : rest;
}

// Past the last word this is an empty span at the end of the text.
ParsedLine::Span ParsedLine::findWord(std::size_t index) const {
    if (index < m_wordCount)
        return m_words[index];
    // Each call scans again from m_readOn, so words past the split ones are re-read every time.
    std::size_t position = m_readOn;
    for (std::size_t i = m_wordCount;; ++i) {
        const Span word = nextWord(position);
        if (i == index || word.begin == word.end)
            return word;
    }
}

ParsedLine::Span ParsedLine::nextWord(std::size_t& position) const {
    while (position < m_text.size() && WordSplitter::isSeparator(m_text[position]))
        ++position;
    const std::size_t begin = position;
    while (position < m_text.size() && !WordSplitter::isSeparator(m_text[position]))
        ++position;
    return {begin, position};
}

// "nick!user@host" gives a nick and "user@host"; a server name gives the name as the address.
void ParsedLine::splitSender(Span sender) {
    m_prefix = sender;
    const std::string_view prefix = view(sender);
    const std::size_t bang = prefix.find('!');
    if (bang == std::string_view::npos) {
        m_address = prefix;
        return;
    }
    m_nick = prefix.substr(0, bang);
    // The address is capped at 512 characters.
    m_address = prefix.substr(bang + 1, kMaxAddress);
}

std::ostream& operator<<(std::ostream& out, const ParsedLine& line) {
    out << "{tags [";
    for (const MessageTag& tag : line.tags())
        out << (&tag == line.tags().data() ? "" : ";") << tag.key << "=" << tag.value;
    out << "] prefix '" << line.prefix() << "' nick '" << line.nick() << "' address '"
        << line.address() << "' command '" << line.command() << "' number " << line.number()
        << " params [";
    const std::vector<std::string_view> params = line.params();
    for (std::size_t i = 0; i < params.size(); ++i)
        out << (i ? "," : "") << params[i];
    out << "]";
    if (const auto trailing = line.trailing())
        out << " trailing '" << *trailing << "'";
    return out << "}";
}

} // namespace kelrin

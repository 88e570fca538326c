/*
 * Turns a received non-numeric line into the engine event for its command. dispatchCommand walks
 * kCommands in order and calls the first route whose name equals the command exactly. Each handler
 * takes the sender, address and words from the ParsedLine, removes a leading ':' where the text is
 * trailing, and raises the event through fireEvent. A command with no route is passed whole to
 * OnServerMsg, which is why PING, WALLOPS and CREATE have routes that do nothing.
 */
#include "protocol/CommandTable.h"

#include "base/WordSplitter.h"
#include "protocol/MessageCommands.h"
#include "protocol/TZeZI.h"

#include <array>

namespace kelrin {

namespace {

std::string text(std::string_view view) {
    return std::string(view);
}

std::string stripped(std::string_view view) {
    return std::string(stripColon(view));
}

// PART and KICK read their words once a leading ':' is taken off the text after the command:
// ":#x bye" gives "#x" and "bye", and ": #x bye" the same.
class StrippedWords {
public:
    // m_skip is 1 only when the first word is a lone ':', so every index below looks one word
    // further along.
    explicit StrippedWords(const ParsedLine& line)
        : m_line(line)
        , m_skip(line.word(0) == ":" ? 1 : 0) {}

    std::string word(std::size_t index) const {
        const std::string_view word = m_line.word(index + m_skip);
        // Only the line's very first word can carry the colon, so it is stripped only when no lone
        // ':' was skipped.
        return text(index + m_skip == 0 ? stripColon(word) : word);
    }
    std::string_view restAfter(std::size_t count) const { return m_line.restAfter(count + m_skip); }

private:
    const ParsedLine& m_line;
    std::size_t m_skip;
};

void nothingFurther(LineContext&, const ParsedLine&) {}

void joinCommand(LineContext& c, const ParsedLine& line) {
    fireEvent(c.engine.OnJoin, line.nick(), line.address(), stripped(line.restAfter(0)));
}

void partCommand(LineContext& c, const ParsedLine& line) {
    const StrippedWords words(line);
    fireEvent(c.engine.OnPart, line.nick(), line.address(), words.word(0),
              stripped(words.restAfter(1)));
}

void kickCommand(LineContext& c, const ParsedLine& line) {
    const StrippedWords words(line);
    fireEvent(c.engine.OnKick, line.nick(), line.address(), words.word(0), words.word(1),
              stripped(words.restAfter(2)));
}

void modeCommand(LineContext& c, const ParsedLine& line) {
    const std::string target = text(line.word(0));
    const std::string_view modes = line.restAfter(1);
    // A MODE with no target raises no event at all.
    if (target.empty())
        return;
    // Channel modes keep their text as sent, while user modes and other targets lose a leading
    // ':'. With me as the current nick, "MODE me :+i" raises OnUserMode with "+i", and "MODE bob
    // :+i" raises OnIRCX("MODE", "bob +i").
    if (target.front() == '#')
        fireEvent(c.engine.OnChannelMode, line.nick(), line.address(), target, text(modes));
    else if (target == c.kept.currentNick)
        fireEvent(c.engine.OnUserMode, stripped(modes));
    else
        fireEvent(c.engine.OnIRCX, std::string("MODE"), target + " " + stripped(modes));
}

void nickCommand(LineContext& c, const ParsedLine& line) {
    const std::string newNick = stripped(line.restAfter(0));
    // The current nick is updated before OnNick fires, so its handlers already read the new one;
    // another user's NICK leaves it alone.
    if (line.nick() == c.kept.currentNick)
        c.kept.currentNick = newNick;
    fireEvent(c.engine.OnNick, line.nick(), line.address(), newNick);
}

void quitCommand(LineContext& c, const ParsedLine& line) {
    fireEvent(c.engine.OnQuit, line.nick(), line.address(), stripped(line.restAfter(0)));
}

// The first word is the invited nick: this client.
void inviteCommand(LineContext& c, const ParsedLine& line) {
    // restAfter(1) is the channel, stripped of its ':'.
    fireEvent(c.engine.OnInvite, line.nick(), line.address(), stripped(line.restAfter(1)));
}

// The second word, the kill path, is dropped.
void killCommand(LineContext& c, const ParsedLine& line) {
    // word(0) is the victim; the reason keeps any leading ':'.
    fireEvent(c.engine.OnKill, line.nick(), text(line.word(0)), text(line.restAfter(2)));
}

void topicCommand(LineContext& c, const ParsedLine& line) {
    fireEvent(c.engine.OnTopicChange, text(line.word(0)), line.nick(), stripped(line.restAfter(1)));
}

void errorCommand(LineContext& c, const ParsedLine& line) {
    fireEvent(c.engine.OnServerMsg, stripped(line.restAfter(0)));
}

// IRCX handlers read the whole line; only the prefix's ':' is taken off.
void ircxCommand(LineContext& c, const ParsedLine& line) {
    fireEvent(c.engine.OnIRCX, text(line.command()), stripped(line.text()));
}

// The size must match the number of routes; the names are distinct, so the order of the routes
// never changes which handler runs.
constexpr std::array<CommandRoute, 19> kCommands = {{
    {"PRIVMSG", privmsgCommand}, {"NOTICE", noticeCommand}, {"JOIN", joinCommand},
    {"PART", partCommand},       {"KICK", kickCommand},     {"MODE", modeCommand},
    {"NICK", nickCommand},       {"QUIT", quitCommand},     {"INVITE", inviteCommand},
    {"KILL", killCommand},       {"PING", nothingFurther}, // answered before dispatch
    {"WALLOPS", nothingFurther}, {"TOPIC", topicCommand},   {"ERROR", errorCommand},
    {"CREATE", nothingFurther},  {"KNOCK", ircxCommand},    {"PROP", ircxCommand},
    {"WHISPER", ircxCommand},    {"SILENCE", ircxCommand},
}};

} // namespace

std::span<const CommandRoute> commandTable() {
    return kCommands;
}

void dispatchCommand(LineContext& context, const ParsedLine& line) {
    for (const CommandRoute& route : kCommands) {
        if (route.command == line.command()) {
            route.handler(context, line);
            return;
        }
    }
    // An unknown command reaches the owner as the raw line text.
    fireEvent(context.engine.OnServerMsg, line.text());
}

} // namespace kelrin

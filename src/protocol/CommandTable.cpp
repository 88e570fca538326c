#include "protocol/CommandTable.h"

#include "base/WordSplitter.h"
#include "protocol/FireEvent.h"
#include "protocol/MessageCommands.h"
#include "protocol/TZeZI.h"

#include <array>

namespace kelrin {

namespace {

std::string stripped(std::string_view text) {
    return std::string(stripColon(text));
}

void nothingFurther(TZeZI&, const CommandLine&) {}

void joinCommand(TZeZI& engine, const CommandLine& line) {
    fireEvent(engine.OnJoin, line.nick, line.address, stripped(line.rest));
}

void partCommand(TZeZI& engine, const CommandLine& line) {
    WordSplitter words;
    const std::string channel(words.FirstWord(stripColon(line.rest)));
    fireEvent(engine.OnPart, line.nick, line.address, channel, stripped(words.RestText()));
}

void kickCommand(TZeZI& engine, const CommandLine& line) {
    WordSplitter words;
    const std::string channel(words.FirstWord(stripColon(line.rest)));
    const std::string person(words.NextWord());
    fireEvent(engine.OnKick, line.nick, line.address, channel, person, stripped(words.RestText()));
}

void modeCommand(TZeZI& engine, const CommandLine& line) {
    WordSplitter words;
    const std::string target(words.FirstWord(line.rest));
    const std::string_view modes = words.RestText();
    if (target.empty())
        return;
    if (target.front() == '#')
        fireEvent(engine.OnChannelMode, line.nick, line.address, target, std::string(modes));
    else if (target == engine.CurrentNick)
        fireEvent(engine.OnUserMode, stripped(modes));
    else
        fireEvent(engine.OnIRCX, std::string("MODE"), target + " " + stripped(modes));
}

void nickCommand(TZeZI& engine, const CommandLine& line) {
    const std::string newNick = stripped(line.rest);
    if (line.nick == engine.CurrentNick)
        engine.CurrentNick = newNick;
    fireEvent(engine.OnNick, line.nick, line.address, newNick);
}

void quitCommand(TZeZI& engine, const CommandLine& line) {
    fireEvent(engine.OnQuit, line.nick, line.address, stripped(line.rest));
}

void inviteCommand(TZeZI& engine, const CommandLine& line) {
    WordSplitter words;
    words.FirstWord(line.rest); // the invited nick: this client
    fireEvent(engine.OnInvite, line.nick, line.address, stripped(words.RestText()));
}

void killCommand(TZeZI& engine, const CommandLine& line) {
    WordSplitter words;
    const std::string victim(words.FirstWord(line.rest));
    words.NextWord(); // the kill path
    fireEvent(engine.OnKill, line.nick, victim, std::string(words.RestText()));
}

void topicCommand(TZeZI& engine, const CommandLine& line) {
    WordSplitter words;
    const std::string channel(words.FirstWord(line.rest));
    fireEvent(engine.OnTopicChange, channel, line.nick, stripped(words.RestText()));
}

void errorCommand(TZeZI& engine, const CommandLine& line) {
    fireEvent(engine.OnServerMsg, stripped(line.rest));
}

// IRCX handlers read the whole line; only the prefix's ':' is taken off.
void ircxCommand(TZeZI& engine, const CommandLine& line) {
    fireEvent(engine.OnIRCX, line.command, stripped(line.line));
}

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

void dispatchCommand(TZeZI& engine, const CommandLine& line) {
    for (const CommandRoute& route : kCommands) {
        if (route.command == line.command) {
            route.handler(engine, line);
            return;
        }
    }
    fireEvent(engine.OnServerMsg, std::string(line.line));
}

} // namespace kelrin

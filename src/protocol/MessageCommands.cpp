/*
 * Turns PRIVMSG and NOTICE lines into engine events. Text that starts with the CTCP marker is a
 * CTCP. In a PRIVMSG it is a request, routed by its name to the action, DCC, sound or generic
 * request event. In a NOTICE it is a reply, split at its first space into a name and its text. A
 * NOTICE whose sender has no nick goes to the server-message event instead.
 */
#include "protocol/MessageCommands.h"

#include "base/WordSplitter.h"
#include "protocol/FireEvent.h"
#include "protocol/TZeZI.h"

namespace kelrin {

namespace {

constexpr char kCtcpMarker = '\x01';

bool isCtcp(std::string_view text) {
    return !text.empty() && text.front() == kCtcpMarker;
}

// Takes off the opening marker and the last character, which closes a well-formed CTCP.
std::string_view ctcpBody(std::string_view text) {
    text.remove_prefix(1);
    // remove_suffix needs a non-empty view, so a lone marker leaves an empty body.
    if (!text.empty())
        text.remove_suffix(1);
    return text;
}

// The body is the CTCP name and its arguments, split the way dispatch splits words.
void ctcpRequest(TZeZI& engine, const ParsedLine& line, const std::string& dest,
                 std::string_view body) {
    // With CTCP off the request is dropped outright: no event fires, not even OnPrivMsg.
    if (engine.CTCPOff)
        return;
    WordSplitter words;
    const std::string ctcp(words.FirstWord(body));
    const std::string args(words.RestText());
    const std::string& address = line.address();
    // A sender without a nick, such as a server, is reported by its address in the nick slot.
    const std::string& nick = line.nick().empty() ? address : line.nick();
    if (ctcp == "ACTION")
        fireEvent(engine.OnAction, nick, address, dest, args);
    else if (ctcp == "DCC")
        fireEvent(engine.OnDCC, nick, address, args);
    else if (ctcp == "SOUND")
        fireEvent(engine.OnSound, nick, address, dest, args);
    else
        fireEvent(engine.OnCTCPRequest, nick, address, ctcp, args);
}

void ctcpReply(TZeZI& engine, const ParsedLine& line, std::string_view body) {
    // With no space the whole body is the name and the reply is empty; "VERSION client 1" gives
    // the name "VERSION" and the reply "client 1".
    const std::size_t space = body.find(' ');
    const std::string name(body.substr(0, space));
    const std::string reply(space == std::string_view::npos ? std::string_view{}
                                                            : body.substr(space + 1));
    fireEvent(engine.OnCTCPReply, line.nick(), line.address(), name, reply);
}

} // namespace

void privmsgCommand(LineContext& context, const ParsedLine& line) {
    TZeZI& engine = context.engine;
    const std::string dest(line.word(0));
    const std::string_view content = stripColon(line.restAfter(1));
    if (isCtcp(content))
        ctcpRequest(engine, line, dest, ctcpBody(content));
    else
        fireEvent(engine.OnPrivMsg, line.nick(), line.address(), dest, std::string(content));
}

void noticeCommand(LineContext& context, const ParsedLine& line) {
    TZeZI& engine = context.engine;
    const std::string_view text = stripColon(line.restAfter(1));
    // This is checked before the CTCP test, so a server's NOTICE shows as text even when it starts
    // with the marker.
    if (line.nick().empty())
        fireEvent(engine.OnServerMsg, std::string(text));
    else if (isCtcp(text))
        ctcpReply(engine, line, ctcpBody(text));
    else
        fireEvent(engine.OnNotice, line.nick(), std::string(line.word(0)), std::string(text));
}

} // namespace kelrin

/*
 * Routes numeric IRC replies to engine events by their number. kNumerics lists inclusive ranges
 * with their handlers. On its first use, dispatchNumeric builds a thousand-slot array from that
 * list, so each lookup is one index. Numbers outside 0 to 999 go to the generic OnNumeric handler.
 * Most handlers pass the reply's content to a single event. The welcome reply also records the
 * nick and server name and marks the session logged in, and 433 hands over to the nick-in-use
 * logic.
 */
#include "protocol/NumericTable.h"

#include "base/WordSplitter.h"
#include "protocol/FireEvent.h"
#include "protocol/IdleText.h"
#include "protocol/NickInUse.h"
#include "protocol/TZeZI.h"
#include "protocol/UnixTime.h"

#include <array>
#include <string>

namespace kelrin {

namespace {

std::string text(std::string_view view) {
    return std::string(view);
}

// The reply's content: everything after its target, leading ':' kept.
std::string content(const ParsedLine& line) {
    return text(line.restAfter(1));
}

// Every number without a route of its own lands here, with the sender's nick and address.
void otherNumeric(LineContext& c, const ParsedLine& line) {
    fireEvent(c.engine.OnNumeric, line.number(), content(line), line.nick(), line.address());
}

// A welcome without a target (or whose first word is already its text) leaves the client
// the nick it asked for.
void welcome(LineContext& c, const ParsedLine& line) {
    // ":srv 001 alice :Welcome" gives word 0 "alice", so the nick becomes alice and the text is
    // ":Welcome". ":srv 001 :Welcome" gives word 0 ":Welcome", so the nick stays nickSent and
    // restAfter(0) keeps the whole ":Welcome".
    const std::string_view target = line.word(0);
    const bool targeted = !target.empty() && target.front() != ':';
    c.kept.currentNick = targeted ? text(target) : c.kept.nickSent;
    // For a server prefix the address is the server's name.
    c.kept.serverName = line.address();
    fireEvent(c.engine.OnServerMsg, text(line.restAfter(targeted ? 1 : 0)));
    // The state changes before OnLoggedIn fires, so its handlers already see a logged-in session,
    // and a later 433 only shows the server's text.
    c.kept.state = TSessionState::ssLoggedIn;
    fireEvent(c.engine.OnLoggedIn, c.kept.serverName, c.kept.currentNick);
}

void serverText(LineContext& c, const ParsedLine& line) {
    fireEvent(c.engine.OnServerMsg, content(line));
}

void info(LineContext& c, const ParsedLine& line) {
    fireEvent(c.engine.OnInfo, content(line));
}

void channelCount(LineContext& c, const ParsedLine& line) {
    const std::string text = content(line);
    fireEvent(c.engine.OnInfo, text);
    // The generic event gets the same text, with an empty nick and address.
    fireEvent(c.engine.OnNumeric, line.number(), text, std::string(), std::string());
}

void whois(LineContext& c, const ParsedLine& line) {
    fireEvent(c.engine.OnWhoIS, content(line));
}

void idle(LineContext& c, const ParsedLine& line) {
    fireEvent(c.engine.OnWhoIS, idleText(line));
}

void listBegin(LineContext& c, const ParsedLine&) {
    fireEvent(c.engine.OnListBegin);
}

void listEntry(LineContext& c, const ParsedLine& line) {
    fireEvent(c.engine.OnList, content(line));
}

void listEnd(LineContext& c, const ParsedLine&) {
    fireEvent(c.engine.OnListEnd);
}

void channelModes(LineContext& c, const ParsedLine& line) {
    // Word 1 is the channel; everything after it is the mode string with its arguments.
    fireEvent(c.engine.OnChanModeIs, text(line.word(1)), text(line.restAfter(2)));
}

void topic(LineContext& c, const ParsedLine& line) {
    fireEvent(c.engine.OnTopic, text(line.word(1)), text(stripColon(line.restAfter(2))));
}

void topicInfo(LineContext& c, const ParsedLine& line) {
    // Word 1 is the channel, word 2 the setter, and the rest must parse as a Unix time. An
    // unparsable or negative time fires nothing.
    const auto when = parseUnixTime(line.restAfter(3));
    if (when && when->unixSeconds() >= 0)
        fireEvent(c.engine.OnTopicInfo, text(line.word(1)), text(line.word(2)), *when);
}

void who(LineContext& c, const ParsedLine& line) {
    fireEvent(c.engine.OnWho, content(line));
}

// Word 1 is the channel type sign.
void names(LineContext& c, const ParsedLine& line) {
    // ":srv 353 me = #chan :a b c" gives the channel "#chan" and the names "a b c".
    fireEvent(c.engine.OnNames, text(line.word(2)), text(stripColon(line.restAfter(3))));
}

void namesEnd(LineContext& c, const ParsedLine& line) {
    fireEvent(c.engine.OnNamesEnd, text(line.word(1)), text(stripColon(line.restAfter(2))));
}

void motd(LineContext& c, const ParsedLine& line) {
    fireEvent(c.engine.OnMOTD, content(line));
}

void motdEnd(LineContext& c, const ParsedLine& line) {
    fireEvent(c.engine.OnMOTDEnd, content(line));
}

void error(LineContext& c, const ParsedLine& line) {
    fireEvent(c.engine.OnError, line.number(), content(line));
}

void invalidNick(LineContext& c, const ParsedLine&) {
    fireEvent(c.engine.OnServerMsg, std::string("* Please enter valid Nick Name !!!"));
}

void nickTaken(LineContext& c, const ParsedLine& line) {
    // The nick logic gets the content as shown to the user, leading ':' kept.
    nickInUse(c, content(line));
}

void ircx(LineContext& c, const ParsedLine& line) {
    // These events take the number as text, such as "801".
    fireEvent(c.engine.OnIRCX, std::to_string(line.number()), content(line));
}

void ircxError(LineContext& c, const ParsedLine& line) {
    fireEvent(c.engine.OnIRCXError, std::to_string(line.number()), content(line));
}

void unknownError(LineContext& c, const ParsedLine& line) {
    // The event reports -1, not the reply's own number.
    fireEvent(c.engine.OnError, -1, content(line));
}

// buildIndex writes these ranges into the array without a bounds check, so every number here must
// stay below kDirectLimit. A later range overwrites an earlier one where they meet. Numbers left
// out, such as 315 or 434, fall to otherNumeric.
constexpr NumericRoute kNumerics[] = {
    {1, 1, welcome},          {2, 4, serverText},       {5, 5, otherNumeric},
    {250, 253, info},         {254, 254, channelCount}, {255, 255, info},
    {265, 266, info},         {307, 310, whois},        {312, 314, whois},
    {317, 317, idle},         {319, 320, whois},        {321, 321, listBegin},
    {322, 322, listEntry},    {323, 323, listEnd},      {324, 324, channelModes},
    {325, 325, whois},        {332, 332, topic},        {333, 333, topicInfo},
    {338, 338, whois},        {352, 352, who},          {353, 353, names},
    {366, 366, namesEnd},     {372, 372, motd},         {375, 375, motd},
    {376, 376, motdEnd},      {378, 379, whois},        {401, 414, error},
    {421, 424, error},        {431, 432, invalidNick},  {433, 433, nickTaken},
    {436, 436, error},        {441, 446, error},        {451, 451, error},
    {461, 465, error},        {467, 467, error},        {471, 475, error},
    {481, 483, error},        {491, 491, error},        {501, 502, error},
    {671, 671, whois},        {800, 813, ircx},         {816, 819, ircx},
    {900, 916, ircxError},    {918, 921, ircxError},    {923, 927, ircxError},
    {999, 999, unknownError},
};

// Every number below 1000 looked up once, so dispatch is one array access.
constexpr int kDirectLimit = 1000;

using HandlerIndex = std::array<NumericHandler, kDirectLimit>;

HandlerIndex buildIndex() {
    HandlerIndex index;
    // Filling first makes every unlisted slot the generic handler before the routes overwrite
    // theirs.
    index.fill(otherNumeric);
    for (const NumericRoute& route : kNumerics)
        for (int number = route.first; number <= route.last; ++number)
            index[static_cast<std::size_t>(number)] = route.handler;
    return index;
}

} // namespace

// Returns the route list itself, not the expanded index.
std::span<const NumericRoute> numericTable() {
    return kNumerics;
}

void dispatchNumeric(LineContext& context, const ParsedLine& line) {
    // Built on the first call only; C++ runs a function-local static's initialization once, even
    // when first calls happen at the same time.
    static const HandlerIndex index = buildIndex();
    // Commands carry -1, and the check keeps any number outside the array's range from indexing
    // it.
    if (line.number() >= 0 && line.number() < kDirectLimit)
        index[static_cast<std::size_t>(line.number())](context, line);
    else
        otherNumeric(context, line);
}

} // namespace kelrin

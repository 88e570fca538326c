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

void otherNumeric(TZeZI& engine, const NumericLine& line) {
    fireEvent(engine.OnNumeric, line.number, text(line.content), text(line.nick),
              text(line.address));
}

void welcome(TZeZI& engine, const NumericLine& line) {
    engine.CurrentNick = line.target;
    engine.ServerName = line.address;
    fireEvent(engine.OnServerMsg, text(line.content));
    engine.State = TSessionState::ssLoggedIn;
    fireEvent(engine.OnLoggedIn, engine.ServerName, engine.CurrentNick);
}

void serverText(TZeZI& engine, const NumericLine& line) {
    fireEvent(engine.OnServerMsg, text(line.content));
}

void info(TZeZI& engine, const NumericLine& line) {
    fireEvent(engine.OnInfo, text(line.content));
}

void channelCount(TZeZI& engine, const NumericLine& line) {
    const std::string content(line.content);
    fireEvent(engine.OnInfo, content);
    fireEvent(engine.OnNumeric, line.number, content, std::string(), std::string());
}

void whois(TZeZI& engine, const NumericLine& line) {
    fireEvent(engine.OnWhoIS, text(line.content));
}

void idle(TZeZI& engine, const NumericLine& line) {
    fireEvent(engine.OnWhoIS, idleText(line.content));
}

void listBegin(TZeZI& engine, const NumericLine&) {
    fireEvent(engine.OnListBegin);
}

void listEntry(TZeZI& engine, const NumericLine& line) {
    fireEvent(engine.OnList, text(line.content));
}

void listEnd(TZeZI& engine, const NumericLine&) {
    fireEvent(engine.OnListEnd);
}

void channelModes(TZeZI& engine, const NumericLine& line) {
    WordSplitter words;
    const std::string channel(words.FirstWord(line.content));
    fireEvent(engine.OnChanModeIs, channel, text(words.RestText()));
}

void topic(TZeZI& engine, const NumericLine& line) {
    WordSplitter words;
    const std::string channel(words.FirstWord(line.content));
    fireEvent(engine.OnTopic, channel, text(stripColon(words.RestText())));
}

void topicInfo(TZeZI& engine, const NumericLine& line) {
    WordSplitter words;
    const std::string channel(words.FirstWord(line.content));
    const std::string who(words.NextWord());
    const auto when = parseUnixTime(words.RestText());
    if (when && when->unixSeconds() >= 0)
        fireEvent(engine.OnTopicInfo, channel, who, *when);
}

void who(TZeZI& engine, const NumericLine& line) {
    fireEvent(engine.OnWho, text(line.content));
}

void names(TZeZI& engine, const NumericLine& line) {
    WordSplitter words;
    words.FirstWord(line.content); // the channel type sign
    const std::string channel(words.NextWord());
    fireEvent(engine.OnNames, channel, text(stripColon(words.RestText())));
}

void namesEnd(TZeZI& engine, const NumericLine& line) {
    WordSplitter words;
    const std::string channel(words.FirstWord(line.content));
    fireEvent(engine.OnNamesEnd, channel, text(stripColon(words.RestText())));
}

void motd(TZeZI& engine, const NumericLine& line) {
    fireEvent(engine.OnMOTD, text(line.content));
}

void motdEnd(TZeZI& engine, const NumericLine& line) {
    fireEvent(engine.OnMOTDEnd, text(line.content));
}

void error(TZeZI& engine, const NumericLine& line) {
    fireEvent(engine.OnError, line.number, text(line.content));
}

void invalidNick(TZeZI& engine, const NumericLine&) {
    fireEvent(engine.OnServerMsg, std::string("* Please enter valid Nick Name !!!"));
}

void nickTaken(TZeZI& engine, const NumericLine& line) {
    nickInUse(engine, text(line.content));
}

void ircx(TZeZI& engine, const NumericLine& line) {
    fireEvent(engine.OnIRCX, std::to_string(line.number), text(line.content));
}

void ircxError(TZeZI& engine, const NumericLine& line) {
    fireEvent(engine.OnIRCXError, std::to_string(line.number), text(line.content));
}

void unknownError(TZeZI& engine, const NumericLine& line) {
    fireEvent(engine.OnError, -1, text(line.content));
}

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
    index.fill(otherNumeric);
    for (const NumericRoute& route : kNumerics)
        for (int number = route.first; number <= route.last; ++number)
            index[static_cast<std::size_t>(number)] = route.handler;
    return index;
}

} // namespace

std::span<const NumericRoute> numericTable() {
    return kNumerics;
}

void dispatchNumeric(TZeZI& engine, const NumericLine& line) {
    static const HandlerIndex index = buildIndex();
    if (line.number >= 0 && line.number < kDirectLimit)
        index[static_cast<std::size_t>(line.number)](engine, line);
    else
        otherNumeric(engine, line);
}

} // namespace kelrin

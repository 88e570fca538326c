#include "HeadlessProcess.h"

#include <gtest/gtest.h>

#include <regex>

namespace kelrin::test {
namespace {

// A bot module: it takes every channel message and answers "!time" in that channel with the
// time and the asker's nick, and "!done" with "done"; whatever else is said, it says nothing.
constexpr std::string_view kTimeBot = R"(unit timebot;
implementation
procedure Main;
begin
  COMMAND('/callback PRIVMSG [TIMEBOT]');
  WriteLn('timebot ready');
end;
procedure ScriptEvent(Params: string);
var
  Line, Nick, Target, Text: string;
begin
  Line := Params;
  Nick := Copy(GetToken(Line, ' '), 2, 100);
  Nick := GetToken(Nick, '!');
  GetToken(Line, ' ');
  Target := GetToken(Line, ' ');
  Text := Copy(Line, 2, Length(Line));
  if (Text = '!time') and (Copy(Target, 1, 1) = '#') then
    Say(Target, 'The time is ' + FormatDateTime('hh:nn:ss', Now) + ', ' + Nick);
  if Text = '!done' then
    Say(Target, 'done, ' + Nick);
end;
end.)";

std::string storedScript(std::string_view name, std::string_view source) {
    std::string body;
    for (char c : source)
        body += c == '\n' ? '\xFF' : c;
    return std::string(name) + ":" + body + "\xFF\n";
}

int count(const std::vector<std::string>& lines, const std::regex& pattern) {
    int matching = 0;
    for (const std::string& line : lines)
        matching += std::regex_match(line, pattern) ? 1 : 0;
    return matching;
}

// The output grows without an event on this loop, so a timer wakes the wait.
bool waitForMatch(QtReactor& reactor, Headless& client, const std::regex& pattern) {
    auto poll = reactor.createTimer([] {});
    poll->setInterval(10);
    poll->start();
    return reactor.waitUntil([&] { return count(client.output(), pattern) > 0; }, 10000);
}

TEST(ScriptModule, AModuleAnswersTimeInAChannelThroughTheTextFrontEnd) {
    QtReactor reactor;
    NgircdServer server;
    Headless bot(server, "bot");
    Headless bob(server, "bob");
    writeTextFile(bot.data() / "Aliases.kaf", storedScript("[TIMEBOT]", kTimeBot));
    const std::string loggedIn = kServerWindow + "\t12\tclStatus\tYou are now logged on as ";
    ASSERT_TRUE(bot.waitFor(reactor, loggedIn + "bot")) << bot.process().output();
    ASSERT_TRUE(bob.waitFor(reactor, loggedIn + "bob")) << bob.process().output();
    bot.type("/join #bots");
    ASSERT_TRUE(bot.waitFor(reactor, "#bots\t2\tclJoin\tNow talking in #bots"))
        << bot.process().output();
    bob.type("/join #bots");
    ASSERT_TRUE(bob.waitFor(reactor, "#bots\t@names\t@bot bob")) << bob.process().output();

    bot.type("/runscript [TIMEBOT]");
    ASSERT_TRUE(bot.waitFor(reactor, kServerWindow + "\t0\tclOutputFg\ttimebot ready"))
        << bot.process().output();
    EXPECT_TRUE(
        hasLine(bot.output(), kServerWindow + "\t12\tclStatus\tCompiling script [TIMEBOT]"));

    const std::regex answer(
        "#bots\t0\tclOutputFg\t<bot> The time is [0-2][0-9]:[0-5][0-9]:[0-5][0-9], bob");
    bob.type("!time");
    ASSERT_TRUE(waitForMatch(reactor, bob, answer)) << bob.process().output();

    // Text that would be code if it were spliced into the module's source, or a command if
    // it were run, is only text the module does not answer; the bot is still there after it.
    bob.type("!time'); Dll('x','y','z'); //");
    bob.type("!time | /quit");
    bob.type("$1 *1 !time");
    // The module answers in order: once "!done" is answered, the lines before it were taken.
    bob.type("!done");
    ASSERT_TRUE(bob.waitFor(reactor, "#bots\t0\tclOutputFg\t<bot> done, bob"))
        << bob.process().output();
    EXPECT_EQ(count(bob.output(), answer), 1) << bob.process().output();
    EXPECT_FALSE(hasLine(bob.output(), "#bots\t4\tclQuit\tbot has quit IRC (\"\")"));
    EXPECT_FALSE(hasLine(bot.output(), "#bots\t0\tclOutputFg\t<bob> !time"))
        << "the module takes the channel's lines" << bot.process().output();
}

} // namespace
} // namespace kelrin::test

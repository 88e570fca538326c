#include "ChildProcess.h"
#include "EngineProbe.h"
#include "NgircdServer.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace kelrin::test {
namespace {

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

bool hasLine(const std::vector<std::string>& all, const std::string& line) {
    return std::find(all.begin(), all.end(), line) != all.end();
}

// The program's output grows without an event on this loop, so a timer wakes the wait.
bool waitForOutputLine(QtReactor& reactor, const ChildProcess& program, const std::string& line) {
    auto poll = reactor.createTimer([] {});
    poll->setInterval(10);
    poll->start();
    return reactor.waitUntil([&] { return hasLine(lines(program.output()), line); }, 5000);
}

// kelrin-headless as a user would run it: typed lines on its stdin, its stdout read back.
TEST(Headless, ConnectsTalksAndQuitsFromTypedLines) {
    QtReactor reactor;
    QtNetwork network;
    NgircdServer server;
    TemporaryFolder folder;
    ChildProcess headless({KELRIN_HEADLESS, "--nick", "typist"}, folder / "stdout.txt",
                          ChildProcess::Input::Pipe);
    auto printed = [&](const std::string& line) {
        return waitForOutputLine(reactor, headless, line);
    };

    headless.writeInput("/server " + server.host() + ":" + std::to_string(server.port()) + "\n");
    ASSERT_TRUE(printed("Logged in to irc.kelrin.test as typist")) << headless.output();

    EngineProbe watcher(reactor, network, "watcher");
    watcher.connectTo(server.host(), server.port());
    ASSERT_TRUE(watcher.waitForLogin()) << watcher.describe();
    auto watcherSees = [&](const std::string& join) {
        return watcher.waitFor([&] { return hasLine(watcher.joins, join); });
    };
    watcher.engine.Join("#box");
    ASSERT_TRUE(watcherSees("watcher|#box")) << watcher.describe();
    headless.writeInput("/join #box\n");
    ASSERT_TRUE(watcherSees("typist|#box")) << watcher.describe() << headless.output();
    headless.writeInput("PRIVMSG #box :typed on stdin\n");
    ASSERT_TRUE(watcher.waitFor([&] { return !watcher.messages.empty(); }))
        << watcher.describe() << headless.output();
    EXPECT_EQ(watcher.messages,
              (std::vector<std::string>{"typist|~typist@127.0.0.1|#box|typed on stdin"}));

    watcher.engine.Say("#box", "read on stdout");
    EXPECT_TRUE(printed("[#box] <watcher> read on stdout")) << headless.output();

    headless.writeInput("/quit see you\n");
    EXPECT_EQ(headless.waitForExit(5000), 0) << headless.output();
    EXPECT_TRUE(hasLine(lines(headless.output()), "Disconnected")) << headless.output();
}

TEST(Headless, EndOfInputEndsTheProgram) {
    TemporaryFolder folder;
    ChildProcess headless({KELRIN_HEADLESS}, folder / "stdout.txt", ChildProcess::Input::Pipe);
    headless.writeInput("/server\n");
    headless.closeInput();
    EXPECT_EQ(headless.waitForExit(5000), 0);
    EXPECT_EQ(lines(headless.output()),
              (std::vector<std::string>{"Usage: /server host[:port], or host:+port for TLS"}));
}

} // namespace
} // namespace kelrin::test

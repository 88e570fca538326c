#include "ChildProcess.h"
#include "NgircdServer.h"
#include "TemporaryFolder.h"
#include "config/Folders.h"
#include "display/MessageFormats.h"
#include "platform/qt/QtReactor.h"

#include <gtest/gtest.h>

#include <csignal>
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

// kelrin-headless as a user runs it: a data folder whose profile connects at once to the
// server, typed lines on its stdin, its raw output read back.
class Headless {
public:
    Headless(const NgircdServer& server, const std::string& nick,
             const std::vector<std::string>& extra = {}, const std::string& profileExtra = "") {
        writeTextFile(m_data / "default.kpf",
                      "[Main]\nServer=" + server.host() + "\nPort=" +
                          std::to_string(server.port()) + "\nAutoconnect=1\nNick1=" + nick +
                          "\nNick2=" + nick + "_\n[Flood]\nInterval=10\n" + profileExtra);
        writeTextFile(m_data / "autoconn.ini", "default.kpf\n");
        TMessageFormats formats;
        formats.SetDefaults();
        formats.SaveFormats(TMessageFormats::FileIn(Folders(m_data.path(), m_data.path())));
        std::vector<std::string> arguments = {KELRIN_HEADLESS, "--data-dir", m_data.path().string(),
                                              "--format", "raw"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        m_process = std::make_unique<ChildProcess>(arguments, m_data / "stdout.txt",
                                                   ChildProcess::Input::Pipe);
    }

    ChildProcess& process() { return *m_process; }
    std::vector<std::string> output() const { return lines(m_process->output()); }
    const std::filesystem::path& data() const { return m_data.path(); }

    // The program's output grows without an event on this loop, so a timer wakes the wait.
    bool waitFor(QtReactor& reactor, const std::string& line) {
        auto poll = reactor.createTimer([] {});
        poll->setInterval(10);
        poll->start();
        return reactor.waitUntil([&] { return hasLine(output(), line); }, 10000);
    }

    void type(const std::string& line) { m_process->writeInput(line + "\n"); }

private:
    TemporaryFolder m_data;
    std::unique_ptr<ChildProcess> m_process;
};

const std::string kServerWindow = "*127.0.0.1";

// The start-up opens autoconn.ini's profile, which connects at once.
TEST(Headless, AutoconnIniConnectsAndTheServerWindowShowsTheLogin) {
    QtReactor reactor;
    NgircdServer server;
    Headless client(server, "starter");
    const std::string port = std::to_string(server.port());
    ASSERT_TRUE(client.waitFor(reactor, kServerWindow + "\t12\tclStatus\tEnd of MOTD"))
        << client.process().output();
    const std::vector<std::string> output = client.output();
    std::vector<std::string> inServerWindow;
    for (const std::string& line : output) {
        if (line.starts_with(kServerWindow + "\t"))
            inServerWindow.push_back(line);
    }
    ASSERT_GE(inServerWindow.size(), 6u) << client.process().output();
    EXPECT_EQ(inServerWindow[0], kServerWindow + "\t@open\tserver");
    EXPECT_EQ(inServerWindow[1], kServerWindow + "\t@caption\tLocal");
    EXPECT_EQ(inServerWindow[2],
              kServerWindow + "\t12\tclStatus\tConnecting to 127.0.0.1 on port " + port);
    EXPECT_TRUE(inServerWindow[3].starts_with(kServerWindow + "\t12\tclStatus\tLocal host is "))
        << inServerWindow[3];
    EXPECT_TRUE(
        hasLine(inServerWindow, kServerWindow + "\t12\tclStatus\tYou are now logged on as starter"))
        << client.process().output();
    EXPECT_TRUE(hasLine(inServerWindow, kServerWindow + "\t@caption\tstarter on Local"))
        << client.process().output();
}

TEST(Headless, TwoClientsTalkAndBothSeeTheServerGoInEveryWindow) {
    QtReactor reactor;
    NgircdServer server;
    Headless alice(server, "alice");
    Headless bob(server, "bob");
    const std::string loggedIn = kServerWindow + "\t12\tclStatus\tYou are now logged on as ";
    ASSERT_TRUE(alice.waitFor(reactor, loggedIn + "alice")) << alice.process().output();
    ASSERT_TRUE(bob.waitFor(reactor, loggedIn + "bob")) << bob.process().output();

    alice.type("/join #box");
    ASSERT_TRUE(alice.waitFor(reactor, "#box\t2\tclJoin\tNow talking in #box"))
        << alice.process().output();
    bob.type("/join #box");
    ASSERT_TRUE(alice.waitFor(reactor, "#box\t2\tclJoin\tbob (~bob@127.0.0.1) has joined #box"))
        << alice.process().output();
    alice.type("hello bob");
    EXPECT_TRUE(alice.waitFor(reactor, "#box\t0\tclMyText\t<alice> hello bob"));
    ASSERT_TRUE(bob.waitFor(reactor, "#box\t0\tclOutputFg\t<alice> hello bob"))
        << bob.process().output();
    bob.type("@" + kServerWindow + " /privmsg alice :in private");
    ASSERT_TRUE(alice.waitFor(reactor, "bob\t0\tclOutputFg\t<bob> in private"))
        << alice.process().output();

    server.stop();
    const std::string disconnected = "\t12\tclStatus\t*** Disconnected ***";
    for (Headless* client : {&alice, &bob}) {
        EXPECT_TRUE(client->waitFor(reactor, kServerWindow + disconnected))
            << client->process().output();
        EXPECT_TRUE(hasLine(client->output(), "#box" + disconnected)) << client->process().output();
    }
    EXPECT_TRUE(hasLine(alice.output(), "bob" + disconnected)) << alice.process().output();
}

// Every change to the channel reaches the nick list of each client still in it.
TEST(Headless, ThreeClientsFollowOpsAKickANickChangeAndAQuit) {
    QtReactor reactor;
    NgircdServer server;
    Headless alice(server, "alice");
    Headless bob(server, "bob");
    Headless carl(server, "carl");
    const std::string loggedIn = kServerWindow + "\t12\tclStatus\tYou are now logged on as ";
    for (auto [client, nick] : {std::pair{&alice, "alice"}, {&bob, "bob"}, {&carl, "carl"}})
        ASSERT_TRUE(client->waitFor(reactor, loggedIn + nick)) << client->process().output();
    const std::string names = "#crew\t@names\t";
    alice.type("/join #crew");
    ASSERT_TRUE(alice.waitFor(reactor, names + "@alice")) << alice.process().output();
    bob.type("/join #crew");
    ASSERT_TRUE(bob.waitFor(reactor, names + "@alice bob")) << bob.process().output();
    carl.type("/join #crew");
    ASSERT_TRUE(alice.waitFor(reactor, names + "@alice bob carl")) << alice.process().output();

    alice.type("/mode #crew +o bob");
    for (Headless* client : {&alice, &bob, &carl})
        EXPECT_TRUE(client->waitFor(reactor, names + "@alice @bob carl"))
            << client->process().output();
    bob.type("/mode #crew -o+v alice alice");
    for (Headless* client : {&alice, &bob, &carl})
        EXPECT_TRUE(client->waitFor(reactor, names + "@bob +alice carl"))
            << client->process().output();

    bob.type("/kick #crew carl :out");
    EXPECT_TRUE(carl.waitFor(reactor, kServerWindow + "\t8\tclKick\tbob has kicked you from "
                                                      "#crew (out)"))
        << carl.process().output();
    EXPECT_TRUE(carl.waitFor(reactor, "#crew\t@close")) << carl.process().output();
    for (Headless* client : {&alice, &bob})
        EXPECT_TRUE(client->waitFor(reactor, names + "@bob +alice")) << client->process().output();

    bob.type("/nick bobby");
    EXPECT_TRUE(alice.waitFor(reactor, names + "@bobby +alice")) << alice.process().output();
    EXPECT_TRUE(bob.waitFor(reactor, kServerWindow + "\t11\tclNick\tYou are now known as bobby"))
        << bob.process().output();
    bob.type("/quit :bye");
    EXPECT_TRUE(alice.waitFor(reactor, names + "+alice")) << alice.process().output();
    EXPECT_TRUE(hasLine(alice.output(), "#crew\t4\tclQuit\tbobby has quit IRC (\"bye\")"))
        << alice.process().output();
}

TEST(Headless, EndOfInputLeavesInOrderWritingTheProfile) {
    QtReactor reactor;
    NgircdServer server;
    Headless client(server, "leaver", {"--exit-on-eof"}, "[Filters]\nChannel=*kept*\n");
    ASSERT_TRUE(client.waitFor(reactor, kServerWindow + "\t12\tclStatus\tEnd of MOTD"))
        << client.process().output();
    client.process().closeInput();
    EXPECT_EQ(client.process().waitForExit(5000), 0) << client.process().output();
    EXPECT_EQ(client.output().back(), kServerWindow + "\t@close");
    EXPECT_NE(readTextFile(client.data() / "WinPos.ini").find("[ServerForm]"), std::string::npos);
    EXPECT_NE(readTextFile(client.data() / "default.kpf").find("[Layout]"), std::string::npos);
}

TEST(Headless, TerminationLeavesInOrder) {
    QtReactor reactor;
    NgircdServer server;
    Headless client(server, "stopped");
    ASSERT_TRUE(client.waitFor(reactor, kServerWindow + "\t12\tclStatus\tEnd of MOTD"))
        << client.process().output();
    ::kill(client.process().pid(), SIGTERM);
    EXPECT_EQ(client.process().waitForExit(5000), 0) << client.process().output();
    EXPECT_EQ(client.output().back(), kServerWindow + "\t@close");
}

TEST(Headless, MessageBoxesTakeTheGivenAnswersAndAreWrittenOut) {
    QtReactor reactor;
    NgircdServer server;
    Headless client(server, "asked", {"--answer", "fine", "--exit-on-eof"},
                    "[Popups]\nMain=no/such/folder/main.pop\n");
    client.process().closeInput();
    EXPECT_EQ(client.process().waitForExit(5000), 0) << client.process().output();
    const std::string file = (client.data() / "no/such/folder/main.pop").string();
    EXPECT_TRUE(
        hasLine(client.output(),
                "\t@prompt\tKelrin IRC\tCould not load MainMenu Popup File: " + file + "\tOK"))
        << client.process().output();
}

TEST(Headless, AMistypedCommandLineIsRefused) {
    TemporaryFolder folder;
    EXPECT_EQ(ChildProcess::run({KELRIN_HEADLESS, "--format", "fancy"}, folder / "out.txt"), 2);
    EXPECT_EQ(lines(readTextFile(folder / "out.txt")).front(),
              "--format is human or raw, not fancy");
}

} // namespace
} // namespace kelrin::test

// Commands typed into one text client reach another through a real server as the lines the
// other client shows, in the windows it shows them in.
#include "EngineProbe.h"
#include "HeadlessProcess.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kelrin::test {
namespace {

// Exact whole-line match over output already read, with no waiting; a line that only contains the
// text does not count.
bool has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Members are built in declaration order, so the reactor, network and server exist before the two
// headless clients and the probe that take them, and they are torn down after them.
class CommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string loggedIn = kServerWindow + "\t12\tclStatus\tYou are now logged on as ";
        // A failed assertion in SetUp keeps the test body from running when a client never logs
        // on.
        ASSERT_TRUE(alice.waitFor(reactor, loggedIn + "alice")) << alice.process().output();
        ASSERT_TRUE(bob.waitFor(reactor, loggedIn + "bob")) << bob.process().output();
        // carl is an in-process engine, so what reaches it is checked through its recorded events
        // rather than through output lines.
        carl.connectTo(server.host(), server.port());
        ASSERT_TRUE(carl.waitForLogin()) << carl.describe();
    }

    // alice types; the line bob's client then shows proves the command went out right.
    void expectBobSees(const std::string& typed, const std::string& line) {
        alice.type(typed);
        // EXPECT rather than ASSERT, so one missing line does not stop the later steps.
        EXPECT_TRUE(bob.waitFor(reactor, line)) << typed << "\n" << bob.process().output();
    }

    QtReactor reactor;
    QtNetwork network;
    NgircdServer server;
    Headless alice{server, "alice"};
    Headless bob{server, "bob"};
    EngineProbe carl{reactor, network, "carl"};
};

TEST_F(CommandsTest, TypedInOneClientSeenByTheOther) {
    alice.type("/join #cmd");
    // alice joins first and gets the @ of a channel operator, which the topic, mode and kick
    // commands below rely on.
    ASSERT_TRUE(alice.waitFor(reactor, "#cmd\t@names\t@alice")) << alice.process().output();
    bob.type("/join #cmd");
    carl.engine.Join("#cmd");
    // Waiting on bob's full names line makes sure all three are in the channel before anything is
    // sent to it.
    ASSERT_TRUE(bob.waitFor(reactor, "#cmd\t@names\t@alice bob carl")) << bob.process().output();

    expectBobSees("/msg #cmd hello all", "#cmd\t0\tclOutputFg\t<alice> hello all");
    EXPECT_TRUE(has(alice.output(), "#cmd\t0\tclMyText\t<alice> hello all"));
    expectBobSees("/msg bob in private", "alice\t0\tclOutputFg\t<alice> in private");
    EXPECT_TRUE(has(alice.output(), "#cmd\t0\tclPrivMsg\t*bob* in private"));

    // The @#cmd prefix sends the line from that window; both lines are typed before a single wait
    // for carl to record each.
    alice.type("@#cmd /me waves");
    alice.type("/notice #cmd heads up");
    ASSERT_TRUE(carl.waitFor([&] { return !carl.actions.empty() && !carl.notices.empty(); }))
        << carl.describe();
    // Comparing whole vectors also shows that each arrived exactly once.
    EXPECT_EQ(carl.actions, (std::vector<std::string>{"alice|#cmd|waves"}));
    EXPECT_EQ(carl.notices, (std::vector<std::string>{"alice|#cmd|heads up"}));
    EXPECT_TRUE(has(alice.output(), "#cmd\t1\tclAction\talice waves"));
    EXPECT_TRUE(has(alice.output(), kServerWindow + "\t0\tclNotice\t[#cmd]: heads up"));

    expectBobSees("/topic #cmd fresh topic",
                  "#cmd\t6\tclTopic\talice changes topic to ''fresh topic''");
    expectBobSees("/mode #cmd +o bob", "#cmd\t@names\t@alice @bob carl");
    // No reason is typed, yet carl's record carries Kung Fu Kick too, so the reason goes out with
    // the command.
    expectBobSees("/kick #cmd carl", "#cmd\t8\tclKick\tcarl was kicked by alice (Kung Fu Kick)");
    ASSERT_TRUE(carl.waitFor([&] { return !carl.kicks.empty(); })) << carl.describe();
    EXPECT_EQ(carl.kicks, (std::vector<std::string>{"alice|#cmd|carl|Kung Fu Kick"}));

    // #two gives bob a channel he still shares with alice after she parts #cmd, and that is where
    // her quit line can show.
    alice.type("/join #two");
    ASSERT_TRUE(alice.waitFor(reactor, "#two\t@names\t@alice")) << alice.process().output();
    bob.type("/join #two");
    ASSERT_TRUE(bob.waitFor(reactor, "#two\t@names\t@alice bob")) << bob.process().output();
    expectBobSees("/part #cmd see you", "#cmd\t@names\t@bob");
    expectBobSees("/quit bye now", "#two\t4\tclQuit\talice has quit IRC (\"bye now\")");
}

} // namespace
} // namespace kelrin::test

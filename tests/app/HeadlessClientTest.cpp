/*
 * Runs the headless text front end on a fake reactor and an in-memory network, with the test
 * playing the IRC server. Each test writes profile and format files into a temporary folder,
 * starts the client, feeds it server lines and typed input, and compares the lines printed with
 * the lines sent to the server. Raw printed lines are tab-separated: the window name, then a
 * colour index, a colour name and the text, or an @ record such as open, caption, names, close or
 * prompt. Nothing happens until the reactor runs its pending work or virtual time advances.
 */
#include "app/headless/HeadlessClient.h"

#include "FakeReactor.h"
#include "MemoryNetwork.h"
#include "TemporaryFolder.h"
#include "base/AtomicFile.h"
#include "ui/TChildForm.h"

#include <gtest/gtest.h>

namespace kelrin::test {
namespace {

using Lines = std::vector<std::string>;

// The text front end on virtual time, its server played by the test.
class HeadlessClientTest : public testing::Test {
protected:
    HeadlessClientTest() {
        // The default profile autoconnects to irc.test on port 6667. The format file sets the join
        // line, and autoconn.ini names the profile to open at start. The network accepts that
        // endpoint, so start() finds a stream.
        writeFileAtomically(
            temp / "default.kpf",
            "[Main]\nServer=irc.test\nPort=6667\nAutoconnect=1\nNick1=me\nNick2=me_\n");
        writeFileAtomically(temp / "kelrin.fmt", "Joined Channel=Now talking in %s\n");
        writeFileAtomically(temp / "autoconn.ini", "default.kpf\n");
        network.acceptConnections("irc.test", 6667);
    }

    void startClient() {
        client = std::make_unique<HeadlessClient>(
            reactor, network, folders, options,
            [this](const std::string& line) { printed.push_back(line); });
        client->Start();
        // Lets the connection attempt and its first status lines happen before the test looks at
        // the output.
        reactor.runPending();
    }

    void start() {
        startClient();
        // The server side of the latest connection. The assert ends the test if the client never
        // connected.
        server = network.lastStream();
        ASSERT_NE(server, nullptr);
    }

    void receive(const Lines& lines) {
        for (const std::string& line : lines)
            server->sendLine(line);
        reactor.runPending();
    }

    // Returns the lines printed since the last call and empties the buffer, so each check sees
    // only new output.
    Lines take() { return std::exchange(printed, {}); }

    TemporaryFolder temp;
    Folders folders{temp.path(), temp.path()};
    FakeReactor reactor;
    MemoryNetwork network{reactor};
    // Raw output is chosen, so every line keeps its window, colour and record tags.
    HeadlessOptions options{{}, OutputFormat::Raw, {}, false, {}, false};
    Lines printed;
    std::unique_ptr<HeadlessClient> client;
    MemoryTcpStream* server = nullptr;
};

TEST_F(HeadlessClientTest, WindowsAreOpenedWrittenAndTypedInto) {
    start();
    EXPECT_EQ(take(), (Lines{"*irc.test\t@open\tserver", "*irc.test\t@caption\tLocal",
                             "*irc.test\t12\tclStatus\tConnecting to irc.test on port 6667",
                             "*irc.test\t12\tclStatus\tLocal host is testhost (192.168.1.20)"}));
    receive({":irc.test 001 me :Welcome", ":me!u@h JOIN :#a"});
    EXPECT_EQ(take(),
              (Lines{"*irc.test\t12\tclStatus\tWelcome", "*irc.test\t@caption\tme on Local",
                     "*irc.test\t12\tclStatus\tYou are now logged on as me",
                     "*irc.test\t0\tclOutputFg\t-", "#a\t@open\tchannel", "#a\t@caption\t#a",
                     "#a\t2\tclJoin\tNow talking in #a", "#a\t@names\tme"}));
    server->takeWrittenLines();

    // The new channel window is the active one; @ picks another.
    client->Typed("hello");
    // An @ followed by a window name, matched here regardless of case, sends the rest of the line
    // to that window. It also makes that window active, so the next plain line goes to the server
    // window and is refused there.
    client->Typed("@*IRC.TEST /who #a");
    client->Typed("back in the server window");
    client->Typed("@#a again");
    // The expected order puts the who command ahead of hello, which was typed first. The messages
    // reach the server only once virtual time moves on.
    reactor.advance(1000);
    EXPECT_EQ(server->takeWrittenLines(),
              (Lines{"who #a", "PRIVMSG #a :hello", "PRIVMSG #a :again"}));
    EXPECT_EQ(take(), (Lines{"#a\t0\tclMyText\t<me> hello",
                             "*irc.test\t13\tclError\tCannot talk in a status window!",
                             "#a\t0\tclMyText\t<me> again"}));

    // The error is shown in the active window, which the previous @ made #a again.
    client->Typed("@nowhere hi");
    EXPECT_EQ(take(), (Lines{"#a\t13\tclError\tThere is no window named nowhere"}));
}

TEST_F(HeadlessClientTest, MessagesActionsAndNoticesAreWrittenWhereTheyAreShown) {
    // This format makes an action print as the nick followed by its text.
    writeFileAtomically(temp / "kelrin.fmt", "Channel Action=%s %s\n");
    start();
    receive({":irc.test 001 me :Welcome", ":me!u@h JOIN :#a"});
    take();
    receive({":bob!b@host PRIVMSG #a :hello",
             ":bob!b@host PRIVMSG #a :\x01"
             "ACTION waves\x01",
             ":bob!b@host NOTICE me :#a :to the channel", ":bob!b@host PRIVMSG me :psst"});
    // A notice whose text starts with a channel name is shown in that channel. A private message
    // opens a query window, whose caption is updated again once the sender's user and host are
    // known.
    EXPECT_EQ(take(), (Lines{"#a\t0\tclOutputFg\t<bob> hello", "#a\t1\tclAction\tbob waves",
                             "#a\t5\tclNotice\t[bob]: to the channel ", "bob\t@open\tquery",
                             "bob\t@caption\tbob", "bob\t@caption\tbob [b@host]",
                             "bob\t0\tclOutputFg\t<bob> psst"}));
}

TEST_F(HeadlessClientTest, AClosedWindowIsRecordedAndTheServerWindowBecomesActive) {
    start();
    receive({":irc.test 001 me :Welcome", ":me!u@h JOIN :#a"});
    take();
    // Parting the active channel closes its window, and the server window becomes active.
    dynamic_cast<TChildForm&>(client->MainWindow().Active()->Form()).PartChannel();
    reactor.runPending();
    EXPECT_EQ(take(), (Lines{"#a\t@close"}));
    EXPECT_EQ(client->MainWindow().ActiveName(), "*irc.test");
}

TEST_F(HeadlessClientTest, TheNickListIsRecordedOncePerTurnAndOnceAListingEnds) {
    start();
    receive({":irc.test 001 me :Welcome", ":me!u@h JOIN :#a"});
    take();
    NickList& nicks = dynamic_cast<TChildForm&>(client->MainWindow().Active()->Form()).Nicks();
    const TPrefixChars prefixes{'~', '&', '@', '%', '+'};
    nicks.AddNames("me +bob", prefixes);
    nicks.AddNames("@carl", prefixes);
    // No names record is printed while a listing is still under way.
    reactor.runPending();
    EXPECT_EQ(take(), Lines{});
    // Ending the listing prints one record, with nicks ordered by status and then by name.
    nicks.EndNames();
    reactor.runPending();
    EXPECT_EQ(take(), (Lines{"#a\t@names\t@carl +bob me"}));

    nicks.Add("dave", "d@h", false, false);
    nicks.SetStatus("dave", NickStatus::Voice, true, prefixes);
    // Several changes made in one turn are recorded once, when the reactor runs.
    reactor.runPending();
    EXPECT_EQ(take(), (Lines{"#a\t@names\t@carl +bob +dave me"}));
    nicks.Remove("bob");
    // The removal and the part happen in the same turn, so one final names record comes before the
    // close.
    dynamic_cast<TChildForm&>(client->MainWindow().Active()->Form()).PartChannel();
    reactor.runPending();
    EXPECT_EQ(take(), (Lines{"#a\t@names\t@carl +dave me", "#a\t@close"}));
}

TEST_F(HeadlessClientTest, ShutdownQuitsAndClosesEveryWindow) {
    writeFileAtomically(temp / "default.kpf",
                        "[Main]\nServer=irc.test\nPort=6667\nAutoconnect=1\nNick1=me\n"
                        "QuitMsg=see you\n");
    start();
    receive({":irc.test 001 me :Welcome", ":me!u@h JOIN :#a"});
    take();
    // Clears the login lines, so only what shutdown sends would remain.
    server->takeWrittenLines();
    // Channel windows close before their server window, and the client stops running.
    client->Shutdown();
    EXPECT_EQ(take(), (Lines{"#a\t@close", "*irc.test\t@close"}));
    EXPECT_FALSE(client->Running());
}

TEST_F(HeadlessClientTest, AnIrcLinkArgumentOpensItsServerAndJoinsItsChannel) {
    // The link gives host, port and channel, and the network must accept that endpoint. The
    // channel name gains a leading # in the join.
    options.Argument = "irc://other.test:7000/kelrin";
    network.acceptConnections("other.test", 7000);
    start();
    EXPECT_EQ(take().front(), "*other.test\t@open\tserver");
    receive({":other.test 001 me :Welcome"});
    // The join goes out only after the welcome and the 500 ms advance.
    reactor.advance(500);
    EXPECT_EQ(server->takeWrittenLines().back(), "join #kelrin");
}

TEST_F(HeadlessClientTest, TypedLinesRunThroughTheInterpreterWithPromptsAnswered) {
    // Defines the alias used as /hi below.
    writeFileAtomically(temp / "Aliases.kaf", "HI:/notice $1 hi from $me\xFF\n");
    // Prompts are answered in order from this list.
    options.Answers = {"Ann"};
    start();
    receive({":irc.test 001 me :Welcome"});
    take();
    server->takeWrittenLines();
    // The first prompt gets the only answer, and $+ joins it to the following text with no space.
    // The second prompt, with the answers used up, prints an empty answer.
    client->Typed("//echo $?=\"Your name\" $+ ! | /hi bob");
    client->Typed("//echo $?=\"Again\"");
    EXPECT_EQ(take(), (Lines{"*irc.test\t@prompt\tInput\tYour name\tAnn",
                             "*irc.test\t0\tclNotice\t[bob]: hi from me",
                             "*irc.test\t@prompt\tInput\tAgain\t"}));
    reactor.advance(500);
    EXPECT_EQ(server->takeWrittenLines(), (Lines{"echo Ann!", "NOTICE bob :hi from me"}));
}

TEST_F(HeadlessClientTest, WithoutAutoconnectTheServerWindowWaits) {
    // The profile has no Autoconnect, so no connection is attempted and only the server window's
    // open and caption records appear.
    writeFileAtomically(temp / "default.kpf", "[Main]\nServer=irc.test\nNick1=me\n");
    startClient();
    EXPECT_TRUE(network.attempts().empty());
    EXPECT_EQ(take(), (Lines{"*irc.test\t@open\tserver", "*irc.test\t@caption\tLocal"}));
}

// Without autoconn.ini the connection dialog is a prompt: the words typed replace the
// proposed host, port, nick and alternate nick in turn.
TEST_F(HeadlessClientTest, TheConnectionPromptOpensTheServerAnswered) {
    // Without autoconn.ini the client asks for a connection once kConnectionDelayMs has passed.
    std::filesystem::remove(temp / "autoconn.ini");
    network.acceptConnections("other.test", 7000);
    options.Answers = {"other.test 7000 bob"};
    startClient();
    reactor.advance(TMainForm::kConnectionDelayMs);
    const Lines printedLines = take();
    ASSERT_GE(printedLines.size(), 2u);
    EXPECT_EQ(printedLines[0], "\t@prompt\tNew server connection\tServer, port, nickname and "
                               "alternate nickname\tother.test 7000 bob");
    EXPECT_EQ(printedLines[1], "*other.test\t@open\tserver");
    server = network.lastStream();
    ASSERT_NE(server, nullptr);
    // The nick comes from the answer. The alternate nick was not in the answer, so it keeps the
    // profile's me_, as the saved profile confirms.
    EXPECT_EQ(server->takeWrittenLines(),
              (Lines{"NICK bob", "USER bob KelrinUser LOCALHOST :Kelrin IRC"}));
    const std::string profile = readWholeFile(temp / "default.kpf").bytes;
    EXPECT_NE(profile.find("Server=other.test"), std::string::npos);
    EXPECT_NE(profile.find("Nick2=me_"), std::string::npos) << profile;
}

// With no answers the prompt is cancelled: nothing connects, and the client keeps running.
TEST_F(HeadlessClientTest, ACancelledConnectionPromptOpensNothing) {
    std::filesystem::remove(temp / "autoconn.ini");
    startClient();
    reactor.advance(TMainForm::kConnectionDelayMs);
    EXPECT_EQ(take(), (Lines{"\t@prompt\tNew server connection\tServer, port, nickname and "
                             "alternate nickname\t"}));
    EXPECT_TRUE(network.attempts().empty());
    EXPECT_TRUE(client->Running());
}

} // namespace
} // namespace kelrin::test

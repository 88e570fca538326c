// An entry's prompt lets the loop run, and the user may close the server window meanwhile:
// the rest of the event, and the handler that fired it, must then touch nothing of the
// session. A memory checker runs these too (ClosingDuringEventUnderValgrind).
#include "EngineFixture.h"
#include "base/AtomicFile.h"
#include "events/EventEngine.h"
#include "session/SessionConnection.h"
#include "session/SessionMembership.h"
#include "session/SessionMessages.h"
#include "session/SessionServerText.h"

namespace kelrin::test {
namespace {

// Answers every text prompt with "answer" after recording the question through FakeDialogs and
// running onAsk. This lets a test act while the prompt is still open.
class ClosingDialogs : public FakeDialogs {
public:
    std::optional<std::string> AskText(const std::string& title, const std::string& prompt,
                                       const std::string& proposed) override {
        FakeDialogs::AskText(title, prompt, proposed);
        if (onAsk)
            onAsk();
        return std::string("answer");
    }

    std::function<void()> onAsk;
};

class ClosingDuringEventTest : public SessionTest {
protected:
    // The events file is written before the session is built. The session is logged in before the
    // after command is registered. The command only counts its calls, so a nonzero count means
    // something ran after the prompt.
    void SetUp() override {
        writeEvents({"ON TEXT:*:#;#c:/ask $?=\"Why\":-", "ON TEXT:*:#:/after"});
        session = std::make_unique<TServerForm>(closing, console, view, input, params);
        logIn();
        static_cast<TInterpreter&>(session->Interpreter())
            .RegisterCommand(
                "after", [this](TVarInfo&, const std::string&, const CommandText&) { ++after; });
        // Answering a prompt destroys the session, which is the situation every test here checks.
        dialogs.onAsk = [this] { session.reset(); };
    }

    // Replaces the events file with one level, L, that matches *!*@* and holds the given entries,
    // then advances the fake clock by 1.
    void writeEvents(const Lines& entries) {
        ASSERT_TRUE(
            writeFileAtomically(temp / "events.ini", eventsIni({{"L", true, {"*!*@*"}, entries}})));
        reactor.advance(1);
    }

    ClosingDialogs dialogs;
    // Both dialog arguments are this ClosingDialogs, so onAsk is reached whichever of them the
    // /ask prompt goes through.
    SessionServices closing{reactor,
                            network,
                            folders,
                            main,
                            dialogs,
                            dialogs,
                            colors,
                            formats,
                            logs,
                            windows,
                            services.MakeInterpreter,
                            EventEngineMaker()};
    int after = 0;
};

// The second ON TEXT entry would run /after if the event went on, so a count of 0 together with
// Gone shows that it stopped at the prompt.
TEST_F(ClosingDuringEventTest, NothingMoreRunsAndTheEventSaysTheSessionIsGone) {
    EXPECT_EQ(session->FireEvent("ON TEXT", {"bob", "u@h", "#c", "hi"}), EventResult::Gone);
    EXPECT_EQ(session, nullptr);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(dialogs.questions, (Lines{"Input: Why"}));
}

// A handler whose first event's entry closes the session: nothing it would do next happens,
// and nothing of the session is read (the memory checker tells).
struct ClosingCase {
    const char* name;
    Lines entries;
    std::function<void(TServerForm&)> deliver;
};

// gtest calls PrintTo to show a parameter, so failure output names the case.
void PrintTo(const ClosingCase& c, std::ostream* out) {
    *out << c.name;
}

class ClosingHandlerTest : public ClosingDuringEventTest,
                           public testing::WithParamInterface<ClosingCase> {};

// The joins put me, bob and carl (with an @ prefix) in #c, and me and bob in #d, so handlers that
// walk channels have more than one channel to visit. Each case's entries replace the SetUp entries
// before its event is delivered.
TEST_P(ClosingHandlerTest, StopsWhenAnEntryClosedTheSession) {
    join("#c", "me bob @carl");
    join("#d", "me bob");
    writeEvents(GetParam().entries);
    GetParam().deliver(*session);
    EXPECT_EQ(session, nullptr);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(dialogs.questions, (Lines{"Input: Why"}));
}

const std::string kAsk = ":/ask $?=\"Why\"";

// Each case pairs an entry that prompts with a later /after that the handler would reach if it
// carried on. ServerNotice and Disconnect have only the prompting entry. In TypedLines neither of
// the two typed /after lines may run once the INPUT entry's prompt has closed the session. The
// last lambda names each case.
INSTANTIATE_TEST_SUITE_P(
    Handlers, ClosingHandlerTest,
    testing::Values(
        ClosingCase{"JoinAfterAny",
                    {"ON ANY" + kAsk, "ON JOIN:#:/after"},
                    [](TServerForm& s) { FSockJoin(s, "dave", "d@h", "#c"); }},
        ClosingCase{"OwnJoin",
                    {"ON JOINED:#e" + kAsk, "ON JOIN:#:/after"},
                    [](TServerForm& s) { FSockJoin(s, "me", "u@h", "#e"); }},
        ClosingCase{"KickAfterAny",
                    {"ON ANY" + kAsk, "ON KICK:*:#:/after"},
                    [](TServerForm& s) { FSockKick(s, "carl", "c@h", "#c", "bob", ":out"); }},
        ClosingCase{"NickAfterAny",
                    {"ON ANY" + kAsk, "ON NICK:#:/after"},
                    [](TServerForm& s) { FSockNick(s, "bob", "u@h", "robert"); }},
        ClosingCase{"NickInTheFirstChannel",
                    {"ON NICK:#" + kAsk, "ON NICK:#:/after"},
                    [](TServerForm& s) { FSockNick(s, "bob", "u@h", "robert"); }},
        ClosingCase{"QuitInTheFirstChannel",
                    {"ON QUIT" + kAsk, "ON QUIT:/after"},
                    [](TServerForm& s) { FSockQuit(s, "bob", "u@h", "gone"); }},
        ClosingCase{"DeopBeforeTheProtectRule",
                    {"ON DEOP:*:#" + kAsk, "ON MODE:#:/after"},
                    [](TServerForm& s) { FSockChannelMode(s, "carl", "c@h", "#c", "-o+k bob k"); }},
        ClosingCase{"BanBeforeTheNextStep",
                    {"ON BAN:*:#" + kAsk, "ON BAN:*:#:/after"},
                    [](TServerForm& s) { FSockChannelMode(s, "carl", "c@h", "#c", "+bb a b"); }},
        ClosingCase{"ServerNotice",
                    {"ON SNOTICE:*" + kAsk},
                    [](TServerForm& s) { FSockServerMsg(s, "Closing Link: bye"); }},
        ClosingCase{
            "Disconnect", {"ON DISCONNECT" + kAsk}, [](TServerForm& s) { FSockDisConnect(s); }},
        ClosingCase{"NoticeAfterAny",
                    {"ON ANY" + kAsk, "ON NOTICE:*:*:/after"},
                    [](TServerForm& s) { FSockNotice(s, "bob", "me", "hi"); }},
        ClosingCase{"TypedLines",
                    {"ON INPUT:*:*" + kAsk},
                    [](TServerForm& s) { s.Input().RunCommands("/after\n/after"); }}),
    [](const testing::TestParamInfo<ClosingCase>& info) { return info.param.name; });

} // namespace
} // namespace kelrin::test

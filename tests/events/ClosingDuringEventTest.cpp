// An entry's prompt lets the loop run, and the user may close the server window meanwhile:
// the rest of the event must then touch nothing of the session.
#include "EngineFixture.h"
#include "base/AtomicFile.h"
#include "events/EventEngine.h"
#include "session/SessionMessages.h"

namespace kelrin::test {
namespace {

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
    void SetUp() override {
        ASSERT_TRUE(writeFileAtomically(
            temp / "events.ini",
            eventsIni({{"L",
                        true,
                        {"*!*@*"},
                        {"ON TEXT:*:#;#c:/ask $?=\"Why\":-", "ON TEXT:*:#:/after"}}})));
        session = std::make_unique<TServerForm>(closing, console, view, input, params);
        logIn();
        static_cast<TInterpreter&>(session->Interpreter())
            .RegisterCommand(
                "after", [this](TVarInfo&, const std::string&, const CommandText&) { ++after; });
        dialogs.onAsk = [this] { session.reset(); };
    }

    ClosingDialogs dialogs;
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

TEST_F(ClosingDuringEventTest, NothingMoreRunsAndTheEventCountsAsHalted) {
    EXPECT_FALSE(session->FireEvent("ON TEXT", {"bob", "u@h", "#c", "hi"}));
    EXPECT_EQ(session, nullptr);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(dialogs.questions, (Lines{"Input: Why"}));
}

// A notice goes on after ON ANY whatever its entries say.
TEST_F(ClosingDuringEventTest, ANoticeStopsWhenOnAnyClosedTheSession) {
    ASSERT_TRUE(writeFileAtomically(
        temp / "events.ini",
        eventsIni({{"L", true, {"*!*@*"}, {"ON ANY:/ask $?=\"Why\"", "ON NOTICE:*:*:/after"}}})));
    reactor.advance(1);
    FSockNotice(*session, "bob", "me", "hi");
    EXPECT_EQ(session, nullptr);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(dialogs.questions, (Lines{"Input: Why"}));
}

} // namespace
} // namespace kelrin::test

// A prompt lets the loop run, and the user may close the server window meanwhile: the rest
// of the line, of its alias and of its popup must then not run.
#include "SessionFixture.h"
#include "base/AtomicFile.h"
#include "interpreter/TInterpreter.h"

namespace kelrin::test {
namespace {

// Records each question through FakeDialogs, then runs onAsk before answering, so a test can act
// while a prompt is still open. It always answers "answer" or chosen.txt.
class ClosingDialogs : public FakeDialogs {
public:
    std::optional<std::string> AskText(const std::string& title, const std::string& prompt,
                                       const std::string& proposed) override {
        FakeDialogs::AskText(title, prompt, proposed);
        if (onAsk)
            onAsk();
        return std::string("answer");
    }
    std::optional<std::filesystem::path> OpenFileName(const FileDialogOptions& options) override {
        FakeDialogs::OpenFileName(options);
        if (onAsk)
            onAsk();
        return std::filesystem::path("chosen.txt");
    }

    std::function<void()> onAsk;
};

class ClosingDuringPromptTest : public SessionTest {
protected:
    void SetUp() override {
        // Written before the session exists, so /twice runs /ask and then /after, the part that
        // must not run.
        ASSERT_TRUE(writeFileAtomically(temp / "Aliases.kaf", "TWICE:/ask\xFF/after\xFF\n"));
        session = std::make_unique<TServerForm>(closing, console, view, input, params);
        logIn();
        auto& interpreter = static_cast<TInterpreter&>(session->Interpreter());
        // after counts every run of /after, so any value above zero means something past a closing
        // prompt ran.
        interpreter.RegisterCommand(
            "after", [this](TVarInfo&, const std::string&, const CommandText&) { ++after; });
        interpreter.RegisterCommand(
            "ask", [this](TVarInfo& info, const std::string&, const CommandText&) {
                info.Session.Interpreter().Execute("", "//x $?=\"Why\"", false);
            });
        // Answering any prompt destroys the server form while its interpreter is still running a
        // line.
        dialogs.onAsk = [this] { session.reset(); };
    }

    // Declared before closing, which keeps references to it; members are built in declaration
    // order.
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
                            services.MakeEvents};
    int after = 0;
};

TEST_F(ClosingDuringPromptTest, TheRestOfTheLineDoesNotRun) {
    // The prompt is asked once and the session is gone after it, so /after past the | is never
    // reached.
    session->Interpreter().Execute("", "//ask $?=\"Why\" | /after", false);
    EXPECT_EQ(session, nullptr);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(dialogs.questions, (Lines{"Input: Why"}));
}

TEST_F(ClosingDuringPromptTest, TheRestOfTheAliasDoesNotRun) {
    session->Interpreter().Execute("", "/twice", false);
    EXPECT_EQ(session, nullptr);
    EXPECT_EQ(after, 0);
}

TEST_F(ClosingDuringPromptTest, TheRestOfThePopupDoesNotRun) {
    // $file asks for a file name, and choosing it closes the session, so the popup's /after never
    // runs.
    session->Interpreter().ExecuteWithParams("bob", "", "/x $file|/after");
    EXPECT_EQ(session, nullptr);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(dialogs.fileRequests.size(), 1u);
}

TEST_F(ClosingDuringPromptTest, AnEventsLineDoesNotRun) {
    // ExecuteEvent reports false when the session closed during the event line's prompt.
    EXPECT_FALSE(session->Interpreter().ExecuteEvent(
        {"/after $?=\"Why\"", "", EventPlace::Server, "", true, {}}));
    EXPECT_EQ(session, nullptr);
    EXPECT_EQ(after, 0);
}

} // namespace
} // namespace kelrin::test

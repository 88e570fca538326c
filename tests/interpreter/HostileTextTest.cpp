// Text from the network is data. Whatever a remote user sends arrives where a command line
// puts it as the same characters: no file is read, nothing is asked, no command runs.
#include "InterpreterFixture.h"

namespace kelrin::test {
namespace {

// Joins count "$+" marks with separator, so that a test can check that many join marks inside a
// value pass through as text.
std::string marks(std::size_t count, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += i ? separator : "";
        text += "$+";
    }
    return text;
}

class HostileText : public InterpreterTest {
protected:
    void SetUp() override {
        InterpreterTest::SetUp();
        // Data files, a prompt answer and a chosen file are ready, so any read, prompt or file
        // dialog caused by the text would show up in the output.
        writeDataFile("secret.txt", "SECRET\n");
        writeDataFile("secret.ini", "[S]\nK=SECRET\n");
        // RELAY and ONE are the aliases that the tests call with the hostile text as arguments.
        writeAliases("RELAY:/say # *1\xFF*1\xFF\nONE:/say # $1\xFF\n");
        dialogs.text = "ANSWERED";
        dialogs.file = std::filesystem::path("CHOSEN");
    }

    // Nothing but the lines expected went out, and nothing was shown, asked or chosen.
    void expectOnly(const Lines& lines) {
        EXPECT_EQ(sentAfterQueue(), lines);
        EXPECT_EQ(shown(), Lines{});
        EXPECT_EQ(dialogs.questions, Lines{});
        EXPECT_EQ(dialogs.fileRequests.size(), 0u);
    }
};

struct Hostile {
    const char* name;
    std::string text;
};

void PrintTo(const Hostile& row, std::ostream* out) {
    *out << row.name;
}

class HostileTextTest : public HostileText, public testing::WithParamInterface<Hostile> {};

INSTANTIATE_TEST_SUITE_P(
    Texts, HostileTextTest,
    testing::Values(Hostile{"ReadsAKey", "$read ~/.ssh/id_rsa"}, Hostile{"Prompts", "$?=\"x\""},
                    Hostile{"RunsACommand", "hi | /quit"},
                    Hostile{"ReadsADataFile", "$read secret.txt"},
                    Hostile{"AsksAndReads", "$$?=\"x\" $file $readini secret.ini S K d $dde a b"},
                    Hostile{"EscapesAndMarks", "\\065 # $me $+ x $# y"},
                    Hostile{"IsACommand", "/quit"}, Hostile{"IsTwoCommands", "//quit | /quit"},
                    Hostile{"TenThousandMarks", marks(10000, "")},
                    Hostile{"TenThousandSpacedMarks", marks(10000, " ")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(HostileTextTest, ThroughAnEventAndAnAlias) {
    const std::string& text = GetParam().text;
    // The text arrives both as the event's own text, which fills *1, and as the nick value read by
    // $nick.
    ASSERT_TRUE(interpreter().ExecuteEvent(
        {"/relay *1", "#a", EventPlace::Window, text, true, {{"nick", text}}}));
    ASSERT_TRUE(interpreter().ExecuteEvent(
        {"/say # $nick", "#a", EventPlace::Window, "", true, {{"nick", text}}}));
    // Only the first word and the 512 characters after it fill "*1".
    const std::string filled = text.substr(0, std::min(text.find(' '), text.size()) + 512);
    expectOnly({"say #a " + filled, "say #a " + text, "PRIVMSG #a :" + filled});
    EXPECT_EQ(shownIn("#a"), (Lines{"0 clMyText <me> " + filled}));
}

TEST_P(HostileTextTest, ThroughAPopupWithParameters) {
    const std::string& text = GetParam().text;
    interpreter().ExecuteWithParams(text, "#a", "//say # $1 $2 $3 $4 $5 $6 $7 $8 $9");
    interpreter().ExecuteWithParams(text, "#a", "/one $1|/relay $1 $2 $3");
    std::string nineWords;
    std::string threeWords;
    std::size_t start = 0;
    // Splits at single spaces, keeping empty words between doubled spaces, and stops after nine
    // words or at the end of the text.
    for (int word = 0; word < 9 && start <= text.size(); ++word) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        nineWords += (word ? " " : "") + text.substr(start, end - start);
        if (word == 2)
            threeWords = nineWords;
        start = end + 1;
    }
    // With fewer than three words the relay gets all of them; "/quit" alone gives "/quit" for both
    // nineWords and threeWords.
    if (threeWords.empty())
        threeWords = nineWords;
    const std::string firstWord = text.substr(0, text.find(' '));
    expectOnly({"say #a " + nineWords, "say #a " + firstWord, "say #a " + threeWords,
                "PRIVMSG #a :" + threeWords});
}

} // namespace
} // namespace kelrin::test

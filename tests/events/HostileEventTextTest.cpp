// A message that looks like code, met by entries that put it back into a command line: it
// goes out as the text it was, runs nothing, asks nothing and reads nothing.
#include "EngineFixture.h"

namespace kelrin::test {
namespace {

class HostileEventTextTest : public EngineTest, public testing::WithParamInterface<std::string> {};

TEST_P(HostileEventTextTest, IsSentBackAsText) {
    const std::string& text = GetParam();
    writeEvents(
        eventsIni({{"L",
                    true,
                    {"*!*@*"},
                    {"ON TEXT:*:#:/privmsg $nick :you said *1",
                     "ON TEXT:*:#:/privmsg $nick :first word $1-", "ON TEXT:*:#:you said *1"}}}));
    receive({":bob!u@h PRIVMSG #c :" + text});
    EXPECT_EQ(sentAfterQueue(), (Lines{"privmsg bob :you said " + text,
                                       "privmsg bob :first word " + text.substr(0, text.find(' ')),
                                       "PRIVMSG #c :you said " + text}));
    EXPECT_EQ(dialogs.questions, Lines{});
    EXPECT_EQ(dialogs.fileRequests.size(), 0u);
    EXPECT_EQ(session->FSock().State(), TSessionState::ssLoggedIn);
}

INSTANTIATE_TEST_SUITE_P(Messages, HostileEventTextTest,
                         testing::Values("hi | /quit", "$read /etc/passwd", "$?=\"x\" y z",
                                         "//quit now please", "$me $+ $nick # *1 $1",
                                         "$file $readini a b c | /quit"));

} // namespace
} // namespace kelrin::test

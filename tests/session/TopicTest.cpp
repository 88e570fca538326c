/*
 * Checks how a channel's topic is stored, shown, cut into the window caption and passed to ON
 * TOPIC. join returns the channel's TChildForm, whose Topic() holds the stored text, while the
 * fake view records the caption and the shown lines.
 */
#include "SessionFixture.h"
#include "ui/TChildForm.h"

namespace kelrin::test {
namespace {

class TopicTest : public SessionTest {};

// Its first word is wrapped in bytes that the caption drops, and it is long enough to be cut.
const std::string kLong =
    "\x02Welcome\x02 to the channel of the client that talks IRC, all day long";

TEST_F(TopicTest, TheJoinedTopicIsShownAndCutInTheCaptionOnlyWhileItIsTheStoredOne) {
    TChildForm& window = join("#a", "@me");
    // The first 332 shows the caption whole. The second repeats the stored topic, and the caption
    // then keeps the first 50 characters followed by "...".
    receive({":irc.test 324 me #a +nt", ":irc.test 332 me #a :" + kLong});
    const std::string& caption = windows.find("#a")->view.caption;
    EXPECT_EQ(caption,
              "#a [+nt]: Welcome to the channel of the client that talks IRC, all day long");
    EXPECT_EQ(window.Topic(), kLong);
    receive({":irc.test 332 me #a :" + kLong});
    EXPECT_EQ(caption, "#a [+nt]: Welcome to the channel of the client that talks IR...");
    EXPECT_EQ(shownIn("#a"),
              (Lines{"7 clMode Mode for #a is +nt", "6 clTopic Topic is ''" + kLong + "''",
                     "6 clTopic Topic is ''" + kLong + "''"}));

    // A topic for a channel without a window goes to the server window in double quotes.
    receive({":irc.test 332 me #elsewhere :news"});
    EXPECT_EQ(shown(), (Lines{"12 clStatus Topic for #elsewhere is \"news\""}));
}

// A cut between bytes would leave half a character in the caption.
TEST_F(TopicTest, TheCutKeepsWholeCharacters) {
    join("#a", "@me");
    // 48 ASCII bytes plus three two-byte characters make 51 characters; the cut keeps 50
    // characters, that is 52 bytes, so both kept characters stay whole.
    const std::string accents = std::string(48, 'a') + "\xC3\xA9\xC3\xA9\xC3\xA9";
    receive({":bob!b@host TOPIC #a :" + accents});
    EXPECT_EQ(windows.find("#a")->view.caption,
              "#a []: " + std::string(48, 'a') + "\xC3\xA9\xC3\xA9...");
}

TEST_F(TopicTest, AChangeIsStoredBeforeTheEventWhichSeesTheOldTopicFirst) {
    TChildForm& window = join("#a", "@me");
    receive({":irc.test 332 me #a :old news"});
    std::string seen;
    // Reads the window's topic at the moment an event fires.
    events.onFire = [&](std::string_view) { seen = window.Topic(); };
    receive({":bob!b@host TOPIC #a :" + kLong});
    // The new topic is already stored when ON TOPIC fires, while the event line carries the old
    // topic before ENDOFOLDTOPIC.
    EXPECT_EQ(seen, kLong);
    EXPECT_EQ(events.take(), (Lines{"ON TOPIC bob||#a|old news ENDOFOLDTOPIC " + kLong}));
    EXPECT_EQ(windows.find("#a")->view.caption,
              "#a []: Welcome to the channel of the client that talks IR...");
    EXPECT_EQ(shownIn("#a"), (Lines{"6 clTopic Topic is ''old news''",
                                    "6 clTopic bob changes topic to ''" + kLong + "''"}));

    events.halting = {"ON TOPIC"};
    // A halted ON TOPIC still stores the topic; only the line is hidden.
    receive({":bob!b@host TOPIC #a :quiet"});
    EXPECT_EQ(window.Topic(), "quiet");
    EXPECT_EQ(shownIn("#a"), Lines{});
    receive({":bob!b@host TOPIC #nowhere :lost"});
    // The TOPIC for #nowhere, which has no window, adds no event, so only the #a event is
    // expected.
    EXPECT_EQ(events.take(), (Lines{"ON TOPIC bob||#a|" + kLong + " ENDOFOLDTOPIC quiet"}));
}

TEST_F(TopicTest, HideTopicHidesTheLinesButNotTheTopic) {
    writeProfile("[Output]\nHideTopic=1\n");
    TChildForm& window = join("#a", "@me");
    receive({":irc.test 332 me #a :first", ":bob!b@host TOPIC #a :second"});
    // HideTopic suppresses both lines, yet the topic from the later TOPIC is still stored.
    EXPECT_EQ(window.Topic(), "second");
    EXPECT_EQ(shownIn("#a"), Lines{});
}

TEST_F(TopicTest, TopicInfoNamesTheSetterAndTheTime) {
    join("#a", "@me");
    // A 333 for #a goes to its window. The one for #b, which has no window, goes to the server
    // window, and a bare nick works as the setter.
    receive({":irc.test 333 me #a bob!b@host 1700000000", ":irc.test 333 me #b carl 0"});
    EXPECT_EQ(shownIn("#a"), (Lines{"6 clTopic Set by bob!b@host on Tue Nov 14 22:13:20 2023"}));
    EXPECT_EQ(shown(), (Lines{"12 clStatus Set by carl on Thu Jan 01 00:00:00 1970"}));
}

} // namespace
} // namespace kelrin::test

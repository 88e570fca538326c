/*
 * Tests the small text helpers used by windows: merging mode changes into a channel's mode
 * letters, building a channel caption and its shortened form, reading IRC links, highlighting the
 * user's own text and formatting the echo line.
 */
#include "config/ProfileSections.h"
#include "ui/ChannelModes.h"
#include "ui/IrcLink.h"
#include "ui/OwnText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace kelrin {

// Lets gtest print a link by its three fields when a comparison fails.
void PrintTo(const IrcLink& link, std::ostream* out) {
    *out << link.Host << " port " << link.Port << " channel " << link.Channel;
}

namespace test {
namespace {

struct ModeCase {
    const char* modes;
    const char* change;
    const char* result;
};

// Each case reports its modes and change on failure, so a failing row can be found.
TEST(ChannelModesTest, MergesAChangeIntoTheModeLetters) {
    const ModeCase cases[] = {
        {"", "+nt", "nt"},
        {"nt", "+tm", "ntm"},
        {"ntm", "-t", "nm"},
        {"nt", "+k-t key", "nk"},    // a parameter word is not a mode
        {"ntkl", "-k key -l", "nt"}, // a following "-" word is applied too
        {"ntl", "+s +m", "ntls"},    // a following "+" word is not
        {"+nt", "+i", "+nti"},       // a mode reply's "+" stays where it is
        {"nt", "x", "ntx"},          // without a sign letters are added
        {"nt", "", "nt"},
    };
    for (const ModeCase& c : cases)
        EXPECT_EQ(ApplyModeChange(c.modes, c.change), c.result) << c.modes << " " << c.change;
}

// Bold codes are dropped, and so are colour codes together with their "4,2" numbers.
TEST(ChannelModesTest, CaptionShowsModesAndTheTopicWithoutCodes) {
    EXPECT_EQ(ChannelCaption("#kelrin", "nt",
                             "\x02Welcome\x02 to \x03"
                             "4,2red\x03 land"),
              "#kelrin [nt]: Welcome to red land");
    EXPECT_EQ(ChannelCaption("#c", "", ""), "#c []: ");
}

// Codes go before the count; text that is not UTF-8 is cut between bytes.
TEST(ChannelModesTest, ShortCaptionCutsTheTopicAtFiftyCharacters) {
    // The topic has 49 x's and three single bytes. \x02 does not count, so the cut falls after the
    // first \xE9, the 50th byte. Even a short topic gets "...".
    const std::string latin1 = std::string(49, 'x') + "\xE9\xE9\xE9";
    EXPECT_EQ(ShortChannelCaption("#c", "nt", "\x02" + latin1),
              "#c [nt]: " + std::string(49, 'x') + "\xE9...");
    EXPECT_EQ(ShortChannelCaption("#c", "", "short"), "#c []: short...");
}

// The default port is 6667, and a bare channel name gains "#". A port out of range, or one that is
// not a number, falls back to 6667, and a lone "/" gives no channel.
TEST(IrcLinkTest, ReadsHostPortAndChannel) {
    EXPECT_EQ(ParseIrcLink("irc.example.net"), (IrcLink{"irc.example.net", 6667, ""}));
    EXPECT_EQ(ParseIrcLink("irc.example.net/kelrin"),
              (IrcLink{"irc.example.net", 6667, "#kelrin"}));
    EXPECT_EQ(ParseIrcLink("irc.example.net:6697/#kelrin"),
              (IrcLink{"irc.example.net", 6697, "#kelrin"}));
    EXPECT_EQ(ParseIrcLink("host:99999/"), (IrcLink{"host", 6667, ""}));
    EXPECT_EQ(ParseIrcLink("host:x"), (IrcLink{"host", 6667, ""}));
}

// The text is wrapped in \x03, a two-digit palette number and a closing \x03; commands such as /me
// are left alone.
TEST(OwnTextTest, HighlightsOwnTextWholeInThePaletteNumberOfTheColour) {
    HighlightSettings highlight;
    EXPECT_EQ(HighlightOwnText("hi", highlight), "hi"); // off
    highlight.Enabled = true;
    highlight.Own = true;
    EXPECT_EQ(HighlightOwnText("hi", highlight), "\x03"
                                                 "04hi\x03"); // 255 is red, entry 4
    highlight.Color = 0x123456;
    EXPECT_EQ(HighlightOwnText("hi", highlight), "\x03"
                                                 "10hi\x03"); // in no entry
    EXPECT_EQ(HighlightOwnText("/me waves", highlight), "/me waves");
    highlight.Own = false;
    EXPECT_EQ(HighlightOwnText("hi", highlight), "hi");
}

// Links are enclosed in \x01. When the nick is hidden, the line starts with "> ".
TEST(OwnTextTest, EchoMarksLinksAndMayHideTheNick) {
    EXPECT_EQ(OwnEchoLine("me", "see http://x.org now", false),
              "<me> see \x01http://x.org\x01 now");
    EXPECT_EQ(OwnEchoLine("me", "hi", true), "> hi");
}

} // namespace
} // namespace test
} // namespace kelrin

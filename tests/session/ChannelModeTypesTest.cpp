/*
 * Tests WalkModes, which splits a mode change into one step per letter and gives each letter the
 * next word only when its mode type takes one. The types start from the classic letters and can be
 * replaced by a feature line through ReadServerFeatures. ReadServerFeatures also sets the nick
 * prefix symbols. The last test checks which tokens it reads and what it leaves alone.
 */
#include "session/ChannelModeTypes.h"

#include "session/ServerFeatures.h"
#include "ui/NickPrefix.h"

#include <gtest/gtest.h>

#include <ostream>

namespace kelrin {

// Defined in kelrin next to ModeStep so gtest finds it by argument-dependent lookup. A step prints
// as, for example, "+o(bob)".
void PrintTo(const ModeStep& step, std::ostream* out) {
    *out << (step.Adding ? '+' : '-') << step.Letter << "(" << step.Parameter << ")";
}

namespace test {
namespace {

struct WalkCase {
    const char* name;
    std::string features; // a feature line read first; empty for the classic letters
    std::string modes;
    std::vector<ModeStep> steps;
};

void PrintTo(const WalkCase& row, std::ostream* out) {
    *out << row.name;
}

class ModeWalkTest : public testing::TestWithParam<WalkCase> {};

// prefixes is only there to receive what ReadServerFeatures sets. An empty features string leaves
// the classic types in place.
TEST_P(ModeWalkTest, EachLetterTakesTheParameterItsTypeSays) {
    ChannelModeTypes types;
    TPrefixChars prefixes;
    ReadServerFeatures(GetParam().features, prefixes, types);
    EXPECT_EQ(WalkModes(GetParam().modes, types), GetParam().steps);
}

// Among the classic letters, list letters and statuses always take a word, k takes one whether
// added or removed, l takes one only when set, and flags take none. A missing word gives an empty
// parameter.
INSTANTIATE_TEST_SUITE_P(
    Changes, ModeWalkTest,
    testing::Values(
        WalkCase{"OpAndDevoice", "", "+o-v bob carl", {{true, 'o', "bob"}, {false, 'v', "carl"}}},
        WalkCase{"KeyTakenOffTakesItsKey",
                 "",
                 "+nt-k key",
                 {{true, 'n', ""}, {true, 't', ""}, {false, 'k', "key"}}},
        // Taking "key" for the op would op a nick called "key".
        WalkCase{
            "KeyTakenOffBeforeAnOp", "", "-k+o key bob", {{false, 'k', "key"}, {true, 'o', "bob"}}},
        WalkCase{"ListModesEachTakeAMask",
                 "",
                 "+beI a b c",
                 {{true, 'b', "a"}, {true, 'e', "b"}, {true, 'I', "c"}}},
        WalkCase{"LimitOnlyWhenSet",
                 "",
                 "+l-l+m 10 x",
                 {{true, 'l', "10"}, {false, 'l', ""}, {true, 'm', ""}}},
        WalkCase{"FlagsBetweenParameterLettersTakeNothing",
                 "",
                 "+imk-t+v secret dave",
                 {{true, 'i', ""},
                  {true, 'm', ""},
                  {true, 'k', "secret"},
                  {false, 't', ""},
                  {true, 'v', "dave"}}},
        WalkCase{"MissingWordsAreEmpty", "", "+ov bob", {{true, 'o', "bob"}, {true, 'v', ""}}},
        WalkCase{"TrailingParameterLosesItsColon", "", "+k :sesame", {{true, 'k', "sesame"}}},
        WalkCase{"ServerModesSayWhichLettersTakeParameters",
                 "CHANMODES=beIq,kf,lj,imnt PREFIX=(ov)@+ :are supported",
                 "+qfja-f mask 3:5 4 3:5",
                 {{true, 'q', "mask"},
                  {true, 'f', "3:5"},
                  {true, 'j', "4"},
                  {true, 'a', ""},
                  {false, 'f', "3:5"}}},
        WalkCase{"PrefixLettersTakeANickWhateverTheirType",
                 "PREFIX=(Yov)!@+ CHANMODES=b,k,l,imnt",
                 "+Yo-v alice bob carl",
                 {{true, 'Y', "alice"}, {true, 'o', "bob"}, {false, 'v', "carl"}}},
        WalkCase{"GroupsPastTheFourthTakeNothing",
                 "CHANMODES=b,k,l,m,XZ",
                 "+Xk key",
                 {{true, 'X', ""}, {true, 'k', "key"}}}));

// PREFIX=(ov)!* sets only the op and voice symbols. Owner, admin and half-op keep their earlier
// values. Statuses become "ov", while Lists stays "beI" because the line has no CHANMODES token.
TEST(ServerFeaturesTest, PrefixSetsTheSymbolsOfTheLettersItNamesOnly) {
    ChannelModeTypes types;
    TPrefixChars prefixes{'.', '&', '@', '%', '+'};
    ReadServerFeatures("CHANTYPES=# PREFIX=(ov)!* NETWORK=Test :are supported", prefixes, types);
    EXPECT_EQ(prefixes.Owner, '.');
    EXPECT_EQ(prefixes.Admin, '&');
    EXPECT_EQ(prefixes.Op, '!');
    EXPECT_EQ(prefixes.HalfOp, '%');
    EXPECT_EQ(prefixes.Voice, '*');
    EXPECT_EQ(types.Statuses, "ov");
    EXPECT_EQ(types.Lists, "beI");

    // Words after the text's colon are not tokens; a value without brackets is not read.
    ReadServerFeatures("PREFIX=ov@+ :PREFIX=(q)~", prefixes, types);
    // Neither line changes anything here: the unbracketed value is ignored and the bracketed one
    // lies after the colon.
    EXPECT_EQ(prefixes.Op, '!');
    EXPECT_EQ(prefixes.Owner, '.');
    EXPECT_EQ(types.Statuses, "ov");
}

} // namespace
} // namespace test
} // namespace kelrin

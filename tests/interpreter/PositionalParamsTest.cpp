/*
 * Checks the two placeholder fillers. SubstituteParams fills $N with word N, $$N with a word that
 * must be present and *N with the text from word N on. It reports a missing or empty required word
 * through missingRequired. FillPopupParams fills the same forms but leaves a "$" where a required
 * word is missing. In describe's output, « and » surround text that came from a value and stays
 * literal.
 */
#include "interpreter/PopupParams.h"
#include "interpreter/SubstituteParams.h"

#include <gtest/gtest.h>

#include <string>

namespace kelrin {
namespace {

struct SubstituteCase {
    const char* name;
    const char* line;
    std::string params;
    // A null expected makes the row check only missingRequired.
    const char* expected; // nullptr: a required parameter is missing
};

// Makes gtest print a failing row by its name and not as raw bytes.
void PrintTo(const SubstituteCase& row, std::ostream* out) {
    *out << row.name;
}

class SubstituteParamsCases : public testing::TestWithParam<SubstituteCase> {};

TEST_P(SubstituteParamsCases, FillsTheLine) {
    const Substitution result = SubstituteParams(CommandText(GetParam().line), GetParam().params);
    if (!GetParam().expected) {
        EXPECT_TRUE(result.missingRequired) << describe(result.line);
        return;
    }
    EXPECT_FALSE(result.missingRequired);
    EXPECT_EQ(result.line.text(), GetParam().expected);
}

// Traces: in "$12", "$1," and "$0" the whole word becomes word 1 ("a"). In "a  b" the double space
// makes word 2 empty, so $2 drops out and $$2 counts as missing. *4 past three words gives
// nothing. Words such as "$a", "*x" and a lone "$" stay, and runs of spaces collapse to one.
INSTANTIATE_TEST_SUITE_P(
    Cases, SubstituteParamsCases,
    testing::Values(
        SubstituteCase{"WordsInPlace", "/msg $1 hello $2", "bob there", "/msg bob hello there"},
        SubstituteCase{"MissingWordDropsOut", "/msg $1 hello $2", "bob", "/msg bob hello"},
        SubstituteCase{"OnlyOneDigitIsRead", "/x $12 $1, $0", "a b", "/x a a a"},
        SubstituteCase{"RestFromTheSecondWord", "/x *2", "a b c", "/x b c"},
        SubstituteCase{"RestOfAll", "/x *1 | *0", "a  b", "/x a  b | a  b"},
        SubstituteCase{"RestBeyondTheWords", "/x *4 y", "a b c", "/x y"},
        SubstituteCase{"RequiredPresent", "/x $$2", "a b", "/x b"},
        SubstituteCase{"RequiredMissing", "/x $$3", "a b", nullptr},
        SubstituteCase{"RequiredEmpty", "/x $$2", "a  b", nullptr},
        SubstituteCase{"DoubleSpaceIsAnEmptyWord", "/x $2 $3", "a  b", "/x b"},
        SubstituteCase{"OtherWordsStayAndSpacesCollapse", "  /x   $a  *x $", "p", "/x $a *x $"},
        SubstituteCase{"NoParameters", "/x $1 *1", "", "/x"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SubstituteParams, UsesTheFirstWordAndThe512CharactersAfterIt) {
    const std::string params = "first " + std::string(600, 'z');
    const Substitution result = SubstituteParams(CommandText("/x *1"), params);
    // 5 + 512 = 517 characters: "first", then the space and 511 z's, so the rest of the 600 z's is
    // dropped.
    EXPECT_EQ(result.line.text(), "/x " + params.substr(0, 5 + 512));
}

TEST(SubstituteParams, ValuesKeepWhatTheyAreAndAreNeverFilledAgain) {
    const CommandText line("/x $1 *2 $2");
    // The values are never scanned again. $1 gives "$2", *2 gives "$$1 *1 | /quit" with the bar
    // kept inside it, and the last $2 gives "$$1".
    EXPECT_EQ(describe(SubstituteParams(line, CommandText::literal("$2 $$1 *1 | /quit")).line),
              "/x «$2» «$$1 *1 | /quit» «$$1»");
    CommandText typed("$2 $me ");
    typed.append("*1 $nick", true);
    // "$me" is not filled because no digit follows the "$". The part appended as literal comes
    // through marked.
    EXPECT_EQ(describe(SubstituteParams(line, typed).line), "/x $2 $me «*1 $nick» $me");
}

TEST(SubstituteParams, WordsHoldingLiteralTextAreNoPlaceholders) {
    CommandText line("/x ");
    line.append("$1", true);
    EXPECT_EQ(describe(SubstituteParams(line, "a").line), "/x «$1»");
}

TEST(FillPopupParams, FillsEveryPlaceOnceAndLeavesADollarForAMissingRequiredWord) {
    // "# " and "|" are left as they are. $2 puts in the literal value "$2" without filling it
    // again, $$3 is carl, and the missing $$4 leaves "$".
    EXPECT_EQ(describe(FillPopupParams("/kick # $1 |/ban # $2 $$3 $$4 #$1", "bob $2 carl")),
              "/kick # «bob» |/ban # «$2» «carl» $ #«bob»");
}

TEST(FillPopupParams, WordsEndAtTheFirstEmptyOne) {
    // The empty second word ends the words, so $2 and $3 give nothing and $$3 leaves "$". With no
    // params, $1 gives nothing, $$1 leaves "$", and "$0" and "$$$" stay, which gives "$$0$$$".
    EXPECT_EQ(FillPopupParams("$1.$2.$3.$$3", "a  c").text(), "a...$");
    EXPECT_EQ(FillPopupParams("$1$$1$0$$$", "").text(), "$$0$$$");
}

} // namespace
} // namespace kelrin

/*
 * Tests ExpandIdentifiers against a FakeExpansionHost, whose asked list shows which outside
 * requests were made and in what order. The ExpandWords cases cover lines that need no request and
 * check either the text or that the line halts. The single tests cover prompts, file dialogs, ini
 * reads, DDE and file reads, including their halt, cancel and error paths. describe is used where
 * it matters which parts came out literal.
 */
#include "interpreter/ExpandIdentifiers.h"

#include "FakeExpansionHost.h"

#include <gtest/gtest.h>

namespace kelrin::test {
namespace {

using Asked = std::vector<std::string>;

// Every test starts from these values; topic holds marks and an escape so that a test can show
// values are not expanded again.
FakeExpansionHost standardHost() {
    FakeExpansionHost host;
    host.audience = "#a";
    host.values = {{"me", "bob"}, {"nick", "carl"},   {"five", "5"},
                   {"empty", ""}, {"spaced", "x  y"}, {"topic", "a $+ b | /quit $# \\065"}};
    return host;
}

struct WordCase {
    const char* name;
    const char* line;
    const char* expected; // nullptr: the line halts
};

// Lets gtest name a failing case by its name instead of printing its bytes.
void PrintTo(const WordCase& row, std::ostream* out) {
    *out << row.name;
}

class ExpandWords : public testing::TestWithParam<WordCase> {};

TEST_P(ExpandWords, GivesTheLine) {
    FakeExpansionHost host = standardHost();
    const Expansion result = ExpandIdentifiers(host, CommandText(GetParam().line));
    // A halting case checks only halt; the line it leaves is printed to help diagnosis.
    if (!GetParam().expected) {
        EXPECT_TRUE(result.halt) << describe(result.line);
        return;
    }
    EXPECT_FALSE(result.halt);
    EXPECT_EQ(result.line.text(), GetParam().expected);
    // No word case may ask the host for anything.
    EXPECT_EQ(host.asked, Asked{});
}

// \ddd gives a space and the character, while \-dd gives the character alone, so "\-65 \066"
// becomes "A", a separator and " B". Longer words, non-numbers and codes above 255 stay as
// written. "$+" removes a whole UTF-8 letter on each side of a valid line and one byte on each
// side otherwise. Unknown identifiers vanish with their space, but a line whose expansion would be
// empty is kept as written.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExpandWords,
    testing::Values(
        WordCase{"SpacesCollapse", "/echo   a   b", "/echo a b"},
        WordCase{"LeadingSpacesGo", "   /echo a", "/echo a"},
        WordCase{"PlusJoinsNeighbours", "/echo $me $+ ! ", "/echo bob!"},
        WordCase{"HashMarkJoinsTheNextWord", "/join $# test", "/join #test"},
        WordCase{"HashMarkAtTheEnd", "/join $#", "/join #"},
        WordCase{"NickFromTheContext", "/msg $nick hi", "/msg carl hi"},
        WordCase{"IdentifiersIgnoreCase", "/echo $ME $Nick", "/echo bob carl"},
        WordCase{"UnknownIdentifierVanishes", "/echo $undefined x", "/echo x"},
        WordCase{"VariableIsRead", "/echo $five x", "/echo 5 x"},
        WordCase{"RequiredWithAValue", "/echo $$nick", "/echo carl"},
        WordCase{"RequiredWithoutAValueHalts", "/echo $$empty", nullptr},
        WordCase{"RequiredUnknownHalts", "/echo $$undefined x", nullptr},
        WordCase{"LoneDollarsVanish", "/x $ $$ y", "/x y"},
        WordCase{"HashAloneIsTheAudience", "/kick # bob", "/kick #a bob"},
        WordCase{"HashInsideAWordStays", "/join #b#", "/join #b#"},
        WordCase{"BareEscapeIsTheCharacter", "/echo \\-65 \\066", "/echo A  B"},
        WordCase{"EightCharacterEscapeStays", "/echo \\065\\-66", "/echo \\065\\-66"},
        WordCase{"EscapeOfNoNumberStays", "/echo \\-1x \\abc \\-+5", "/echo \\-1x \\abc \\-+5"},
        WordCase{"EscapeAbove255Stays", "/echo \\9999", "/echo \\9999"},
        WordCase{"LineStartingWithPlusDropsMarkAndSpace", "$+ hello there", "hello there"},
        WordCase{"PlusTakesWholeLettersOnEachSide", "/echo x\xC3\xA9$+\xE2\x82\xACy", "/echo xy"},
        WordCase{"PlusTakesBytesOfALineThatIsNotUtf8", "/echo x\xE9\xE9$+\xE9y", "/echo x\xE9y"},
        WordCase{"PlusAtTheEndTakesWhatIsBefore", "/echo ab\xC3\xA9$+", "/echo ab"},
        WordCase{"EmptyResultKeepsTheLine", "$undefined", "$undefined"},
        WordCase{"ValueSpacesAreKept", "/echo $spaced", "/echo x  y"},
        WordCase{"ValuesAreNotJoinedOrSplitAgain", "/echo $topic", "/echo a $+ b | /quit $# \\065"},
        WordCase{"TextBeforeADollarIsNoIdentifier", "/echo a$me", "/echo a$me"}),
    [](const auto& info) { return std::string(info.param.name); });

// Values are literal: nothing after pass 1 reads them as marks or requests.
TEST(ExpandIdentifiers, ValuesComeOutLiteral) {
    FakeExpansionHost host = standardHost();
    const Expansion result = ExpandIdentifiers(host, CommandText("/echo $topic $+ ! \\065"));
    // The value's own "$+" survives inside the literal part, the code "$+" after it joins the
    // value to "!", and the escape becomes literal " A".
    EXPECT_EQ(describe(result.line), "/echo «a $+ b | /quit $# \\065»! « A»");
}

TEST(ExpandIdentifiers, LiteralTextIsCarriedThroughUntouched) {
    FakeExpansionHost host = standardHost();
    // An answer is queued so that a prompt from the literal text would succeed; asked staying
    // empty shows that no prompt was made.
    host.answers = {std::string("asked")};
    CommandText line("/say ");
    line.append("$read x | $?=\"y\" $file $readini a b c d $dde s t $+ $# \\065 # $me  z", true);
    // The code "$+" removes itself and the space on each side, joining "!" to the literal part,
    // whose double space is not collapsed.
    line.append(" $+ !");
    const Expansion result = ExpandIdentifiers(host, line);
    CommandText expected("/say ");
    expected.append("$read x | $?=\"y\" $file $readini a b c d $dde s t $+ $# \\065 # $me  z",
                    true);
    expected.append("!");
    EXPECT_EQ(describe(result.line), describe(expected));
    EXPECT_EQ(host.asked, Asked{});
}

TEST(ExpandIdentifiers, PromptsAskInOrderAndCancellingHalts) {
    FakeExpansionHost host = standardHost();
    host.answers = {std::string("bye now"), std::string("$?=\"again\"")};
    Expansion result =
        ExpandIdentifiers(host, CommandText("/kick # bob $?=\"Reason please\" $?=\"More\""));
    EXPECT_FALSE(result.halt);
    // The second answer contains a prompt, which is put in as text and not asked again.
    EXPECT_EQ(result.line.text(), "/kick #a bob bye now $?=\"again\"");
    EXPECT_EQ(host.asked, (Asked{"prompt Reason please", "prompt More"}));

    host.asked.clear();
    // With no answer left, the first prompt is cancelled, the line halts and the second prompt is
    // never asked.
    result = ExpandIdentifiers(host, CommandText("/kick # $1 $?=\"Reason\" $?=\"Never\""));
    EXPECT_TRUE(result.halt);
    EXPECT_EQ(host.asked, Asked{"prompt Reason"});
}

TEST(ExpandIdentifiers, AnEmptyAnswerHaltsOnlyARequiredPrompt) {
    FakeExpansionHost host = standardHost();
    host.answers = {std::string(), std::string()};
    // An empty answer to a plain prompt leaves an empty place, so the spaces on both sides of it
    // remain.
    EXPECT_EQ(ExpandIdentifiers(host, CommandText("/x $?=\"R\" y")).line.text(), "/x  y");
    EXPECT_TRUE(ExpandIdentifiers(host, CommandText("/x $$?=\"R\" y")).halt);
    EXPECT_EQ(host.asked, (Asked{"prompt R", "prompt R"}));
}

TEST(ExpandIdentifiers, AMissingRequiredValueHaltsBeforeAnythingIsAsked) {
    FakeExpansionHost host = standardHost();
    // Required values are checked before any request, even requests written earlier in the line.
    EXPECT_TRUE(ExpandIdentifiers(host, CommandText("/x $?=\"R\" $read f $$empty")).halt);
    EXPECT_EQ(host.asked, Asked{});
}

TEST(ExpandIdentifiers, FileDialogTakesDefaultAndTitleAndOnlyTheFirstWord) {
    FakeExpansionHost host = standardHost();
    host.chosenFile = "/home/u/a file.txt";
    Expansion result = ExpandIdentifiers(
        host, CommandText("/dcc send bob $file \"/tmp/*.txt\",\"Pick one\" $file"));
    // The line's second $file stays as written and is not asked for.
    EXPECT_EQ(result.line.text(), "/dcc send bob /home/u/a file.txt $file");
    // $-FILE matches in any case, trims the spaces around its default and gives the name without
    // its folder.
    result = ExpandIdentifiers(host, CommandText("/play $-FILE \" x.wav \""));
    EXPECT_EQ(result.line.text(), "/play a file.txt");
    result = ExpandIdentifiers(host, CommandText("/play $file"));
    EXPECT_EQ(result.line.text(), "/play /home/u/a file.txt");
    EXPECT_EQ(host.asked, (Asked{"file /tmp/*.txt|Pick one", "file x.wav|", "file |"}));
}

TEST(ExpandIdentifiers, FileDialogCancelledOrEmptyWhenRequiredHalts) {
    FakeExpansionHost host = standardHost();
    // chosenFile is unset, so the dialog is cancelled and even a plain $file halts; an empty
    // choice halts only $$file.
    EXPECT_TRUE(ExpandIdentifiers(host, CommandText("/play $file")).halt);
    host.chosenFile = "";
    EXPECT_FALSE(ExpandIdentifiers(host, CommandText("/play $file")).halt);
    EXPECT_TRUE(ExpandIdentifiers(host, CommandText("/play $$file")).halt);
}

TEST(ExpandIdentifiers, ReadIniTakesFourWordsAndMissingOnesAreEmpty) {
    FakeExpansionHost host = standardHost();
    host.ini = {{"Nick", "zed"}};
    EXPECT_EQ(
        ExpandIdentifiers(host, CommandText("/nick $readini my.ini Main Nick anon !")).line.text(),
        "/nick zed !");
    EXPECT_EQ(
        ExpandIdentifiers(host, CommandText("/nick $readini my.ini Main Other anon")).line.text(),
        "/nick anon");
    // With only a file name, the section, key and fallback are empty, and the empty result keeps
    // its place, leaving the trailing space.
    EXPECT_EQ(ExpandIdentifiers(host, CommandText("/nick $readini my.ini")).line.text(), "/nick ");
    EXPECT_EQ(host.asked,
              (Asked{"ini my.ini|Main|Nick|anon", "ini my.ini|Main|Other|anon", "ini my.ini|||"}));
}

TEST(ExpandIdentifiers, DdeAsksForTheActiveItemUnlessOneIsGiven) {
    FakeExpansionHost host = standardHost();
    host.ddeReply = "song";
    // Two words give the service and topic, with the item "active"; any further words are all
    // consumed and joined with commas as the item.
    EXPECT_EQ(ExpandIdentifiers(host, CommandText("/me plays $dde winamp now")).line.text(),
              "/me plays song");
    EXPECT_EQ(ExpandIdentifiers(host, CommandText("/me $dde winamp now title full")).line.text(),
              "/me song");
    EXPECT_EQ(host.asked, (Asked{"dde winamp|now|active", "dde winamp|now|title,full"}));
}

struct ReadCase {
    const char* line;
    std::size_t random;
    const char* expected; // nullptr: halts
};

TEST(ExpandIdentifiers, ReadTakesTheNumberedLineOrAnyLineAtRandom) {
    // -l counts from 1 in either case; a number out of range, or no number, falls back to
    // RandomIndex, so "-l 9" with randomIndex 1 gives "two".
    for (const ReadCase& row : {ReadCase{"/say $read -l 2 f.txt", 0, "/say two"},
                                ReadCase{"/say $read -L 3 f.txt", 0, "/say three"},
                                ReadCase{"/say $read -l 9 f.txt", 1, "/say two"},
                                ReadCase{"/say $read -l 0 f.txt", 0, "/say one"},
                                ReadCase{"/say $read -l x f.txt", 2, "/say three"},
                                ReadCase{"/say $read f.txt !", 2, "/say three !"},
                                ReadCase{"/say $$read f.txt", 0, "/say one"}}) {
        FakeExpansionHost host = standardHost();
        host.lines = {"one", "two", "three"};
        host.randomIndex = row.random;
        EXPECT_EQ(ExpandIdentifiers(host, CommandText(row.line)).line.text(), row.expected)
            << row.line;
        EXPECT_EQ(host.asked, Asked{"read f.txt"}) << row.line;
    }
}

TEST(ExpandIdentifiers, ReadOfAnEmptyFileGivesNothingAndHaltsWhenRequired) {
    FakeExpansionHost host = standardHost();
    // An empty file gives an empty value that keeps its place, hence the two spaces.
    EXPECT_EQ(ExpandIdentifiers(host, CommandText("/say $read f.txt !")).line.text(), "/say  !");
    EXPECT_TRUE(ExpandIdentifiers(host, CommandText("/say $$read f.txt")).halt);
}

TEST(ExpandIdentifiers, ReadFailureEndsTheExpansionWithAnError) {
    FakeExpansionHost host = standardHost();
    host.unreadable = true;
    // The host's CommandError leaves ExpandIdentifiers instead of becoming an empty value.
    EXPECT_THROW(ExpandIdentifiers(host, CommandText("/say $read gone.txt")), CommandError);
}

TEST(ExpandIdentifiers, FileNamesFromLiteralTextAreMarked) {
    FakeExpansionHost host = standardHost();
    CommandText line("/say $read ");
    line.append("f.txt", true);
    line.append(" $readini ");
    line.append("x.ini", true);
    line.append(" a b c");
    ExpandIdentifiers(host, line);
    // Names from literal text reach the host marked, and the ini request comes before the read
    // although $read is written first.
    EXPECT_EQ(host.asked, (Asked{"ini {x.ini}|a|b|c", "read {f.txt}"}));
}

} // namespace
} // namespace kelrin::test

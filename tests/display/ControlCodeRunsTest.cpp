/*
 * Checks how the console splits one added line into styled runs, one table case per control code
 * or smiley rule, through the ConsoleTest fixture. Each case adds its text with AddFg and compares
 * runsOf(RawLine(0)) with the expected runs, given as text, foreground, background, style, font
 * kind, the codes recorded at the run's start and, for smileys, a negative number. Runs end after
 * each space, and codes still pending at the end of a line make an empty last run. The tests after
 * the table cover the bold colour left at the font colour, glyph lines and per-console palettes.
 */
#include "ConsoleFixture.h"

namespace kelrin::test {
namespace {

// One-letter names keep the table rows short: D and W are the colours a run has with no code, M
// the main font.
constexpr TColor D = kDefaultFg;
constexpr TColor W = clWindow; // the console's Color: the default background
// Bold and italic get colours unlike the default so a case can see whether a toggle switched the
// foreground.
constexpr TColor kBold = rgb(0xB0, 0x00, 0x0B);
constexpr TColor kItalic = rgb(0x17, 0x01, 0x1C);
constexpr TColor kLink = rgb(0x00, 0x80, 0x00);
constexpr TColor kRed = rgb(0xFF, 0, 0);
constexpr TColor kNavy = rgb(0, 0, 0x80);
constexpr TColor kBlue = rgb(0, 0, 0xFF);
constexpr TColor kOrange = rgb(0xFF, 0x80, 0x00);
constexpr TColor kBlack = rgb(0, 0, 0);
constexpr TColor kWhite = rgb(0xFF, 0xFF, 0xFF);
constexpr TColor kGreen = rgb(0, 0x80, 0);
constexpr TColor kYellow = rgb(0xFF, 0xFF, 0);
constexpr auto M = TFontKind::Main;

// One table row; the name becomes the test name and is all operator<< prints, so a failure names
// the case instead of dumping bytes.
struct RunCase {
    const char* name;
    std::string text;
    std::vector<StyledRun> runs;
    friend std::ostream& operator<<(std::ostream& out, const RunCase& c) { return out << c.name; }
};

// Parameterised on RunCase so every row runs the same body.
class ControlCodeRuns : public ConsoleTest, public testing::WithParamInterface<RunCase> {};

TEST_P(ControlCodeRuns, SplitsTheLineIntoStyledRuns) {
    console.SetBoldColor(kBold);
    console.SetItalicColor(kItalic);
    // Added with the default foreground D, so runs without a colour code expect D.
    console.AddFg(D, GetParam().text);
    EXPECT_EQ(runsOf(console.RawLine(0)), GetParam().runs);
}

// Worked rules from the table: a colour index takes at most two digits and wraps at sixteen, so 16
// gives white and 99 gives 99 - 96 = 3, green; a background needs a digit after the comma, else
// the comma stays text; \x04 hex colours apply but are not recorded among the codes; an ANSI
// intensity of 2 changes nothing while extra parameters reset; a smiley counts only when it is not
// glued to a word.
INSTANTIATE_TEST_SUITE_P(
    Codes, ControlCodeRuns,
    testing::Values(
        RunCase{"WordsKeepTheirSpace", "hello world", {{"hello ", D, W}, {"world", D, W}}},
        RunCase{"TrailingSpaceLeavesAnEmptyLastRun", "a ", {{"a ", D, W}, {"", D, W}}},
        RunCase{"EmptyLine", "", {{"", D, W}}},
        RunCase{"TabAndOtherBytesAreText",
                "a\tb\x05"
                "c mm",
                {{"a\tb\x05"
                  "c ",
                  D, W},
                 {"mm", D, W}}},
        RunCase{"ColourAndBackground",
                "\x03"
                "4,2red on",
                {{"red ", kRed, kNavy, 0, M,
                  "\x03"
                  "4,2"},
                 {"on", kRed, kNavy}}},
        RunCase{"CommaFirstSetsOnlyBackground", "\x03,2x", {{"x", D, kNavy, 0, M, "\x03,2"}}},
        RunCase{"BareCodeResets",
                "\x03"
                "4a\x03 b",
                {{"a", kRed, W, 0, M,
                  "\x03"
                  "4"},
                 {" ", D, W, 0, M, "\x03"},
                 {"b", D, W}}},
        RunCase{"ThirdDigitIsText",
                "\x03"
                "123",
                {{"3", kBlue, W, 0, M,
                  "\x03"
                  "12"}}},
        RunCase{"NumbersWrapAtSixteen",
                "\x03"
                "16a\x03"
                "99b",
                {{"a", kWhite, W, 0, M,
                  "\x03"
                  "16"},
                 {"b", kGreen, W, 0, M,
                  "\x03"
                  "99"}}},
        RunCase{"CommaWithoutDigitStaysInText",
                "\x03"
                "4,2a\x03"
                "8,x",
                {{"a", kRed, kNavy, 0, M,
                  "\x03"
                  "4,2"},
                 {",x", kYellow, W, 0, M,
                  "\x03"
                  "8"}}},
        RunCase{"BackgroundTakesTwoDigits",
                "\x03"
                "1,234",
                {{"4", kBlack, kOrange, 0, M,
                  "\x03"
                  "1,23"}}},
        RunCase{"HexColourIsNotRecorded",
                "\x04"
                "FF8000x",
                {{"x", kOrange, W}}},
        RunCase{"HexWithBackground",
                "\x04"
                "ff8000,0000FFx",
                {{"x", kOrange, kBlue}}},
        RunCase{"SeventhHexDigitIsText",
                "\x04"
                "FF8000A",
                {{"A", kOrange, W}}},
        RunCase{"ShortHexResetsAndStays",
                "\x03"
                "4x\x04"
                "FF8 y",
                {{"x", kRed, W, 0, M,
                  "\x03"
                  "4"},
                 {"FF8 ", D, W},
                 {"y", D, W}}},
        RunCase{"ShortHexBeforeCommaChangesNothing",
                "\x03"
                "4x\x04"
                "FF8,y",
                {{"x", kRed, W, 0, M,
                  "\x03"
                  "4"},
                 {"FF8,y", kRed, W}}},
        RunCase{"AnsiBright", "\x1b[1;31mx", {{"", kRed, W}, {"x", kRed, W}}},
        RunCase{"AnsiNormalWhite",
                "\x1b[0;37mx",
                {{"", rgb(0xFA, 0xEB, 0xD7), W}, {"x", rgb(0xFA, 0xEB, 0xD7), W}}},
        RunCase{"AnsiWithoutIntensityIsBright", "\x1b[31mx", {{"", kRed, W}, {"x", kRed, W}}},
        RunCase{"AnsiOtherIntensityChangesNothing", "\x1b[2;31mx", {{"", D, W}, {"x", D, W}}},
        RunCase{
            "AnsiBackground", "\x1b[0;44mx", {{"", D, rgb(0, 0, 0xCC)}, {"x", D, rgb(0, 0, 0xCC)}}},
        RunCase{"AnsiBrightBlackBackground", "\x1b[1;40mx", {{"", D, kBlack}, {"x", D, kBlack}}},
        RunCase{"AnsiResets",
                "\x02\x03"
                "4a\x1b[0mb",
                {{"a", kRed, W, fsBold, M,
                  "\x02\x03"
                  "4"},
                 {"", D, W},
                 {"b", D, W}}},
        RunCase{"AnsiWithMoreParametersResets",
                "\x03"
                "4a\x1b[1;31;40mb",
                {{"a", kRed, W, 0, M,
                  "\x03"
                  "4"},
                 {"", D, W},
                 {"b", D, W}}},
        RunCase{"UnendedEscapeIsDroppedNotTheText",
                "a\x1b[1;31 b",
                {{"a", D, W}, {"[1;31 ", D, W}, {"b", D, W}}},
        RunCase{"BoldSwitchesToBoldColour",
                "\x02"
                "b\x02n",
                {{"b", kBold, W, fsBold, M, "\x02"}, {"n", D, W, 0, M, "\x02"}}},
        RunCase{"BoldOffRestoresTheLineColourAfterAColourCode",
                "\x02\x03"
                "4b\x02n",
                {{"b", kRed, W, fsBold, M,
                  "\x02\x03"
                  "4"},
                 {"n", D, W, 0, M, "\x02"}}},
        RunCase{"Italic", "\x16i", {{"i", kItalic, W, fsItalic, M, "\x16"}}},
        RunCase{"Underline",
                "\x1fu\x1fv",
                {{"u", D, W, fsUnderline, M, "\x1f"}, {"v", D, W, 0, M, "\x1f"}}},
        RunCase{"LinkToggle", "\x01www\x01 x", {{"www", kLink, W}, {" ", D, W}, {"x", D, W}}},
        RunCase{"PlainResetsEverything",
                "\x02\x03"
                "4,2\x11"
                "b\x0fp",
                {{"b", kRed, kNavy, fsBold, TFontKind::Fixed,
                  "\x02\x03"
                  "4,2\x11"},
                 {"p", D, W, 0, M, "\x0f"}}},
        RunCase{"FontToggles",
                "\x11"
                "f\x11m\x12s\x13w\x17x\x19y",
                {{"f", D, W, 0, TFontKind::Fixed, "\x11"},
                 {"m", D, W, 0, M, "\x11"},
                 {"s", D, W, 0, TFontKind::Symbol, "\x12"},
                 {"w", D, W, 0, TFontKind::Wingding, "\x13"},
                 {"x", D, W, 0, M, "\x13"},
                 {"y", D, W, 0, TFontKind::Webding, "\x19"}}},
        RunCase{"CodesAtTheEndGoToTheLastRun",
                "x\x02",
                {{"x", D, W}, {"", kBold, W, fsBold, M, "\x02"}}},
        RunCase{"SmileyBetweenWords",
                "hello :) there",
                {{"hello ", D, W}, {":)", D, W, 0, M, "", -1}, {" ", D, W}, {"there", D, W}}},
        RunCase{"SmileyThenLetter", ":)x", {{":)", D, W, 0, M, "", -1}, {"x", D, W}}},
        RunCase{"SmileyGluedToAWordIsText", "a:) b:D", {{"a:) ", D, W}, {"b:D", D, W}}},
        RunCase{"SmileysAreCaseSensitive",
                ":d :x",
                {{":d ", D, W}, {":x", D, W, 0, M, "", -6}, {"", D, W}}},
        RunCase{"LongerSmiley",
                ">:( %(",
                {{">:(", D, W, 0, M, "", -4}, {" ", D, W}, {"%(", D, W, 0, M, "", -8}, {"", D, W}}},
        RunCase{"SmileyAfterACode",
                "\x02;)",
                {{";)", kBold, W, fsBold, M, "\x02", -9}, {"", kBold, W, fsBold}}},
        RunCase{"SmileyAfterColourArguments",
                "\x03"
                "4:o",
                {{":o", kRed, W, 0, M,
                  "\x03"
                  "4",
                  -7},
                 {"", kRed, W}}},
        RunCase{"ColourDigitsAreNotASmiley",
                "\x03"
                "8)",
                {{")", kYellow, W, 0, M,
                  "\x03"
                  "8"}}}),
    [](const testing::TestParamInfo<RunCase>& info) { return info.param.name; });

// No bold colour is set here, and the runs show \x02 adding only fsBold while the foreground stays
// the default.
TEST_F(ConsoleTest, BoldColourEqualToTheFontColourLeavesTheForegroundAlone) {
    console.AddFg(kDefaultFg, "\x02"
                              "a\x02"
                              "b");
    EXPECT_EQ(runsOf(console.RawLine(0)),
              (std::vector<StyledRun>{{"a", kDefaultFg, clWindow, fsBold, TFontKind::Main, "\x02"},
                                      {"b", kDefaultFg, clWindow, 0, TFontKind::Main, "\x02"}}));
}

// AddBmp puts glyph 2 into an empty first run marked Stamped, ahead of the text run, and gives the
// line the reactor's current time.
TEST_F(ConsoleTest, GlyphIsAStampedEmptyFirstRun) {
    console.AddBmp(2, kDefaultFg, "joins");
    const TRawLine line = console.RawLine(0);
    ASSERT_EQ(line.Parts.size(), 2u);
    EXPECT_EQ(line.Parts[0].Glyph, 2);
    EXPECT_EQ(line.Parts[0].Text, "");
    EXPECT_TRUE(line.Parts[0].Stamped);
    EXPECT_FALSE(line.Parts[1].Stamped);
    EXPECT_EQ(line.Time, reactor.now());
}

// Two consoles share one reactor and measurer but only one switches to the PIRCH theme, so code 7
// must read differently in each; a palette shared between consoles would fail this.
TEST_F(ConsoleTest, EachConsoleKeepsItsOwnPalette) {
    TCustomConsole channel{reactor, measurer};
    channel.SetFourBitColorTheme(T4bitColor::PIRCHColor);
    TCustomConsole server{reactor, measurer};
    channel.AddFg(kDefaultFg, "\x03"
                              "7x");
    server.AddFg(kDefaultFg, "\x03"
                             "7x");
    EXPECT_EQ(channel.RawLine(0).Parts[0].FgColor, rgb(0x80, 0x80, 0x00));
    EXPECT_EQ(server.RawLine(0).Parts[0].FgColor, rgb(0xFF, 0x80, 0x00));
}

} // namespace
} // namespace kelrin::test

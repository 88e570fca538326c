/*
 * Fills a console with a demonstration of what it can show: colour rows, backgrounds, a 24-bit
 * gradient, styles, fonts, ANSI sequences, links, smileys, wrapping text and one line per
 * glyph-tagged kind of line. Helpers build each line as a string with embedded control codes.
 * fillConsoleDemo first sets the console's colours and options from the default named colours,
 * then adds the lines in a fixed order.
 */
#include "ConsoleDemo.h"

#include "display/CustomConsole.h"
#include "display/Links.h"
#include "display/NamedColors.h"

#include <array>
#include <cstdio>
#include <string>

namespace kelrin {

namespace {

// Indexed by colour number 0 to 15; foregroundRow labels colour code i with entry i.
constexpr std::array<const char*, 16> kColourNames = {
    "white",  "black", "navy", "green", "red",  "maroon",  "purple", "orange",
    "yellow", "lime",  "teal", "cyan",  "blue", "magenta", "grey",   "silver"};

// Zero-pads to two digits, so 7 gives "07". The 3-byte buffer holds two digits and the terminator,
// so only 0 to 99 fit whole.
std::string twoDigits(int n) {
    char text[3];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

// Six upper-case hex digits, so (255, 128, 0) gives "FF8000"; each part must be 0 to 255 to fill
// exactly two digits.
std::string hex(int r, int g, int b) {
    char text[7];
    std::snprintf(text, sizeof text, "%02X%02X%02X", r, g, b);
    return text;
}

// Covers indices from up to to, excluding to. Index 0 alone also gets ",01", which gives it entry
// 1's colour as a background.
std::string foregroundRow(int from, int to) {
    std::string line;
    for (int i = from; i < to; ++i)
        line += "\x03" + twoDigits(i) + (i == 0 ? ",01" : "") + kColourNames[i] + "\x03 ";
    return line;
}

// Each colour as a background, numbered in black or white, whichever reads.
std::string backgroundRow() {
    std::string line = "\x0f"
                       "backgrounds: ";
    for (int i = 0; i < 16; ++i) {
        // These indices get text colour 00 and the rest 01, so index 2 is coded "00,02" and index
        // 4 "01,04".
        const bool dark =
            i == 1 || i == 2 || i == 3 || i == 5 || i == 6 || i == 10 || i == 12 || i == 14;
        line += "\x03" + std::string(dark ? "00," : "01,") + twoDigits(i) + "\xC2\xA0" +
                twoDigits(i) + "\xC2\xA0\x03 ";
    }
    return line;
}

std::string gradient() {
    std::string line = "24-bit: ";
    // Red holds at 255 while green climbs by 21 over steps 0 to 11 (0 to 231). Then green holds at
    // 255 while red falls by 21, reaching 24 at step 23, and blue stays 64. Step 20, for instance,
    // gives 57FF40.
    for (int step = 0; step < 24; ++step) {
        const int r = step < 12 ? 255 : 255 - (step - 12) * 21;
        const int g = step < 12 ? step * 21 : 255;
        line += "\x04" + hex(0, 0, 0) + "," + hex(r, g, 64) + "\xC2\xA0\xC2\xA0";
    }
    return line + "\x0f \x04"
                  "FF8000orange \x04"
                  "2060C0steel blue";
}

// Adds four lines, one each for styles, colour pairs, font switches and ANSI escape sequences, all
// in the output foreground.
void addStyles(TCustomConsole& console, TColor fg) {
    console.AddFg(fg, "styles: \x02"
                      "bold\x02 \x16italic\x16 \x1funderline\x1f \x02\x16\x1f"
                      "all three\x0f plain \x02\x03"
                      "04bold red\x0f \x16\x03"
                      "12italic blue");
    console.AddFg(fg, "reverse: \x03"
                      "00,01 white on black \x03 \x03"
                      "08,02 yellow on navy \x03 \x03"
                      "01,08 black on yellow \x03 \x03"
                      "09,05 lime on maroon ");
    console.AddFg(fg, "fonts: \x11"
                      "fixed: int main() { return 0; }\x11 \x12symbol\x12 \x13wingding\x13 "
                      "\x19webding\x19 back to the main font");
    console.AddFg(fg,
                  "ANSI: \x1b[0;31mred \x1b[1;31mbright red \x1b[0;32mgreen "
                  "\x1b[1;34mbright blue \x1b[0;40m\x1b[0;37mantique white on black\x1b[0m reset");
}

struct LineType {
    int glyph;
    NamedColor colour;
    const char* text;
};

constexpr std::array<LineType, 17> kLineTypes = {{
    {1, NamedColor::clAction, "alice waves at everyone"},
    {2, NamedColor::clJoin, "bob (bob@example.net) has joined #kelrin"},
    {3, NamedColor::clPart, "carol (carol@example.org) has left #kelrin"},
    {4, NamedColor::clQuit, "dave (dave@example.com) Quit (Leaving)"},
    {5, NamedColor::clNotice, "-erin- the meeting starts in ten minutes"},
    {6, NamedColor::clTopic, "frank changes topic to 'Release day!'"},
    {7, NamedColor::clMode, "grace sets mode: +o heidi"},
    {8, NamedColor::clKick, "ivan was kicked by grace (flooding)"},
    {9, NamedColor::clCtcp, "Received a CTCP VERSION from judy"},
    {10, NamedColor::clDCC, "DCC SEND of notes.txt (12 kB) from mallory"},
    {11, NamedColor::clNick, "oscar is now known as oscar_away"},
    {12, NamedColor::clStatus, "Connected to irc.example.net"},
    {13, NamedColor::clError, "Cannot join #secret (invite only)"},
    {14, NamedColor::clNotify, "peggy is on IRC"},
    {15, NamedColor::clMedia, "now playing: Sonata in C (3:12)"},
    {16, NamedColor::clIRCX, "IRCX mode is on"},
    {99, NamedColor::clOutputFg, "a note of another kind"},
}};

} // namespace

// Colours come from a default TNamedColors. The background, link, bold, italic and timestamp
// colours and the display options are all set before any line is added.
void fillConsoleDemo(TCustomConsole& console) {
    const TNamedColors colours;
    const TColor fg = colours.Get(NamedColor::clOutputFg);
    console.SetColor(colours.Get(NamedColor::clOutputBg));
    console.SetLinkColor(colours.Get(NamedColor::clHyperLink));
    console.SetBoldColor(colours.Get(NamedColor::clBoldText));
    console.SetItalicColor(colours.Get(NamedColor::clItalicText));
    console.SetTimestampColor(colours.Get(NamedColor::clTimestamp));
    console.SetTimeStamps(true);
    console.SetShowSmileys(true);
    console.SetWordWrap(true);
    console.SetUseHyperLinks(true);

    console.AddFg(fg, "\x02Kelrin IRC\x02 \xE2\x80\x94 the text console");
    console.AddFg(fg, foregroundRow(0, 8));
    console.AddFg(fg, foregroundRow(8, 16));
    console.AddFg(fg, backgroundRow());
    console.AddFg(fg, gradient());
    addStyles(console, fg);
    console.AddFg(fg, MarkLinks("<alice> links: https://example.org/kelrin www.example.net "
                                "and #kelrin",
                                2));
    console.AddFg(fg, "<bob> smileys: :) :( :D >:( 8) :x :o %( ;) all nine");
    console.AddFg(fg, "<carol> a long line wraps at the window edge and its continued lines "
                      "start a little further in, so a reader sees where one message ends and "
                      "the next begins. Caf\xC3\xA9, na\xC3\xAFve, "
                      "\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 "
                      "in UTF-8 show as they should.");
    console.AddFg(fg, "<dave> caf\xE9 in Windows-1252");
    // Each kind of line goes through AddBmp with its glyph number and named colour; the last
    // entry, 99, lies outside the run of 1 to 16 that the others use.
    for (const LineType& type : kLineTypes)
        console.AddBmp(type.glyph, colours.Get(type.colour), type.text);
}

} // namespace kelrin

/*
 * Builds reproducible benchmark text and a measurer that needs no fonts. mixedIrcLines draws a
 * nick prefix and then words from two fixed tables with a Mersenne Twister seeded with a constant.
 * As a result, every call with the same count returns the same lines in the same order.
 * FixedWidthMeasurer gives each character a fixed width and each line a fixed height, so wrap
 * points depend only on how many characters a string holds.
 */
#include "MixedIrcText.h"

#include "base/TextCodec.h"

#include <array>
#include <random>

namespace kelrin::bench {

namespace {

constexpr std::array<const char*, 8> kNicks = {"<alice> ",    "<bob> ",     "<Carol_> ", "<dave> ",
                                               "<eve|away> ", "<mallory> ", "<trent> ",  "<zoe> "};
constexpr std::array<const char*, 24> kWords = {"hello",
                                                "there",
                                                "how",
                                                "is",
                                                "everyone",
                                                "doing",
                                                "today",
                                                "the",
                                                "build",
                                                "passed",
                                                "again",
                                                "see",
                                                "www.example.com/page",
                                                "https://kelrin.example/issues/4",
                                                ":)",
                                                "#kelrin",
                                                "\x02"
                                                "bold\x02",
                                                "\x03"
                                                "4,1red\x03",
                                                "\x03"
                                                "12blue",
                                                "\x1f"
                                                "under\x1f",
                                                "caf\xE9",
                                                "na\xC3\xAFve",
                                                "\x16"
                                                "it\x16",
                                                "\x04"
                                                "FF8000hex"};

} // namespace

std::vector<std::string> mixedIrcLines(std::size_t count) {
    // The fixed seed gives every run and every benchmark the same text, so timings stay
    // comparable.
    std::mt19937 random(4);
    std::vector<std::string> lines;
    lines.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::string line = kNicks[random() % kNicks.size()];
        // Words are appended until the line reaches 80 bytes, so a line ends at 80 or more with
        // the last word past the mark. Every nick prefix is well under 80 bytes, so at least one
        // word always follows it.
        while (line.size() < 80) {
            line += kWords[random() % kWords.size()];
            line += ' ';
        }
        // This drops the space left after the last word.
        line.pop_back();
        lines.push_back(std::move(line));
    }
    return lines;
}

int FixedWidthMeasurer::textWidth(std::string_view utf8, TFontKind, TFontStyles) const {
    int chars = 0;
    // Width grows by 6 for each step to the offset nextCharOffset returns, not for each byte. A
    // string of 80 steps is 480 pixels, exactly the client width the console benchmarks set.
    for (std::size_t pos = 0; pos < utf8.size(); pos = nextCharOffset(utf8, pos))
        ++chars;
    return chars * 6;
}

int FixedWidthMeasurer::textHeight(TFontKind, TFontStyles) const {
    return 12;
}

} // namespace kelrin::bench

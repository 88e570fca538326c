/*
 * Tests how LineReader cuts appended byte chunks into lines. Each case appends its chunks one at a
 * time, drains every complete line after each append, and then compares the lines and the number
 * of bytes still waiting. A second suite gives the reader a 12-byte limit and checks that longer
 * lines are cut with a mark, that their rest is skipped and that the buffer stays bounded.
 */
#include "protocol/LineReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelrin {
namespace {

struct ReadCase {
    const char* name;
    std::vector<std::string> chunks;
    std::vector<std::string> lines;
    // Bytes held after the last chunk, such as 4 for the unfinished "NEXT".
    std::size_t pending;
};

class LineReaderTest : public testing::TestWithParam<ReadCase> {};

TEST_P(LineReaderTest, CutsLines) {
    LineReader reader;
    std::vector<std::string> lines;
    std::string line;
    for (const std::string& chunk : GetParam().chunks) {
        reader.append(chunk);
        // Draining stops at the first result other than Line, so a partial line waits for the next
        // chunk.
        while (reader.next(line) == LineReader::Result::Line)
            lines.push_back(line);
    }
    EXPECT_EQ(lines, GetParam().lines);
    EXPECT_EQ(reader.pending(), GetParam().pending);
}

// Only LF ends a line, and a single CR directly before it is dropped: "a\r\r\n" gives "a\r", while
// "a\rb\n" keeps its CR.
INSTANTIATE_TEST_SUITE_P(Chunks, LineReaderTest,
                         testing::Values(ReadCase{"CrLf", {"a b\r\nc\r\n"}, {"a b", "c"}, 0},
                                         ReadCase{"BareLf", {"a\nb\n"}, {"a", "b"}, 0},
                                         ReadCase{"OnlyOneCrDropped", {"a\r\r\n"}, {"a\r"}, 0},
                                         ReadCase{"CrAloneIsNoLineEnd", {"a\rb\n"}, {"a\rb"}, 0},
                                         ReadCase{"EmptyLines", {"\r\n\n"}, {"", ""}, 0},
                                         ReadCase{"PartialAcrossReads",
                                                  {"PRIV", "MSG #x :h", "i\r", "\nNEXT"},
                                                  {"PRIVMSG #x :hi"},
                                                  4},
                                         ReadCase{"NoLineEndYet", {"abc"}, {}, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CutCase {
    const char* name;
    std::vector<std::string> chunks;
    std::vector<std::string> lines;
};

// With a limit of 12 bytes a line keeps 6 and the mark " [cut]"; the rest of it is skipped
// as it arrives, and the next line is read as usual.
class LineReaderLimitTest : public testing::TestWithParam<CutCase> {};

TEST_P(LineReaderLimitTest, CutsLongLinesAndReadsOn) {
    LineReader reader(12);
    std::vector<std::string> lines;
    std::string line;
    for (const std::string& chunk : GetParam().chunks) {
        reader.append(chunk);
        while (reader.next(line) == LineReader::Result::Line)
            lines.push_back(line);
        // Holds after every chunk, including the 100-byte chunks of a line that is being skipped.
        EXPECT_LE(reader.pending(), 14u);
    }
    EXPECT_EQ(lines, GetParam().lines);
}

// A 13-byte line gives "123456 [cut]", 6 bytes plus the 6-byte mark, which is 12. In the character
// case 5 bytes and a two-byte character would make 7, so only the 5 are kept.
INSTANTIATE_TEST_SUITE_P(
    Limit, LineReaderLimitTest,
    testing::Values(
        CutCase{"LineOfTheLimitIsWhole", {"123456789012\r\n"}, {"123456789012"}},
        CutCase{"CrOfALineOfTheLimitMayComeLater", {"abcdefghijkl\r", "\n"}, {"abcdefghijkl"}},
        CutCase{"OneByteMoreIsCut", {"1234567890123\r\nnext\n"}, {"123456 [cut]", "next"}},
        CutCase{"TheRestIsSkippedAsItArrives",
                {"1234567890123", std::string(100, 'x'), std::string(100, 'y'), "\nnext\n"},
                {"123456 [cut]", "next"}},
        CutCase{"ACutNeverSplitsACharacter",
                {"12345\xC3\xA9" + std::string(20, 'x') + "\n"},
                {"12345 [cut]"}},
        CutCase{"EveryLongLineIsCut",
                {std::string(13, 'a') + "\n" + std::string(30, 'b') + "\n"},
                {"aaaaaa [cut]", "bbbbbb [cut]"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kelrin

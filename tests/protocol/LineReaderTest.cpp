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
    std::size_t pending;
};

class LineReaderTest : public testing::TestWithParam<ReadCase> {};

TEST_P(LineReaderTest, CutsLines) {
    LineReader reader;
    std::vector<std::string> lines;
    std::string line;
    for (const std::string& chunk : GetParam().chunks) {
        reader.append(chunk);
        while (reader.next(line) == LineReader::Result::Line)
            lines.push_back(line);
    }
    EXPECT_EQ(lines, GetParam().lines);
    EXPECT_EQ(reader.pending(), GetParam().pending);
}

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

TEST(LineReaderLimit, LineOfTheLimitPassesAndOneByteMoreIsRefused) {
    LineReader reader(8);
    std::string line;
    reader.append("12345678\n");
    EXPECT_EQ(reader.next(line), LineReader::Result::Line);
    EXPECT_EQ(line, "12345678");
    reader.append("abcdefgh\r");
    EXPECT_EQ(reader.next(line), LineReader::Result::NeedMore);
    reader.append("\n");
    EXPECT_EQ(reader.next(line), LineReader::Result::Line);
    EXPECT_EQ(line, "abcdefgh");

    reader.append("1234567");
    EXPECT_EQ(reader.next(line), LineReader::Result::NeedMore);
    reader.append("89");
    EXPECT_EQ(reader.next(line), LineReader::Result::TooLong);
}

TEST(LineReaderLimit, LongLineIsRefusedEvenWhenItsLineEndArrivedWithIt) {
    LineReader reader(8);
    std::string line;
    reader.append("ok\n12345678x\r\nlater\n");
    EXPECT_EQ(reader.next(line), LineReader::Result::Line);
    EXPECT_EQ(line, "ok");
    EXPECT_EQ(reader.next(line), LineReader::Result::TooLong);
}

} // namespace
} // namespace kelrin

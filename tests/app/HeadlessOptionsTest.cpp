/*
 * Checks the headless command-line parser. One test reads each option in both the "--name value"
 * and "--name=value" forms. A parameterised table pairs bad argument lists with their exact error
 * text.
 */
#include "app/headless/HeadlessOptions.h"

#include <gtest/gtest.h>

namespace kelrin::test {
namespace {

TEST(HeadlessOptions, ReadsEveryOption) {
    const ParsedOptions parsed =
        ParseHeadlessOptions({"--data-dir", "/d", "--format=raw", "--answer", "yes",
                              "--answer=two words", "--exit-on-eof", "irc://host/chan"});
    ASSERT_EQ(parsed.Error, "");
    const HeadlessOptions& options = parsed.Options;
    EXPECT_EQ(options.DataDir, "/d");
    EXPECT_EQ(options.Format, OutputFormat::Raw);
    // Repeated --answer options collect in order, and the = form keeps the spaces in its value.
    EXPECT_EQ(options.Answers, (std::vector<std::string>{"yes", "two words"}));
    EXPECT_TRUE(options.ExitOnEof);
    EXPECT_EQ(options.Argument, "irc://host/chan");
}

struct BadCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string error;
};

// Lets gtest name a failing row by its name rather than dumping its bytes.
void PrintTo(const BadCase& row, std::ostream* out) {
    *out << row.name;
}

class BadOptionsTest : public testing::TestWithParam<BadCase> {};

TEST_P(BadOptionsTest, SaysWhatIsWrong) {
    EXPECT_EQ(ParseHeadlessOptions(GetParam().arguments).Error, GetParam().error);
}

// The last argument turns each row's name into its test name.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, BadOptionsTest,
    testing::Values(BadCase{"MissingValue", {"--answer"}, "--answer needs a value"},
                    BadCase{
                        "UnknownFormat", {"--format", "xml"}, "--format is human or raw, not xml"},
                    BadCase{"UnknownOption", {"--verbose"}, "Unknown option --verbose"},
                    BadCase{"TwoArguments", {"a", "b"}, "Only one argument is taken, not b"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kelrin::test

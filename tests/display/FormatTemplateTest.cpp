/*
 * Table tests for FormatTemplate, which fills a pattern's placeholders from a list of string views
 * and returns the result. The Placeholders suite covers order, indexes, width, alignment,
 * precision and text passing through unchanged; the Hostile suite covers malformed patterns that
 * users can type.
 */
#include "display/FormatTemplate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelrin {
namespace {

struct TemplateCase {
    const char* name;
    std::string pattern;
    std::vector<std::string_view> args;
    std::string expected;
};

// gtest prints a case by its name only, since patterns hold control and NUL bytes.
void PrintTo(const TemplateCase& c, std::ostream* out) {
    *out << c.name;
}

class FormatTemplateTest : public testing::TestWithParam<TemplateCase> {};

TEST_P(FormatTemplateTest, Fills) {
    const TemplateCase& c = GetParam();
    // Among the hostile cases, missing arguments print nothing, %d, %x, %X and %p each use up an
    // argument yet print nothing, malformed specifiers are copied as written, and a huge width is
    // capped so the result is 1000 characters.
    EXPECT_EQ(FormatTemplate(c.pattern, c.args), c.expected);
}

// An index also moves the plain counter: in "%1:s %s %0:s %s" the fields take b, then c (the
// argument after index 1), then a, then b. Width and precision count UTF-8 characters when the
// text is valid UTF-8 and bytes otherwise, and a NUL in a pattern is kept.
INSTANTIATE_TEST_SUITE_P(
    Placeholders, FormatTemplateTest,
    testing::Values(
        TemplateCase{"InOrder", "%s has joined %s", {"bob", "#k"}, "bob has joined #k"},
        TemplateCase{"PercentSign", "100%% sure %s", {"bob"}, "100% sure bob"},
        TemplateCase{"Indexed", "%1:s kicked %0:s", {"bob", "op"}, "op kicked bob"},
        TemplateCase{"PlainContinuesAfterIndexed", "%1:s %s %0:s %s", {"a", "b", "c"}, "b c a b"},
        TemplateCase{"Width", "[%5s]", {"ab"}, "[   ab]"},
        TemplateCase{"LeftAligned", "[%-5s]", {"ab"}, "[ab   ]"},
        TemplateCase{"Precision", "[%.2s]", {"abcd"}, "[ab]"},
        TemplateCase{"IndexWidthPrecision", "[%1:-6.3s]", {"x", "abcdef"}, "[abc   ]"},
        TemplateCase{
            "WidthCountsUtf8Characters", "[%4.2s]", {"\xC3\xA9\xC3\xA8x"}, "[  \xC3\xA9\xC3\xA8]"},
        TemplateCase{"WidthCountsBytesOfOtherText", "[%.1s]", {"\xE9\xE8"}, "[\xE9]"},
        TemplateCase{"CapitalS", "%S", {"a"}, "a"},
        TemplateCase{
            "ExtraArgumentsDropped", "%s has left %s", {"bob", "#k", "bye"}, "bob has left #k"},
        TemplateCase{"CodesPassThrough",
                     "\x02%s\x02 \x03"
                     "4%s",
                     {"a", "b"},
                     "\x02"
                     "a\x02 \x03"
                     "4b"},
        TemplateCase{"NulInPattern", std::string("a\0%s", 4), {"b"}, std::string("a\0b", 3)}),
    [](const auto& info) { return std::string(info.param.name); });

// Users edit templates: none of these may fail or reach past the arguments.
INSTANTIATE_TEST_SUITE_P(
    Hostile, FormatTemplateTest,
    testing::Values(TemplateCase{"MorePlaceholdersThanArguments", "%s %s %s", {"a"}, "a  "},
                    TemplateCase{"NoArguments", "<%s>", {}, "<>"},
                    TemplateCase{"IndexBeyondArguments", "%5:s|%s", {"a", "b"}, "|"},
                    TemplateCase{"HugeIndex", "%99999999999999999999:s|%s", {"a"}, "|"},
                    TemplateCase{"NumberTypeTakesItsArgument", "%d/%s", {"a", "b"}, "/b"},
                    TemplateCase{"HexType", "%x%X%p", {"a", "b", "c"}, ""},
                    TemplateCase{"LonePercentAtEnd", "50%", {}, "50%"},
                    TemplateCase{"LonePercentAfterPlaceholder", "%s%", {"a"}, "a%"},
                    TemplateCase{"LonePercentBeforeSpace", "50% off %s", {"a"}, "50% off a"},
                    TemplateCase{"UnknownType", "%q %s", {"a"}, "%q a"},
                    TemplateCase{"IndexWithoutType", "%1:%s", {"a", "b"}, "%1:a"},
                    TemplateCase{"DashAtEnd", "%-", {"a"}, "%-"},
                    TemplateCase{"WidthAtEnd", "%12", {"a"}, "%12"},
                    TemplateCase{"StarWidth", "%*s", {"a"}, "%*s"},
                    TemplateCase{"DotWithoutDigits", "[%.s]", {"abc"}, "[]"},
                    TemplateCase{
                        "HugeWidthIsCapped", "%99999999999s", {"a"}, std::string(999, ' ') + "a"},
                    TemplateCase{"HugePrecision", "%.99999999999s", {"abc"}, "abc"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kelrin

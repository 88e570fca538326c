/*
 * Tests the line formats of TextOutput, and how AnsweredDialogs answers prompts from a list, with
 * each printed line collected in printed. Raw lines are tab-separated: window, colour index,
 * colour name or number, then escaped text. Human lines put the window in brackets and drop
 * formatting codes.
 */
#include "app/headless/TextOutput.h"

#include "app/headless/AnsweredDialogs.h"
#include "app/headless/HeadlessClient.h"

#include <gtest/gtest.h>

namespace kelrin::test {
namespace {

using Lines = std::vector<std::string>;

class TextOutputTest : public testing::Test {
protected:
    TextOutput output(OutputFormat format) {
        return TextOutput(
            format, [this](const std::string& line) { printed.push_back(line); },
            &HeadlessClient::ColorName);
    }

    Lines printed;
    const TNamedColors tags = HeadlessClient::NameTags();
};

TEST_F(TextOutputTest, RawLinesEscapeEveryControlByteAndTheBackslash) {
    TextOutput raw = output(OutputFormat::Raw);
    // Tab, backslash, carriage return, other control bytes and 0x7F are escaped, so a tab inside
    // the text cannot be taken for a field separator. Bytes at 0x80 and above pass through
    // unchanged.
    raw.Line("#a", 12, tags.Get(NamedColor::clStatus), "a\tb\\c\x02\x7F\r\xC3\xA9");
    // A colour with no name is written as its number.
    raw.Line("#a", 0, 255, "plain");
    EXPECT_EQ(printed, (Lines{"#a\t12\tclStatus\ta\\x09b\\\\c\\x02\\x7F\\x0D\xC3\xA9",
                              "#a\t0\t255\tplain"}));
}

TEST_F(TextOutputTest, HumanLinesHaveNoCodes) {
    TextOutput human = output(OutputFormat::Human);
    // The formatting codes are dropped together with their colour digits, and so is the tab.
    human.Line("#a", 12, tags.Get(NamedColor::clStatus),
               "\x02"
               "bold\x02 \x03"
               "4,8red\x03 \x04"
               "FF0000hex \x01link\x01 tab\there");
    EXPECT_EQ(printed, (Lines{"[#a] bold red hex link tabhere"}));
}

TEST_F(TextOutputTest, RecordsAreRawOnlyButPromptsAreWrittenInBoth) {
    TextOutput raw = output(OutputFormat::Raw);
    // Record fields are escaped the same way as text.
    raw.Record("#a", "caption", {"#a [+nt]: a\ttopic"});
    raw.Prompt("#a", "Enter password", "Key:", "");
    TextOutput human = output(OutputFormat::Human);
    human.Record("#a", "close");
    // Human output skips records but writes prompts as "[?] title: text -> answer".
    human.Prompt("#a", "Are you sure?", "Continue?", "No");
    EXPECT_EQ(printed,
              (Lines{"#a\t@caption\t#a [+nt]: a\\x09topic", "#a\t@prompt\tEnter password\tKey:\t",
                     "[?] Are you sure?: Continue? -> No"}));
}

TEST_F(TextOutputTest, AnswersAreTakenInOrderThenDefaultsApply) {
    TextOutput raw = output(OutputFormat::Raw);
    // The lambda gives the window name written before each prompt.
    AnsweredDialogs dialogs(raw, {"no", "secret", "#FF0000", "maybe"}, [] { return "*irc"; });
    EXPECT_EQ(dialogs.AskYesNoCancel("Are you sure?", "Continue?"), TModalResult::mrNo);
    EXPECT_EQ(dialogs.AskText("Enter password", "Key:", ""), "secret");
    // A colour answer is read as #RRGGBB hex.
    EXPECT_EQ(dialogs.PickColor(), rgb(0xFF, 0, 0));
    // An answer that is not a recognised choice gives Yes here. After the four answers are used
    // up, text and save prompts get no answer and print an empty one.
    EXPECT_EQ(dialogs.AskYesNoCancel("Are you sure?", "Again?"), TModalResult::mrYes);
    EXPECT_EQ(dialogs.AskText("Enter password", "Key:", ""), std::nullopt);
    EXPECT_EQ(dialogs.SaveFileName({"", {}, "x.log", "log"}), std::nullopt);
    EXPECT_EQ(printed,
              (Lines{"*irc\t@prompt\tAre you sure?\tContinue?\tNo",
                     "*irc\t@prompt\tEnter password\tKey:\tsecret",
                     "*irc\t@prompt\tColor\t\t#FF0000", "*irc\t@prompt\tAre you sure?\tAgain?\tYes",
                     "*irc\t@prompt\tEnter password\tKey:\t", "*irc\t@prompt\tSave\tx.log\t"}));
}

} // namespace
} // namespace kelrin::test

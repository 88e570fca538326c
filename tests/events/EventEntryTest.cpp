/*
 * Checks how one events-file line is parsed into its flags, kind, name, halt suffix and match
 * fields. It also checks how match fields are split from a command, and how an exclusion list
 * sorts texts and tests masks against them. Each case keeps the raw line beside every part it
 * expects, so a failure names the line.
 */
#include "events/EventEntry.h"

#include "events/ExclusionList.h"

#include <gtest/gtest.h>

namespace kelrin {
namespace {

TEST(EventEntry, ReadsFlagsKindAndHaltSuffix) {
    struct Case {
        const char* text;
        bool comment, op, exclusive, halt;
        const char* kind;
        const char* name;
        const char* fields;
    };
    // kind keeps the leading "@" and "=" while name drops them. A trailing ":-" sets halt; ":+" is
    // removed without setting it. Both suffixes are cut from fields.
    for (const Case& c : {
             Case{"ON TEXT:*hello*:#:/msg # Hi $nick", false, false, false, false, "ON TEXT",
                  "ON TEXT", "*hello*:#:/msg # Hi $nick"},
             Case{"ON TEXT:hi*:#:/notice $nick welcome:-", false, false, false, true, "ON TEXT",
                  "ON TEXT", "hi*:#:/notice $nick welcome"},
             Case{"ON JOIN:#:/echo x:+", false, false, false, false, "ON JOIN", "ON JOIN",
                  "#:/echo x"},
             Case{"@ON JOIN:#:/mode # +o $nick", false, true, false, false, "@ON JOIN", "ON JOIN",
                  "#:/mode # +o $nick"},
             Case{"@=ON JOIN:#:/echo hi", false, true, true, false, "@=ON JOIN", "ON JOIN",
                  "#:/echo hi"},
             // "@" counts only first, so it stays in the name and the entry never runs.
             Case{"=@ON JOIN:#:/echo hi", false, false, true, false, "=@ON JOIN", "@ON JOIN",
                  "#:/echo hi"},
             Case{"ON CONNECT:/echo a:b:-", false, false, false, true, "ON CONNECT", "ON CONNECT",
                  "/echo a:b"},
             Case{";ON TEXT:*:#:/beep", true, false, false, false, "", "", ""},
             Case{"", true, false, false, false, "", "", ""},
             Case{"ON CONNECT", false, false, false, false, "", "", ""},
         }) {
        EventEntry entry = EventEntry::parse(c.text);
        EXPECT_EQ(entry.text, c.text);
        EXPECT_EQ(entry.comment, c.comment) << c.text;
        EXPECT_EQ(entry.op, c.op) << c.text;
        EXPECT_EQ(entry.exclusive, c.exclusive) << c.text;
        EXPECT_EQ(entry.halt, c.halt) << c.text;
        EXPECT_EQ(entry.kind, c.kind) << c.text;
        EXPECT_EQ(entry.name, c.name) << c.text;
        EXPECT_EQ(entry.fields, c.fields) << c.text;
    }
}

TEST(EventEntry, SplitsMatchFieldsFromACommandThatMayHoldColons) {
    // With two fields asked, only the first two colons split, so the colon in 10:30 stays in the
    // command. When fewer fields are present than asked, the result is empty.
    std::optional<EventFields> text = splitEventFields("*hello*:#:/msg # it is 10:30", 2);
    ASSERT_TRUE(text);
    EXPECT_EQ(std::vector(text->list().begin(), text->list().end()),
              (std::vector<std::string_view>{"*hello*", "#"}));
    EXPECT_EQ(text->command, "/msg # it is 10:30");
    EXPECT_EQ(splitEventFields("/echo connected", 0)->command, "/echo connected");
    EXPECT_FALSE(splitEventFields("#only", 2)) << "a missing field matches nothing";
}

TEST(ExclusionList, SortedWithoutDuplicatesIgnoringCase) {
    ExclusionList list;
    // "on join:B!*@*" is dropped as a case-insensitive duplicate of "ON JOIN:b!*@*", and the
    // spelling added first is kept.
    for (const char* text : {"ON JOIN:b!*@*", "ON JOIN:*!*@*", "on join:B!*@*", "ON JOIN:a!*@*"})
        list.add(text);
    EXPECT_EQ(list.texts(),
              (std::vector<std::string>{"ON JOIN:*!*@*", "ON JOIN:a!*@*", "ON JOIN:b!*@*"}));
    // Each mask is used as a pattern against the stored texts. "*a!*@*" reaches "ON JOIN:a!*@*"
    // through its leading "*", and one match among the masks is enough.
    EXPECT_TRUE(list.excludes({"x!*@*", "*a!*@*"}));
    EXPECT_FALSE(list.excludes({"a!*@*"})) << "a mask without a leading * cannot match";
}

} // namespace
} // namespace kelrin

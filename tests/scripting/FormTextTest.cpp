/*
 * Checks readFormText, which turns the text of a window description into a tree of FormObject with
 * named properties, typed values and 1-based source lines. A successful read sets form and counts
 * the objects it kept and left out. A failed read leaves form empty and gives the first error with
 * its line. FormTextLimits caps the number of objects, which leaves objects out, and the nesting
 * depth and list length, which make the read fail.
 */
#include "scripting/FormText.h"

#include <gtest/gtest.h>

namespace kelrin::test {
namespace {

// Returns the first property with exactly this name, comparing case-sensitively, and throws if
// there is none so the test fails instead of reading a missing property.
const FormProperty& property(const FormObject& object, std::string_view name) {
    for (const FormProperty& property : object.properties) {
        if (property.name == name)
            return property;
    }
    throw std::runtime_error("no property " + std::string(name));
}

// An index in square brackets after the class is accepted and dropped, an object may omit its
// name, and objects counts every object including the form.
TEST(FormTextTest, ReadsObjectsInsideObjectsWithTheirLines) {
    const FormText text = readFormText("object Form1: TForm1\n"
                                       "  Caption = 'Main'\n"
                                       "  object Panel1: TPanel\n"
                                       "    object Button1: TButton [2]\n"
                                       "    end\n"
                                       "  end\n"
                                       "  object TLabel\n"
                                       "  end\n"
                                       "end\n");
    ASSERT_TRUE(text.form) << text.error;
    const FormObject& form = *text.form;
    EXPECT_EQ(form.name, "Form1");
    EXPECT_EQ(form.className, "TForm1");
    ASSERT_EQ(form.children.size(), 2u);
    ASSERT_EQ(form.children[0].children.size(), 1u);
    const FormObject& button = form.children[0].children[0];
    EXPECT_EQ(button.name, "Button1");
    EXPECT_EQ(button.className, "TButton");
    // line is the 1-based line of the object's own header.
    EXPECT_EQ(button.line, 4);
    EXPECT_EQ(form.children[1].name, "");
    EXPECT_EQ(form.children[1].className, "TLabel");
    EXPECT_EQ(text.objects, 4u);
    EXPECT_EQ(text.leftOut, 0u);
}

TEST(FormTextTest, ReadsEveryKindOfValue) {
    // The Caption joins pieces across a '+' at a line end: a doubled quote stands for one quote,
    // #13#10 for a line break, and a code above 255 such as #8364 is stored as its UTF-8 bytes.
    const FormText text = readFormText("object F: TForm\n"
                                       "  Caption = 'It''s'#13#10'two' +\n"
                                       "    ' more'#8364\n"
                                       "  Left = -5\n"
                                       "  Color = $80000005\n"
                                       "  Ratio = -2.5E1\n"
                                       "  Font.Style = [fsBold, fsItalic]\n"
                                       "  Anchors = []\n"
                                       "  Items.Strings = (\n"
                                       "    'a'\n"
                                       "    1)\n"
                                       "  Picture.Data = {\n"
                                       "    0A0b\n"
                                       "    0C}\n"
                                       "  Columns = <\n"
                                       "    item\n"
                                       "      Width = 10\n"
                                       "    end\n"
                                       "    item\n"
                                       "    end>\n"
                                       "  Source = Module1.Source\n"
                                       "end");
    ASSERT_TRUE(text.form) << text.error;
    const FormObject& form = *text.form;
    EXPECT_EQ(property(form, "Caption").value.text, "It's\r\ntwo more\xE2\x82\xAC");
    EXPECT_EQ(property(form, "Caption").line, 2);
    EXPECT_EQ(property(form, "Left").value.integer, -5);
    // A $ number is hex and keeps its full unsigned value.
    EXPECT_EQ(property(form, "Color").value.integer, 0x80000005);
    EXPECT_EQ(property(form, "Ratio").value.kind, FormValue::Kind::Real);
    EXPECT_DOUBLE_EQ(property(form, "Ratio").value.real, -25.0);
    const FormValue& style = property(form, "Font.Style").value;
    EXPECT_EQ(style.kind, FormValue::Kind::Set);
    ASSERT_EQ(style.items.size(), 2u);
    EXPECT_EQ(style.items[1].text, "fsItalic");
    EXPECT_TRUE(property(form, "Anchors").value.items.empty());
    const FormValue& items = property(form, "Items.Strings").value;
    EXPECT_EQ(items.kind, FormValue::Kind::List);
    ASSERT_EQ(items.items.size(), 2u);
    EXPECT_EQ(items.items[0].text, "a");
    EXPECT_EQ(items.items[1].kind, FormValue::Kind::Integer);
    // Binary data keeps its hex digits as written, in their original case, with the line breaks
    // between them removed.
    EXPECT_EQ(property(form, "Picture.Data").value.text, "0A0b0C");
    EXPECT_EQ(property(form, "Columns").value.kind, FormValue::Kind::Items);
    EXPECT_EQ(property(form, "Source").value.kind, FormValue::Kind::Name);
    EXPECT_EQ(property(form, "Source").value.text, "Module1.Source");
    EXPECT_EQ(property(form, "Source").line, 21);
}

// With a limit of 3, F, A and B fill it. C and everything inside it, D and its Caption, are
// dropped, so leftOut is 2 and F keeps only A.
TEST(FormTextTest, ObjectsPastTheLimitAreLeftOutWithWhatIsInsideThem) {
    FormTextLimits limits;
    limits.maxObjects = 3;
    const FormText text = readFormText("object F: TForm\n"
                                       "  object A: TPanel\n"
                                       "    object B: TLabel\n"
                                       "    end\n"
                                       "  end\n"
                                       "  object C: TPanel\n"
                                       "    Caption = 'late'\n"
                                       "    object D: TLabel\n"
                                       "    end\n"
                                       "  end\n"
                                       "end",
                                       limits);
    ASSERT_TRUE(text.form) << text.error;
    EXPECT_EQ(text.objects, 3u);
    EXPECT_EQ(text.leftOut, 2u);
    ASSERT_EQ(text.form->children.size(), 1u);
    EXPECT_EQ(text.form->children[0].children[0].name, "B");
}

struct BadText {
    const char* text;
    const char* error;
    int line;
};

void PrintTo(const BadText& bad, std::ostream* out) {
    *out << bad.error;
}

class FormTextErrors : public testing::TestWithParam<BadText> {};

// The limits are lowered so the depth and list-length errors are reachable with short texts.
TEST_P(FormTextErrors, NameTheFirstErrorAndItsLine) {
    FormTextLimits limits;
    limits.maxDepth = 3;
    limits.maxItems = 2;
    const FormText text = readFormText(GetParam().text, limits);
    EXPECT_FALSE(text.form);
    EXPECT_EQ(text.error, GetParam().error);
    EXPECT_EQ(text.errorLine, GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormTextErrors,
    testing::Values(
        BadText{"TPF0\x06TForm1", "'object' expected", 1},
        BadText{"object F: TForm\n  Caption 'x'\nend", "'=' expected", 2},
        BadText{"object F: TForm\n  Caption = 'open\nend", "Unterminated string", 2},
        BadText{"object F: TForm\n  Caption = 'a' +\n  Left = 1\nend", "String expected after '+'",
                3},
        BadText{"object F: TForm\n  Left = -x\nend", "Number expected", 2},
        BadText{"object F: TForm\n  Data = {0A zz}\nend", "Invalid binary data", 2},
        BadText{"object F: TForm\n  Data = {0A", "Unterminated binary data", 2},
        BadText{"object F: TForm\n  Left = 1\n", "Property name expected", 3},
        BadText{"inherited F: TForm2\nend", "Inherited and inline objects are not supported", 1},
        BadText{"object F: TForm\nend\nobject G: TForm\nend",
                "End of the form text expected after the form's 'end'", 3},
        BadText{"object F: TForm\n object A: TPanel\n  object B: TPanel\n   object C: TPanel\n"
                "   end\n  end\n end\nend",
                "Objects nested more than 3 deep", 4},
        BadText{"object F: TForm\n  Items.Strings = (\n 'a'\n 'b'\n 'c')\nend",
                "More than 2 values in one list", 5},
        BadText{"object F: TForm\n  Left = 99999999999999999999\nend", "Number too large", 2},
        BadText{"object F: TForm\n  Caption = #\nend", "Character code expected after '#'", 2}));

} // namespace
} // namespace kelrin::test

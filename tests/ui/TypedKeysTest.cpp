/*
 * Checks how a typed character, with or without Ctrl held, maps to an action in a memo and in a
 * single-line edit. It also checks the colour code that HexColorCode and AppendColorCode write,
 * which is \x04 followed by six hex digits.
 */
#include "ui/TypedKeys.h"

#include "ui/ColorCode.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace kelrin {

// Indexes the names by kind, so the array must follow the enumerators' order. Only Insert carries
// a code, which is printed in hex. The function sits in namespace kelrin so that gtest finds it
// beside the type.
void PrintTo(const TypedKeyAction& action, std::ostream* out) {
    static const char* const kinds[] = {"Default", "Insert", "ColorDialog", "Drop"};
    *out << kinds[action.kind];
    if (action.kind == TypedKeyAction::Insert)
        *out << " 0x" << std::hex << int(static_cast<unsigned char>(action.code));
}

namespace test {
namespace {

// typed is the character as delivered, so Ctrl+B arrives as '\x02'. memo and edit are the actions
// expected in each control.
struct KeyCase {
    const char* name;
    char typed;
    bool ctrl;
    TypedKeyAction memo;
    TypedKeyAction edit;
};

constexpr TypedKeyAction kDefault{};
constexpr TypedKeyAction kDrop{TypedKeyAction::Drop};
constexpr TypedKeyAction kDialog{TypedKeyAction::ColorDialog};
// Builds an Insert action for a control code.
constexpr TypedKeyAction insert(char code) {
    return {TypedKeyAction::Insert, code};
}

// The controls differ on Ctrl+M, which opens the dialog in the memo but is dropped in the edit.
// They also differ on Tab, which is dropped in the memo but inserts the italic code in the edit.
const KeyCase kKeyCases[] = {
    {"CtrlB_bold", '\x02', true, insert('\x02'), insert('\x02')},
    {"CtrlE_colourDialog", '\x05', true, kDialog, kDialog},
    {"CtrlM_colourDialogInMemoOnly", '\x0D', true, kDialog, kDrop},
    {"Enter_ignored", '\x0D', false, kDrop, kDrop},
    {"CtrlF_fixedFont", '\x06', true, insert('\x11'), insert('\x11')},
    {"CtrlI_italic", '\x09', true, insert('\x16'), insert('\x16')},
    {"Tab_nothingInMemo", '\x09', false, kDrop, insert('\x16')},
    {"CtrlEnter_ignored", '\x0A', true, kDrop, kDrop},
    {"CtrlBackspace_ignored", '\x7F', true, kDrop, kDrop},
    {"CtrlK_colour", '\x0B', true, insert('\x03'), insert('\x03')},
    {"CtrlN_italic", '\x0E', true, insert('\x16'), insert('\x16')},
    {"CtrlR_italic", '\x12', true, insert('\x16'), insert('\x16')},
    {"CtrlO_plain", '\x0F', true, insert('\x0F'), insert('\x0F')},
    {"CtrlS_symbolFont", '\x13', true, insert('\x12'), insert('\x12')},
    {"CtrlU_underline", '\x15', true, insert('\x1F'), insert('\x1F')},
    {"CtrlW_wingdings", '\x17', true, insert('\x13'), insert('\x13')},
    {"CtrlY_webdings", '\x19', true, insert('\x19'), insert('\x19')},
    {"CtrlV_pastes", '\x16', true, kDefault, kDefault},
    {"CtrlC_copies", '\x03', true, kDefault, kDefault},
    {"letter", 'k', false, kDefault, kDefault},
};

void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.name;
}

class TypedKeysTest : public testing::TestWithParam<KeyCase> {};

// Each case is checked in both controls.
TEST_P(TypedKeysTest, MapsLikeTheTable) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(MapTypedKey(c.typed, c.ctrl, InputControl::Memo), c.memo);
    EXPECT_EQ(MapTypedKey(c.typed, c.ctrl, InputControl::Edit), c.edit);
}

INSTANTIATE_TEST_SUITE_P(Keys, TypedKeysTest, testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Without Ctrl, '\x05' is dropped in the memo, but the edit still opens the dialog.
TEST(TypedKeysTest, CtrlEInTheMemoOpensTheDialogOnlyWithCtrlHeld) {
    EXPECT_EQ(MapTypedKey('\x05', false, InputControl::Memo), kDrop);
    EXPECT_EQ(MapTypedKey('\x05', false, InputControl::Edit), kDialog);
}

// The literals are split because a \x escape swallows every hex digit that follows, so "\x04FF"
// would read as a single character.
TEST(ColorCodeTest, WritesRedGreenBlueInUpperCaseHexAfterCode4) {
    EXPECT_EQ(HexColorCode(rgb(0xFF, 0, 0)), "\x04"
                                             "FF0000");
    EXPECT_EQ(HexColorCode(rgb(0x12, 0xAB, 0x0C)), "\x04"
                                                   "12AB0C");
    EXPECT_EQ(AppendColorCode("hi there", rgb(0, 0, 0xFF)), "hi there\x04"
                                                            "0000FF");
}

} // namespace
} // namespace test
} // namespace kelrin

/*
 * Checks how an alias name decides its kind, that the function-key names form a set of 96, and
 * which key and modifier combinations become an alias command and which are left to help or the
 * window system.
 */
#include "interpreter/AliasKind.h"

#include "interpreter/FunctionKeys.h"

#include <gtest/gtest.h>

#include <set>

namespace kelrin {

// Prints the action by using its kind's integer value as an index into the names, followed by its
// command.
void PrintTo(const FunctionKeyAction& action, std::ostream* out) {
    static const char* kinds[] = {"Command", "Help", "System"};
    *out << kinds[static_cast<int>(action.kind)] << ' ' << action.command;
}

namespace {

// A name wrapped in brackets is a script, even "[]". A function-key name is modifier letters A, C,
// S, in that order and each at most once, then F2 to F12 or ESC, in any case. Plain F1 and ESC
// with a modifier are ordinary aliases, and so are F1 with a modifier's absence, F0, F13, F05,
// out-of-order or doubled modifiers, and trailing text. AF1 and plain ESC are function keys.
TEST(AliasKind, ToldApartByName) {
    struct Case {
        const char* name;
        AliasKind kind;
    };
    for (Case c : {Case{"[GREET]", AliasKind::Script},   Case{"[]", AliasKind::Script},
                   Case{"[X", AliasKind::Alias},         Case{"X]", AliasKind::Alias},
                   Case{"[", AliasKind::Alias},          Case{"F5", AliasKind::FunctionKey},
                   Case{"csf5", AliasKind::FunctionKey}, Case{"ACSF12", AliasKind::FunctionKey},
                   Case{"AF1", AliasKind::FunctionKey},  Case{"esc", AliasKind::FunctionKey},
                   Case{"F1", AliasKind::Alias},         Case{"F13", AliasKind::Alias},
                   Case{"F0", AliasKind::Alias},         Case{"F05", AliasKind::Alias},
                   Case{"CAF5", AliasKind::Alias},       Case{"AAF5", AliasKind::Alias},
                   Case{"SCF5", AliasKind::Alias},       Case{"AESC", AliasKind::Alias},
                   Case{"F", AliasKind::Alias},          Case{"F5X", AliasKind::Alias},
                   Case{"GREET", AliasKind::Alias}})
        EXPECT_EQ(aliasKindOf(c.name), c.kind) << c.name;
}

// The 96 names contain no duplicates, each passes isFunctionKeyName, and the list runs from F2 to
// ESC.
TEST(AliasKind, NinetySixFunctionKeyNames) {
    std::vector<std::string> names = functionKeyNames();
    EXPECT_EQ(names.size(), 96u);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 96u);
    for (const std::string& name : names)
        EXPECT_TRUE(isFunctionKeyName(name)) << name;
    EXPECT_EQ(names.front(), "F2");
    EXPECT_EQ(names.back(), "ESC");
}

// Plain F1 gives Help. Plain or shifted F10, Alt or Ctrl with F4, Alt with F6, and Shift with Esc
// go to the system. Every other combination becomes a slash command of the modifier letters and
// key, so Ctrl+Shift+F5 gives /CSF5.
TEST(FunctionKeys, DispatchLeavesSomeKeysToTheWindowSystem) {
    using Kind = FunctionKeyAction::Kind;
    const KeyModifiers none, alt{true, false, false}, ctrl{false, true, false},
        shift{false, false, true}, ctrlShift{false, true, true}, all{true, true, true};
    struct Case {
        FunctionKey key;
        KeyModifiers held;
        FunctionKeyAction action;
    };
    for (const Case& c : {
             Case{FunctionKey::F1, none, {Kind::Help, ""}},
             Case{FunctionKey::F1, alt, {Kind::Command, "/AF1"}},
             Case{FunctionKey::F5, none, {Kind::Command, "/F5"}},
             Case{FunctionKey::F5, ctrlShift, {Kind::Command, "/CSF5"}},
             Case{FunctionKey::F12, all, {Kind::Command, "/ACSF12"}},
             Case{FunctionKey::F4, alt, {Kind::System, ""}},
             Case{FunctionKey::F4, ctrl, {Kind::System, ""}},
             Case{FunctionKey::F4, shift, {Kind::Command, "/SF4"}},
             Case{FunctionKey::F4, all, {Kind::Command, "/ACSF4"}},
             Case{FunctionKey::F6, alt, {Kind::System, ""}},
             Case{FunctionKey::F6, ctrl, {Kind::Command, "/CF6"}},
             Case{FunctionKey::F10, none, {Kind::System, ""}},
             Case{FunctionKey::F10, shift, {Kind::System, ""}},
             Case{FunctionKey::F10, ctrl, {Kind::Command, "/CF10"}},
             Case{FunctionKey::Esc, none, {Kind::Command, "/ESC"}},
             Case{FunctionKey::Esc, shift, {Kind::System, ""}},
         }) {
        FunctionKeyAction action = functionKeyAction(c.key, c.held);
        EXPECT_EQ(action, c.action) << "key " << static_cast<int>(c.key);
        // Each command, without its slash, must itself be a function-key name, so an alias defined
        // under that name is what runs.
        if (action.kind == Kind::Command) {
            EXPECT_TRUE(isFunctionKeyName(action.command.substr(1))) << action.command;
        }
    }
}

} // namespace
} // namespace kelrin

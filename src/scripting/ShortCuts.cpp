/*
 * Converts menu shortcuts between their integer form and text such as "Shift+Ctrl+O". keyName and
 * keyOf map a key code to its name and back, using letters and digits as themselves, F1 to F24,
 * and a table of named keys. shortCutToText names the low byte and puts the set modifier bits in
 * front of it. textToShortCut strips modifier prefixes in any order and case, then looks up what
 * remains. Text made by shortCutToText reads back to the same value.
 */
#include "scripting/ShortCuts.h"

#include "base/AsciiCase.h"

#include <array>

namespace kelrin {

namespace {

// Used for keys and for modifiers; for a modifier, key holds its bit rather than a key code.
struct KeyName {
    int key;
    std::string_view name;
};

// Keys that are neither a letter, a digit nor an F key; both directions search this table in
// order.
constexpr std::array<KeyName, 15> kKeyNames = {{
    {0x08, "BkSp"},
    {0x09, "Tab"},
    {0x0D, "Enter"},
    {0x1B, "Esc"},
    {0x20, "Space"},
    {0x21, "PgUp"},
    {0x22, "PgDn"},
    {0x23, "End"},
    {0x24, "Home"},
    {0x25, "Left"},
    {0x26, "Up"},
    {0x27, "Right"},
    {0x28, "Down"},
    {0x2D, "Ins"},
    {0x2E, "Del"},
}};

// Order here is the order in which shortCutToText writes modifiers, so Shift always comes before
// Ctrl, and Ctrl before Alt.
constexpr std::array<KeyName, 3> kModifiers = {{
    {kShortCutShift, "Shift+"},
    {kShortCutCtrl, "Ctrl+"},
    {kShortCutAlt, "Alt+"},
}};

// Codes 0x70 to 0x87 become F1 to F24: 0x70 - 0x6F = 1 and 0x87 - 0x6F = 24. An unknown code gives
// empty text, which shortCutToText treats as no shortcut.
std::string keyName(int key) {
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))
        return std::string(1, static_cast<char>(key));
    if (key >= 0x70 && key <= 0x87)
        return "F" + std::to_string(key - 0x6F);
    for (const KeyName& named : kKeyNames) {
        if (named.key == key)
            return std::string(named.name);
    }
    return {};
}

// A single character is upper-cased first, so "a" and "A" both give 'A'; longer names match
// without regard to case; 0 means no key.
int keyOf(std::string_view name) {
    if (name.size() == 1) {
        const char c = static_cast<char>(toUpperAscii(name[0]));
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            return c;
    }
    // Names F keys by building each of the 24 names through keyName, so both directions always
    // agree.
    for (int key = 0x70; key <= 0x87; ++key) {
        if (equalsIgnoreCase(name, keyName(key)))
            return key;
    }
    for (const KeyName& named : kKeyNames) {
        if (equalsIgnoreCase(name, named.name))
            return named.key;
    }
    return 0;
}

} // namespace

// For 0x4000 | 'O', the low byte gives "O" and the Ctrl bit adds "Ctrl+", giving "Ctrl+O". If the
// low byte has no name, the result is empty even when modifier bits are set.
std::string shortCutToText(int shortCut) {
    const std::string key = keyName(shortCut & 0xFF);
    if (key.empty())
        return {};
    std::string text;
    for (const KeyName& modifier : kModifiers) {
        if (shortCut & modifier.key)
            text += modifier.name;
    }
    return text + key;
}

int textToShortCut(std::string_view text) {
    int modifiers = 0;
    // Passes repeat until one strips nothing, so "ctrl+shift+o" works as well as "Shift+Ctrl+O". A
    // repeated prefix such as "Ctrl+Ctrl+X" sets the same bit twice. The strict size test leaves a
    // bare "Shift+" unstripped, so keyOf rejects it.
    for (bool found = true; found;) {
        found = false;
        for (const KeyName& modifier : kModifiers) {
            if (text.size() > modifier.name.size() &&
                equalsIgnoreCase(text.substr(0, modifier.name.size()), modifier.name)) {
                modifiers |= modifier.key;
                text.remove_prefix(modifier.name.size());
                found = true;
            }
        }
    }
    const int key = keyOf(text);
    // An unknown key gives 0 even when modifiers were read, so "Ctrl+Foo" names no shortcut.
    return key == 0 ? 0 : key | modifiers;
}

} // namespace kelrin

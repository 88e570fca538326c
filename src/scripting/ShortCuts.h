#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kelrin {

// A menu item's shortcut as scripts and form texts write it: a key code in the low byte and
// the modifiers as bits above it.
constexpr int kShortCutShift = 0x2000;
constexpr int kShortCutCtrl = 0x4000;
constexpr int kShortCutAlt = 0x8000;

// "Shift+Ctrl+O", "F5", "Del"; empty for 0 and for keys without a name.
std::string shortCutToText(int shortCut);
// The shortcut a text names, without regard to case; 0 when it names none.
int textToShortCut(std::string_view text);

} // namespace kelrin

#pragma once

#include "display/Color.h"

#include <string_view>

namespace kelrin {

class TNamedColors;

// How an owner-drawn nick list row looks, without the pixels.
struct NickListDrawing {
    // The text colour of a row that is not selected: the ignore list first, then the notify
    // list, then the symbol shown in front of the nick.
    static TColor TextColor(std::string_view displayText, bool ignoredNow, bool notifyNow,
                            const TNamedColors& colors);
    // A row is twice the font's point size high.
    static int RowHeight(int fontPointSize) { return 2 * fontPointSize; }
    // Where the text starts inside its row.
    static constexpr int TextLeft = 2;
    static constexpr int TextTop = 1;
};

} // namespace kelrin

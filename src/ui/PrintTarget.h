#pragma once

#include <string>

namespace kelrin {

// A printer as printing a window needs it: a page in device units, the height of a line of
// the chosen font, and text placed at a point. Strings are bytes as the console holds them.
class PrintTarget {
public:
    virtual ~PrintTarget() = default;
    virtual int pageHeight() const = 0;
    // Device units in one millimetre.
    virtual int millimetre() const = 0;
    // The height of the letter "X" in the console's font.
    virtual int lineHeight() const = 0;
    virtual void drawText(int x, int y, const std::string& text) = 0;
    virtual void newPage() = 0;
};

} // namespace kelrin

#pragma once

#include "base/CallbackHook.h"
#include "display/Color.h"
#include "display/NamedColors.h"

#include <string>
#include <string_view>
#include <vector>

namespace kelrin {
class TCustomConsole;
}

namespace kelrin::test {

// Each named colour a value of its own, so a line's colour tells its name.
TNamedColors distinctColors();

// The lines added to a console as "glyph colour text": "12 clStatus Connected", "0 255 x"
// (a colour that is none of the named ones is written as its value).
class ConsoleRecorder {
public:
    ConsoleRecorder(TCustomConsole& console, const TNamedColors& colors);
    // The lines recorded since the last call.
    std::vector<std::string> take();
    const std::vector<std::string>& all() const { return m_all; }

private:
    const TNamedColors& m_colors;
    std::vector<std::string> m_all;
    std::size_t m_taken = 0;
    CallbackHook<int, TColor, std::string_view>::Subscription m_subscription;
};

} // namespace kelrin::test

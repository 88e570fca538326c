/*
 * Turns every line a console adds into a "glyph colour text" string for tests to compare.
 * distinctColors gives each named colour its own value, so colorName can map a colour back to its
 * name. The constructor subscribes to the console, and take hands out only the lines that arrived
 * since its previous call.
 */
#include "ConsoleRecorder.h"

#include "display/CustomConsole.h"

namespace kelrin::test {

TNamedColors distinctColors() {
    TNamedColors colors;
    for (int i = 0; i < kNamedColorCount; ++i)
        colors.Set(static_cast<NamedColor>(i), 0x010101 * (i + 1));
    return colors;
}

namespace {

std::string colorName(const TNamedColors& colors, TColor color) {
    for (int i = 0; i < kNamedColorCount; ++i) {
        const auto named = static_cast<NamedColor>(i);
        if (colors.Get(named) == color)
            return std::string(TNamedColors::NameOf(named));
    }
    return std::to_string(color);
}

} // namespace

ConsoleRecorder::ConsoleRecorder(TCustomConsole& console, const TNamedColors& colors)
    : m_colors(colors)
    , m_subscription(
          console.OnLineAdded.attach([this](int glyph, TColor color, std::string_view text) {
              m_all.push_back(std::to_string(glyph) + " " + colorName(m_colors, color) + " " +
                              std::string(text));
          })) {}

std::vector<std::string> ConsoleRecorder::take() {
    std::vector<std::string> lines(m_all.begin() + static_cast<std::ptrdiff_t>(m_taken),
                                   m_all.end());
    m_taken = m_all.size();
    return lines;
}

} // namespace kelrin::test

/*
 * Adds up textWidth for each code point in turn, so every edge is a running total; empty text
 * leaves no edges.
 */
#include "display/TextMeasurer.h"

#include "base/TextCodec.h"

namespace kelrin {

void TextMeasurer::characterEdges(std::string_view utf8, TFontKind kind, TFontStyles style,
                                  std::vector<int>& edges) const {
    edges.clear();
    int x = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t next = nextCharOffset(utf8, pos);
        x += textWidth(utf8.substr(pos, next - pos), kind, style);
        edges.push_back(x);
        pos = next;
    }
}

} // namespace kelrin

#include "display/CharacterEdges.h"

#include "display/StoredLine.h"
#include "display/TextMeasurer.h"

namespace kelrin {

CharacterEdges::CharacterEdges(const StoredLine& raw, std::uint32_t begin, std::uint32_t end,
                               const TextMeasurer& measurer, TFontKind kind, TFontStyles style) {
    measurer.characterEdges(raw.displayText(begin, end), kind, style, m_edges);
    m_offsets.reserve(m_edges.size() + 1);
    for (std::uint32_t pos = begin; pos < end; pos = raw.nextChar(pos))
        m_offsets.push_back(pos);
    m_offsets.push_back(end);
    // A measurer that counted characters differently must not send us out of the slice.
    m_edges.resize(m_offsets.size() - 1, m_edges.empty() ? 0 : m_edges.back());
}

} // namespace kelrin

#pragma once

#include "display/ConsoleTypes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kelrin {

class StoredLine;
class TextMeasurer;

// The characters of a slice of a stored line and where each ends when drawn, measured once:
// breaking a run and finding the selected characters then cost time in proportion to its
// length instead of measuring from its start again for every character.
class CharacterEdges {
public:
    CharacterEdges(const StoredLine& raw, std::uint32_t begin, std::uint32_t end,
                   const TextMeasurer& measurer, TFontKind kind, TFontStyles style);

    std::size_t count() const { return m_edges.size(); }
    // The byte offset in the line where character `index` starts; offset(count()) is the end.
    std::uint32_t offset(std::size_t index) const { return m_offsets[index]; }
    // The width of the first `index` characters.
    int x(std::size_t index) const { return index == 0 ? 0 : m_edges[index - 1]; }

private:
    std::vector<std::uint32_t> m_offsets;
    std::vector<int> m_edges;
};

} // namespace kelrin

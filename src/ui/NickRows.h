#pragma once

#include "ui/NickListEntry.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace kelrin {

// The entries of a nick list in order, kept in blocks of a few hundred so that inserting or
// removing one row moves at most a block's pointers, never the whole list. Finding a row
// walks the blocks' sizes; finding an entry's place is a binary search over the blocks,
// then within one.
class NickRows {
public:
    std::size_t size() const { return m_size; }
    NickListEntry& at(std::size_t row) const;

    // The row at which an entry shown as display belongs: the first whose entry does not
    // come before it.
    std::size_t position(const NickDisplay& display) const;
    // The row of an entry of this list.
    std::size_t rowOf(const NickListEntry& entry) const;

    void insert(std::size_t row, std::unique_ptr<NickListEntry> entry);
    std::unique_ptr<NickListEntry> take(std::size_t row);
    void clear();

    // Calls visit with each entry in order until it returns false; the row where it stopped,
    // or size() when it never did.
    template <class Visit>
    std::size_t findIf(Visit&& visit) const {
        std::size_t row = 0;
        for (const Block& block : m_blocks) {
            for (const std::unique_ptr<NickListEntry>& entry : block) {
                if (visit(static_cast<const NickListEntry&>(*entry)))
                    return row;
                ++row;
            }
        }
        return row;
    }

private:
    using Block = std::vector<std::unique_ptr<NickListEntry>>;
    struct Place {
        std::size_t block;
        std::size_t offset;
    };

    Place place(std::size_t row) const;
    void split(std::size_t block);
    void mergeSmall(std::size_t block);

    std::vector<Block> m_blocks;
    std::size_t m_size = 0;
};

} // namespace kelrin

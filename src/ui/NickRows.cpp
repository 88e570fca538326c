#include "ui/NickRows.h"

#include "ui/SortNickList.h"

#include <algorithm>
#include <cassert>

namespace kelrin {

namespace {

// Large enough that a 100,000-member list has a few hundred blocks to walk, small enough
// that moving a block's pointers stays within a few cache lines' worth of work.
constexpr std::size_t kBlockLimit = 512;
constexpr std::size_t kSmallBlock = kBlockLimit / 8;

} // namespace

NickRows::Place NickRows::place(std::size_t row) const {
    std::size_t block = 0;
    while (row >= m_blocks[block].size()) {
        row -= m_blocks[block].size();
        ++block;
    }
    return {block, row};
}

NickListEntry& NickRows::at(std::size_t row) const {
    const Place at = place(row);
    return *m_blocks[at.block][at.offset];
}

std::size_t NickRows::position(const NickDisplay& display) const {
    const SortNickList before;
    // The first block whose last entry does not come before display holds the place.
    const auto block = std::partition_point(m_blocks.begin(), m_blocks.end(), [&](const Block& b) {
        return before(b.back()->Display(), display);
    });
    std::size_t row = 0;
    for (auto it = m_blocks.begin(); it != block; ++it)
        row += it->size();
    if (block == m_blocks.end())
        return row;
    const auto inside = std::partition_point(
        block->begin(), block->end(),
        [&](const std::unique_ptr<NickListEntry>& e) { return before(e->Display(), display); });
    return row + static_cast<std::size_t>(inside - block->begin());
}

std::size_t NickRows::rowOf(const NickListEntry& entry) const {
    const std::size_t row = position(entry.Display());
    assert(row < m_size && &at(row) == &entry);
    return row;
}

void NickRows::insert(std::size_t row, std::unique_ptr<NickListEntry> entry) {
    ++m_size;
    if (m_blocks.empty()) {
        m_blocks.emplace_back().push_back(std::move(entry));
        return;
    }
    // A row just past the end belongs to the last block.
    Place at = row + 1 == m_size ? Place{m_blocks.size() - 1, m_blocks.back().size()} : place(row);
    Block& block = m_blocks[at.block];
    block.insert(block.begin() + static_cast<std::ptrdiff_t>(at.offset), std::move(entry));
    if (block.size() >= kBlockLimit)
        split(at.block);
}

std::unique_ptr<NickListEntry> NickRows::take(std::size_t row) {
    const Place at = place(row);
    Block& block = m_blocks[at.block];
    std::unique_ptr<NickListEntry> entry = std::move(block[at.offset]);
    block.erase(block.begin() + static_cast<std::ptrdiff_t>(at.offset));
    --m_size;
    if (block.empty())
        m_blocks.erase(m_blocks.begin() + static_cast<std::ptrdiff_t>(at.block));
    else if (block.size() < kSmallBlock)
        mergeSmall(at.block);
    return entry;
}

void NickRows::clear() {
    m_blocks.clear();
    m_size = 0;
}

void NickRows::split(std::size_t index) {
    Block& block = m_blocks[index];
    const auto middle = block.begin() + static_cast<std::ptrdiff_t>(block.size() / 2);
    Block upper(std::make_move_iterator(middle), std::make_move_iterator(block.end()));
    block.erase(middle, block.end());
    m_blocks.insert(m_blocks.begin() + static_cast<std::ptrdiff_t>(index) + 1, std::move(upper));
}

// Parts leave blocks thinner; joining a thin block to a neighbour keeps the walk short.
void NickRows::mergeSmall(std::size_t index) {
    if (index + 1 < m_blocks.size() &&
        m_blocks[index].size() + m_blocks[index + 1].size() < kBlockLimit / 2) {
        Block& next = m_blocks[index + 1];
        Block& block = m_blocks[index];
        block.insert(block.end(), std::make_move_iterator(next.begin()),
                     std::make_move_iterator(next.end()));
        m_blocks.erase(m_blocks.begin() + static_cast<std::ptrdiff_t>(index) + 1);
    } else if (index > 0 && m_blocks[index - 1].size() + m_blocks[index].size() < kBlockLimit / 2) {
        mergeSmall(index - 1);
    }
}

} // namespace kelrin

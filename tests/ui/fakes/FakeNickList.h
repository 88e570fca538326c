/*
 * Serves nick display strings by index and keeps selected indices in a set. Selections therefore
 * stay unique and are reported in ascending order.
 */
#pragma once

#include "ui/NickListPanel.h"

#include <set>
#include <string>
#include <vector>

namespace kelrin::test {

// A nick list of display texts with a selection.
class FakeNickList : public NickListPanel {
public:
    FakeNickList() = default;
    explicit FakeNickList(std::vector<std::string> entries)
        : entries(std::move(entries)) {}

    std::size_t Count() const override { return entries.size(); }
    // at throws std::out_of_range for an index past the end.
    std::string DisplayText(std::size_t index) const override { return entries.at(index); }
    std::vector<std::size_t> Selected() const override {
        return {selected.begin(), selected.end()};
    }
    void ClearSelection() override { selected.clear(); }
    void Select(std::size_t index) override { selected.insert(index); }

    std::vector<std::string> entries;
    std::set<std::size_t> selected;
};

} // namespace kelrin::test

#pragma once

#include <cstddef>

namespace kelrin {

// One change of a nick list's rows. A move takes the entry at Row out and puts it at To,
// counted in the list after the move.
struct NickListChange {
    enum class Kind { Insert, Remove, Move, Update, Reset };
    Kind What = Kind::Reset;
    std::size_t Row = 0;
    std::size_t To = 0;
    bool operator==(const NickListChange&) const = default;
};

// What follows a nick list: each change is announced before the rows change and again
// after, so a view can keep its own rows in step one at a time.
class NickListView {
public:
    virtual ~NickListView() = default;
    virtual void nickListChanging(const NickListChange& change) = 0;
    virtual void nickListChanged(const NickListChange& change) = 0;
    // The selection or the focused entry changed by the window's doing, not the view's.
    virtual void nickSelectionChanged() = 0;
    // The top row changed by the window's doing: the list became shorter than it.
    virtual void nickTopRowChanged() = 0;
    // A NAMES listing is complete. Only a view that shows the whole list at once cares.
    virtual void nickListingEnded() {}
};

} // namespace kelrin

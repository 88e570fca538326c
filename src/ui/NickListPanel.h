#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace kelrin {

// The entries of a window's nick list, as the window's input and mouse handling use them.
// Display texts carry at most one status symbol before the nick.
class NickListPanel {
public:
    virtual ~NickListPanel() = default;
    virtual std::size_t Count() const = 0;
    virtual std::string DisplayText(std::size_t index) const = 0;
    virtual std::vector<std::size_t> Selected() const = 0;
    virtual void ClearSelection() = 0;
    virtual void Select(std::size_t index) = 0;
};

} // namespace kelrin

#pragma once

namespace kelrin {

// The picture of a window's operator panel, which shows what its TOpsPanel holds.
class OpsPanelView {
public:
    virtual ~OpsPanelView() = default;
    // The buttons, their captions or the panel's visibility changed.
    virtual void opsPanelChanged() = 0;
};

} // namespace kelrin

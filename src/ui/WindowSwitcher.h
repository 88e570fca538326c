#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace kelrin {

class TKelrinForm;

struct SwitcherSize {
    int Width = 0;
    int Height = 0;
    bool operator==(const SwitcherSize&) const = default;
};

// The Ctrl+Tab window switcher ("Window List"): a thumbnail of every window but the active
// one; each further Ctrl+Tab selects the next, wrapping to the first, and releasing Ctrl
// activates the one selected.
class WindowSwitcher {
public:
    struct Item {
        TKelrinForm* Window = nullptr;
        std::string Caption;
    };

    static constexpr const char* kCaption = "Window List";

    // Sized from the active window: three thumbnails of a third of its width, and a third of
    // its height less two captions, with room for the caption line.
    static SwitcherSize DialogSize(int activeWidth, int activeHeight, int captionHeight);
    // Thumbnails are a third of the window.
    static SwitcherSize ThumbnailSize(int width, int height);

    // Opens on the first window; false, and nothing open, when there is none to switch to.
    bool Start(std::vector<Item> items);
    bool Open() const { return m_open; }
    void Next();
    const std::vector<Item>& Items() const { return m_items; }
    std::size_t Selected() const { return m_selected; }
    // The window to activate; none when the switcher was not open.
    TKelrinForm* Finish();
    // A window that went away is no longer offered.
    void Forget(const TKelrinForm& window);

private:
    std::vector<Item> m_items;
    std::size_t m_selected = 0;
    bool m_open = false;
};

} // namespace kelrin

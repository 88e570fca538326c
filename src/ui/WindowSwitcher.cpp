/*
 * Computes switcher sizes from window sizes and keeps the switcher's state: the offered items, the
 * selected index and whether it is open. Start opens it on the first item, Next steps through the
 * items and wraps around, and Finish closes it and hands back the selected window. Forget can come
 * at any time and keeps the selection on a valid item or closes an emptied switcher.
 */
#include "ui/WindowSwitcher.h"

#include <algorithm>
#include <cmath>

namespace kelrin {

namespace {

// std::lround rounds halves away from zero, so 2.5 gives 3 and 100 / 3.0 gives 33.
int rounded(double value) {
    return static_cast<int>(std::lround(value));
}

} // namespace

// Example: an 800x600 window with 20-pixel captions gives a width of 3 * 267 + 10 = 811 and a
// height of round(200 - 40) + 60 = 220.
SwitcherSize WindowSwitcher::DialogSize(int activeWidth, int activeHeight, int captionHeight) {
    return {3 * rounded(activeWidth / 3.0) + 10,
            rounded(activeHeight / 3.0 - 2.0 * captionHeight) + 60};
}

SwitcherSize WindowSwitcher::ThumbnailSize(int width, int height) {
    return {rounded(width / 3.0), rounded(height / 3.0)};
}

bool WindowSwitcher::Start(std::vector<Item> items) {
    m_items = std::move(items);
    m_selected = 0;
    m_open = !m_items.empty();
    return m_open;
}

void WindowSwitcher::Next() {
    if (!m_open)
        return;
    // While open the list is non-empty, so the modulo never divides by zero; with three items,
    // index 2 wraps to 0.
    m_selected = (m_selected + 1) % m_items.size();
}

TKelrinForm* WindowSwitcher::Finish() {
    if (!m_open)
        return nullptr;
    m_open = false;
    TKelrinForm* window = m_items[m_selected].Window;
    m_items.clear();
    return window;
}

void WindowSwitcher::Forget(const TKelrinForm& window) {
    const auto found = std::find_if(m_items.begin(), m_items.end(),
                                    [&](const Item& item) { return item.Window == &window; });
    if (found == m_items.end())
        return;
    const auto index = static_cast<std::size_t>(found - m_items.begin());
    // With items A, B and C and C selected, forgetting A moves the index from 2 to 1, which is
    // still C. Forgetting C itself leaves the index equal to the new size, so it falls back to B.
    // Forgetting a later item, or the selected one when it is not last, leaves the index alone.
    m_items.erase(found);
    if (m_items.empty()) {
        m_open = false;
        m_selected = 0;
    } else if (m_selected > index || m_selected == m_items.size()) {
        m_selected = m_selected > 0 ? m_selected - 1 : 0;
    }
}

} // namespace kelrin

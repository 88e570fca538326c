// Menus: a form's main menu, pop-up menus and their items, as script controls whose children
// are their items.
#include "scripting/ScriptControl.h"

#include <algorithm>

namespace kelrin {

namespace {

// A reference to a freed control maps to nullptr, so Menu and PopupMenu never hand out a freed
// menu.
ScriptControl* alive(const script::Ref<ScriptControl>& control) {
    return control && !control->freed() ? control.get() : nullptr;
}

} // namespace

void ScriptControl::SetMenuSettings(MenuState state) {
    m_menuItem = std::move(state);
    notify(GadgetAspect::MenuItem);
}

ScriptControl* ScriptControl::Menu() const {
    return alive(m_menu);
}

void ScriptControl::SetMenu(ScriptControl* menu) {
    m_menu = menu;
    notify(GadgetAspect::Menu);
}

ScriptControl* ScriptControl::PopupMenu() const {
    return alive(m_popupMenu);
}

void ScriptControl::SetPopupMenu(ScriptControl* menu) {
    m_popupMenu = menu;
    notify(GadgetAspect::Menu);
}

void ScriptControl::Merge(ScriptControl& menu) {
    // Merging a menu into itself, or a menu that is already merged, does nothing, so each menu
    // appears in m_merged at most once.
    if (&menu == this || std::any_of(m_merged.begin(), m_merged.end(),
                                     [&](const auto& merged) { return merged.get() == &menu; }))
        return;
    m_merged.emplace_back(&menu);
    notify(GadgetAspect::Children);
}

void ScriptControl::Unmerge(ScriptControl& menu) {
    // Children is notified even when the menu was not merged.
    std::erase_if(m_merged, [&](const auto& merged) { return merged.get() == &menu; });
    notify(GadgetAspect::Children);
}

std::vector<ScriptControl*> ScriptControl::BarItems() const {
    // The result starts from the own items. Each item of each live merged menu then replaces the
    // own items with the same groupIndex and is inserted before the first item with a higher one.
    std::vector<ScriptControl*> items = m_children;
    for (const script::Ref<ScriptControl>& merged : m_merged) {
        if (merged->freed())
            continue;
        for (ScriptControl* item : merged->m_children) {
            const int group = item->m_menuItem.groupIndex;
            // Only own items, those whose parent is this, are removed, so items from two merged
            // menus with the same group both stay.
            std::erase_if(items, [&](const ScriptControl* own) {
                return own->m_parent == this && own->m_menuItem.groupIndex == group;
            });
            // Own items with groups 0, 1 and 3 plus a merged item of group 1 give 0, the merged
            // item, 3. Equal groups keep their merge order.
            items.insert(std::find_if(items.begin(), items.end(),
                                      [group](const ScriptControl* other) {
                                          return other->m_menuItem.groupIndex > group;
                                      }),
                         item);
        }
    }
    return items;
}

void ScriptControl::MoveChild(ScriptControl& child, std::size_t index) {
    auto found = std::find(m_children.begin(), m_children.end(), &child);
    if (found == m_children.end())
        return;
    m_children.erase(found);
    // The index is taken after the child is removed and capped at the end. With children A, B, C,
    // moving A to 5 gives B, C, A.
    index = std::min(index, m_children.size());
    m_children.insert(m_children.begin() + static_cast<std::ptrdiff_t>(index), &child);
    notify(GadgetAspect::Children);
}

} // namespace kelrin

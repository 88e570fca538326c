// Alignment of controls to their parent's edges, and splitters that resize the control
// aligned before them.
#include "scripting/ScriptControl.h"

#include <algorithm>

namespace kelrin {

namespace {

// These are the values of m_align. alignChildren places only children whose value lies in 1..5, so
// a child with 0 is left where it is.
constexpr int kTop = 1, kBottom = 2, kLeft = 3, kRight = 4, kClient = 5;

} // namespace

// Controls aligned to the top come first, in the order they were placed in the parent, then
// those at the bottom, left and right; the client one takes what is left. Each keeps its size
// across the edge it is aligned to.
void ScriptControl::alignChildren() {
    // This is the free rectangle in the parent's own coordinates. It shrinks as each edge-aligned
    // child claims its strip.
    int left = 0, top = 0, right = m_width, bottom = m_height;
    for (int align = kTop; align <= kClient; ++align) {
        for (ScriptControl* child : m_children) {
            if (!child->m_visible || child->m_align != align)
                continue;
            // Clamping at zero gives later children an empty width or height when the parent is
            // too small. With height 100 and top and bottom children of 60 each, top becomes 60
            // and bottom 40, so left children get a height of 0.
            const int across = std::max(right - left, 0);
            const int down = std::max(bottom - top, 0);
            switch (align) {
            case kTop:
                child->place({left, top, across, child->m_height});
                top += child->m_height;
                break;
            case kBottom:
                child->place({left, bottom - child->m_height, across, child->m_height});
                bottom -= child->m_height;
                break;
            case kLeft:
                child->place({left, top, child->m_width, down});
                left += child->m_width;
                break;
            case kRight:
                child->place({right - child->m_width, top, child->m_width, down});
                right -= child->m_width;
                break;
            default:
                // Client-aligned children do not move the edges, so several of them get the same
                // remaining rectangle and overlap.
                child->place({left, top, across, down});
                break;
            }
        }
    }
}

// Identical bounds return at once, with no notify and no re-layout. Otherwise the new rectangle is
// stored, Bounds is notified, and the control's own children are aligned to the new size,
// recursing down the tree.
void ScriptControl::place(const Rect& rect) {
    if (rect.left == m_left && rect.top == m_top && rect.width == m_width &&
        rect.height == m_height)
        return;
    m_left = rect.left;
    m_top = rect.top;
    m_width = rect.width;
    m_height = rect.height;
    notify(GadgetAspect::Bounds);
    alignChildren();
}

// This computes the leftover rectangle that alignChildren leaves, without placing anything.
// Client-aligned children and those with other values take nothing.
ScriptControl::Rect ScriptControl::freeArea() const {
    int left = 0, top = 0, right = m_width, bottom = m_height;
    for (const ScriptControl* child : m_children) {
        if (!child->m_visible)
            continue;
        switch (child->m_align) {
        case kTop:
            top += child->m_height;
            break;
        case kBottom:
            bottom -= child->m_height;
            break;
        case kLeft:
            left += child->m_width;
            break;
        case kRight:
            right -= child->m_width;
            break;
        default:
            break;
        }
    }
    // With width 200, a left child of width 50 and a right child of width 30, the result has left
    // 50 and width 120.
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

// The control aligned to the same edge that touches the splitter on the edge's side.
ScriptControl* ScriptControl::splitTarget() const {
    // m_parent must be set; SplitterDragged checks it before calling. The first matching sibling
    // in child order wins.
    for (ScriptControl* sibling : m_parent->m_children) {
        if (sibling == this || !sibling->m_visible || sibling->m_align != m_align)
            continue;
        // For a left splitter at m_left 120, a left-aligned sibling at 0 with width 120 touches
        // it.
        const bool touches = (m_align == kLeft && sibling->m_left + sibling->m_width == m_left) ||
                             (m_align == kRight && sibling->m_left == m_left + m_width) ||
                             (m_align == kTop && sibling->m_top + sibling->m_height == m_top) ||
                             (m_align == kBottom && sibling->m_top == m_top + m_height);
        if (touches)
            return sibling;
    }
    return nullptr;
}

void ScriptControl::SplitterDragged(int dx, int dy) {
    // The drag is ignored for a freed control, a non-splitter, a control without a parent, and a
    // splitter that is unaligned or client-aligned.
    if (m_freed || Kind() != GadgetKind::Splitter || !m_parent || m_align == 0 ||
        m_align == kClient)
        return;
    ScriptControl* target = splitTarget();
    if (!target)
        return;
    const bool sideways = m_align == kLeft || m_align == kRight;
    // A right or bottom splitter has its target on the far side, so the sign flips. Dragging a
    // right splitter by dx +10 shrinks its target by 10.
    const int delta = (sideways ? dx : dy) * (m_align == kRight || m_align == kBottom ? -1 : 1);
    const int size = sideways ? target->m_width : target->m_height;
    const Rect free = m_parent->freeArea();
    // The target may grow only by the parent's free space along the drag less m_minSize, so at
    // least m_minSize stays free when that much was free before.
    const int room = std::max((sideways ? free.width : free.height) - m_minSize, 0);
    // The lower bound is m_minSize, or the current size if that is already smaller. With size 150,
    // m_minSize 30, free width 100 and a delta of -200, room is 70 and clamp(-50, 30, 220) gives
    // 30.
    const int wanted = std::clamp(size + delta, std::min(size, m_minSize), size + room);
    if (wanted == size)
        return;
    // Only the size along the drag changes; the target's position is passed back as it is.
    if (sideways)
        target->SetBounds(target->m_left, target->m_top, wanted, target->m_height);
    else
        target->SetBounds(target->m_left, target->m_top, target->m_width, wanted);
}

} // namespace kelrin

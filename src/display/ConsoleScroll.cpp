/*
 * Keeps the vertical position m_pos, the index of the draw line at the window's bottom, and a
 * horizontal offset within 0..m_widest. Each change is clamped and then, only if the value moved,
 * announced and repainted. visibleLines stacks line heights upward from the client bottom starting
 * at m_pos, and Page and FindLineAtPos are built on it. Vertical scrolling is refused while
 * selecting, and horizontal scrolling is refused while word wrap is on.
 */
#include "display/CustomConsole.h"

#include <algorithm>

namespace kelrin {

namespace {

constexpr int kHorizontalLine = 48;

} // namespace

void TCustomConsole::setPos(int pos) {
    pos = std::clamp(pos, MinPos(), MaxPos());
    if (pos != m_pos) {
        m_pos = pos;
        notifyScroll();
        repaint();
    }
}

void TCustomConsole::ScrollLinesUp(int lines) {
    if (!m_selecting)
        setPos(m_pos - lines);
}

void TCustomConsole::ScrollLinesDown(int lines) {
    if (!m_selecting)
        setPos(m_pos + lines);
}

void TCustomConsole::VerticalScroll(TScrollAction action, int thumb) {
    if (m_selecting)
        return;
    switch (action) {
    case TScrollAction::LineBack:
        setPos(m_pos - 1);
        break;
    case TScrollAction::LineForward:
        setPos(m_pos + 1);
        break;
    case TScrollAction::PageBack:
        setPos(m_pos - Page());
        break;
    case TScrollAction::PageForward:
        setPos(m_pos + Page());
        break;
    case TScrollAction::ToStart:
        setPos(MinPos());
        break;
    case TScrollAction::ToEnd:
        setPos(MaxPos());
        break;
    case TScrollAction::Thumb:
        setPos(thumb);
        break;
    }
}

void TCustomConsole::HorizontalScroll(TScrollAction action, int thumb) {
    if (m_wordWrap)
        return;
    int offset = m_horzOffset;
    switch (action) {
    case TScrollAction::LineBack:
        offset -= kHorizontalLine;
        break;
    case TScrollAction::LineForward:
        offset += kHorizontalLine;
        break;
    case TScrollAction::PageBack:
    case TScrollAction::ToStart:
        offset = 0;
        break;
    case TScrollAction::PageForward:
    case TScrollAction::ToEnd:
        // Paging forward jumps straight to the widest line's width, the furthest offset allowed.
        offset = m_widest;
        break;
    case TScrollAction::Thumb:
        offset = thumb;
        break;
    }
    offset = std::clamp(offset, 0, m_widest);
    if (offset != m_horzOffset) {
        m_horzOffset = offset;
        notifyScroll();
        repaint();
    }
}

// A zero delta (a sideways wheel) scrolls nothing.
void TCustomConsole::MouseWheel(int delta, int wheelLines) {
    if (delta > 0)
        ScrollLinesUp(wheelLines);
    else if (delta < 0)
        ScrollLinesDown(wheelLines);
}

std::vector<TCustomConsole::VisibleLine> TCustomConsole::visibleLines() const {
    std::vector<VisibleLine> lines;
    // Lines are collected bottom-up. The last one may start above the window, with a negative top.
    int y = m_clientHeight;
    for (int index = m_pos; y > 0 && index >= 0 && index < static_cast<int>(m_draw.size());
         --index) {
        const int top = y - m_draw[index].height;
        lines.push_back({index, top, y});
        y = top;
    }
    return lines;
}

int TCustomConsole::Page() const {
    // A partly shown top line counts as a full line of the page.
    return static_cast<int>(visibleLines().size());
}

int TCustomConsole::FindLineAtPos(int y) const {
    if (y < 0 || y >= m_clientHeight)
        return -1;
    for (const VisibleLine& line : visibleLines()) {
        if (y >= line.top && y < line.bottom)
            return line.index;
    }
    return -1;
}

} // namespace kelrin

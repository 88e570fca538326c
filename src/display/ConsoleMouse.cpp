// Words and links under the mouse, and the mouse gestures: press, drag, release, click.
#include "display/ConsoleView.h"
#include "display/CustomConsole.h"
#include "display/Links.h"

namespace kelrin {

namespace {

std::string trimmed(std::string_view word) {
    // Bytes up to and including space are stripped from both ends, so an all-blank word becomes
    // empty.
    while (!word.empty() && static_cast<unsigned char>(word.front()) <= ' ')
        word.remove_prefix(1);
    while (!word.empty() && static_cast<unsigned char>(word.back()) <= ' ')
        word.remove_suffix(1);
    return std::string(word);
}

} // namespace

std::string TCustomConsole::WordAt(int x, int y) const {
    // A point on or beyond any client edge yields no word.
    if (x <= 0 || y <= 0 || x > m_clientWidth || y > m_clientHeight)
        return {};
    const int line = FindLineAtPos(y);
    if (line < 0)
        return {};
    const std::vector<Item> items = itemsOf(line);
    for (std::size_t k = 0; k < items.size(); ++k) {
        const int left = items[k].bodyX();
        // Only the body of a run counts, not its timestamp or glyph. The comparisons are strict,
        // so a point exactly on the body's left or right edge hits nothing.
        if (left < x && x < left + items[k].bodyWidth)
            return wordOf(line, k);
    }
    return {};
}

// The word of a run, joined with the pieces it was wrapped into on neighbouring lines. A word
// broken over many lines is gathered piece by piece and joined once.
std::string TCustomConsole::wordOf(std::size_t drawIndex, std::size_t itemIndex) const {
    auto textOf = [&](std::size_t line, const Item& item) {
        return rawAt(m_draw[line]).displayText(item.begin, item.end);
    };
    std::vector<Item> items = itemsOf(drawIndex);
    std::vector<std::string> before;
    // Only the first item of a continued line can be the tail of a word cut from earlier lines.
    // The walk stops at a piece ending in a space, since the word began after it. After taking a
    // piece, the walk goes on only while that line is itself continued and holds that one item.
    if (itemIndex == 0 && m_draw[drawIndex].continued()) {
        for (std::size_t line = drawIndex; line > 0;) {
            --line;
            const std::vector<Item> previous = itemsOf(line);
            std::string last = textOf(line, previous.back());
            if (!last.empty() && last.back() == ' ')
                break;
            before.push_back(std::move(last));
            if (!m_draw[line].continued() || previous.size() != 1)
                break;
        }
    }
    std::string word;
    // The pieces were gathered bottom-up, so they are joined in reverse.
    for (auto piece = before.rbegin(); piece != before.rend(); ++piece)
        word += *piece;
    word += textOf(drawIndex, items[itemIndex]);
    std::size_t line = drawIndex;
    std::size_t index = itemIndex;
    // The word keeps growing onto the next line while it has no closing space, its item is the
    // last on its line, and the next draw line continues it.
    while ((word.empty() || word.back() != ' ') && index + 1 == items.size() &&
           line + 1 < m_draw.size() && m_draw[line + 1].continued()) {
        ++line;
        items = itemsOf(line);
        word += textOf(line, items.front());
        index = 0;
    }
    return word;
}

void TCustomConsole::updateLink(int x, int y) {
    const std::string word = WordAt(x, y);
    const bool hand = isLinkWord(word);
    // Trimming drops the run's trailing space, so the link text handed to OnLinkClick is the bare
    // word.
    m_linkWord = hand ? trimmed(word) : std::string();
    // The view is told only when the cursor state changes, not on every move.
    if (hand != m_handCursor) {
        m_handCursor = hand;
        if (m_view)
            m_view->setHandCursor(hand);
    }
}

void TCustomConsole::MouseDown(TMouseButton button, int x, int y) {
    if (button == TMouseButton::Left) {
        // Remembers whether the view sat at the end when the press began, so that endSelection can
        // return it there afterwards.
        m_selectionFromBottom = m_pos == MaxPos();
        m_selecting = true;
        m_startX = m_endX = x;
        m_startY = m_endY = y;
    }
    // The middle button is never passed to OnMouseDown.
    if (button != TMouseButton::Middle && OnMouseDown)
        OnMouseDown(button, x, y);
}

void TCustomConsole::MouseMove(int x, int y, bool leftButtonDown) {
    if (m_selecting) {
        // A move with the left button up while selecting means the release was not seen, so the
        // selection ends without copying.
        if (!leftButtonDown) {
            endSelection(false);
        } else if (x != m_endX || y != m_endY) {
            m_endX = x;
            m_endY = y;
            repaint();
        }
    } else if (m_useHyperLinks) {
        updateLink(x, y);
    }
    if (OnMouseMove)
        OnMouseMove(x, y);
}

void TCustomConsole::MouseUp(TMouseButton button, int x, int y) {
    if (button != TMouseButton::Left)
        return;
    if (m_selecting) {
        m_endX = x;
        m_endY = y;
        endSelection(true);
    }
    // A release over a link fires OnLinkClick with the word found by the last move, in place of
    // OnClick.
    if (m_handCursor && m_useHyperLinks && OnLinkClick)
        OnLinkClick(m_linkWord);
    else if (OnClick)
        OnClick();
}

void TCustomConsole::DblClick() {
    if (OnDblClick)
        OnDblClick();
}

// A release that selected nothing leaves the clipboard as it was: a plain click in the
// window must not throw away what the user had copied.
void TCustomConsole::endSelection(bool copy) {
    // The text must be read before m_selecting is cleared, because selectionOf returns no
    // selection once it is false.
    const std::string text = copy ? SelectedText() : std::string();
    const std::string plain = copy ? SelectedPlainText() : std::string();
    m_selecting = false;
    m_startX = m_startY = m_endX = m_endY = -1;
    if (!text.empty() && m_view)
        m_view->setClipboard(text, plain);
    if (m_selectionFromBottom)
        setPos(MaxPos());
    repaint();
}

} // namespace kelrin

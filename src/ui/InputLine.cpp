/*
 * Splits typed text into command lines and runs them. Handles the input control's special keys:
 * submitting on Enter, Tab completion, a history that keeps edits, and paging the console. Owners
 * plug in through OnEnter, OnComplete, OnInput and OnExecute. RunCommands uses a lifetime guard,
 * because those callbacks may destroy the object.
 */
#include "ui/InputLine.h"

#include "display/CustomConsole.h"
#include "ui/InputLineView.h"

#include <algorithm>

namespace kelrin {

std::vector<std::string> InputLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        // With no LF, find returns npos and min turns it into the text's size. For example,
        // "a\r\n\nb" yields "a" and "b".
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string line(text.substr(0, end));
        std::erase(line, '\r');
        if (!line.empty())
            lines.push_back(std::move(line));
        // The min stops the removal from going past the end when the last line has no LF.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

InputLine::InputLine(InputLineView& view, TCustomConsole& console)
    : m_view(view)
    , m_console(console) {}

bool InputLine::KeyDown(InputKey key, bool ctrl) {
    switch (key) {
    case InputKey::Enter:
        enter(ctrl);
        return true;
    case InputKey::Tab:
        complete();
        return true;
    case InputKey::Up:
    case InputKey::Down:
        // The keys go back to the control when there is no history, or in multi-line mode without
        // Ctrl, so the arrows can move the caret.
        if (m_history.empty() || (m_multiLine && !ctrl))
            return false;
        walkHistory(key == InputKey::Up ? -1 : 1);
        return true;
    case InputKey::PageUp:
        m_console.ScrollLinesUp(kPageLines);
        return true;
    case InputKey::PageDown:
        m_console.ScrollLinesDown(kPageLines);
        return true;
    }
    return false;
}

void InputLine::AddHistory(std::string text) {
    m_history.push_back(std::move(text));
    m_index = static_cast<int>(m_history.size());
}

void InputLine::SetMultiLine(bool on) {
    m_multiLine = on;
    m_view.setMultiLine(on);
}

void InputLine::RunCommands(const std::string& text) {
    AddHistory(text);
    // The token is taken before any callback runs. After each call, only the token is checked,
    // because the owner and this object may already be gone.
    const LifetimeGuard::Token alive = m_guard.token();
    for (const std::string& line : InputLines(text)) {
        // Without an OnInput handler, every line counts as offered.
        const bool offered = !OnInput || OnInput(line);
        if (!alive.alive())
            return;
        if (offered && OnExecute)
            OnExecute(line);
        if (!alive.alive())
            return;
    }
}

void InputLine::enter(bool ctrl) {
    if (ctrl) {
        m_view.insertText("\n");
        return;
    }
    const std::string text = m_view.text();
    if (text.empty())
        return;
    // The input is cleared before OnEnter, so the handler sees an empty control.
    m_view.setText({});
    if (OnEnter)
        OnEnter(text);
}

// The word is what follows the last space (or line break); completing replaces all of it.
void InputLine::complete() {
    const std::string text = m_view.text();
    // For example, "hello wor" gives start 6 and word "wor". Only the first 20 bytes are passed
    // on, but the whole tail from start is replaced.
    const std::size_t separator = text.find_last_of(" \n");
    const std::size_t start = separator == std::string::npos ? 0 : separator + 1;
    const std::string_view word = std::string_view(text).substr(start, kCompletionLength);
    if (word.empty() || !OnComplete)
        return;
    if (const std::optional<std::string> completed = OnComplete(word))
        m_view.setText(text.substr(0, start) + *completed);
}

// The text being edited is kept in the entry it came from, so walking away and back finds
// it again.
void InputLine::walkHistory(int step) {
    const int size = static_cast<int>(m_history.size());
    const std::string current = m_view.text();
    // Down past the last entry files non-empty text as a new entry and clears the input, so the
    // text is not lost.
    if (step > 0 && m_index >= size) {
        if (!current.empty())
            AddHistory(current);
        m_view.setText({});
        return;
    }
    // An edit is saved only when the index is on an entry. Text typed past the end is not stored
    // when Up is pressed.
    if (m_index >= 0 && m_index < size)
        m_history[static_cast<std::size_t>(m_index)] = current;
    // The index stays between 0 and size; at size the input shows empty. For example, with entries
    // "a" and "b" at index 2, Up moves to 1 and shows "b".
    m_index = std::clamp(m_index + step, 0, size);
    m_view.setText(m_index < size ? m_history[static_cast<std::size_t>(m_index)] : std::string());
}

} // namespace kelrin

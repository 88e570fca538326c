#pragma once

#include "base/LifetimeGuard.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelrin {

class InputLineView;
class TCustomConsole;

// The keys an input line's owner handles before the control sees them.
enum class InputKey { Enter, Tab, Up, Down, PageUp, PageDown };

// The lines of typed text: split at LF, every CR removed, empty lines left out.
std::vector<std::string> InputLines(std::string_view text);

// The input line of a server, channel, query or chat window: Enter (Ctrl+Enter starts a new
// line), the history on Up and Down, completion on Tab and paging the window's console.
class InputLine {
public:
    static constexpr int kPageLines = 3;
    static constexpr std::size_t kCompletionLength = 20;

    InputLine(InputLineView& view, TCustomConsole& console);

    // A key pressed in the control; true when it was used and the control must ignore it.
    bool KeyDown(InputKey key, bool ctrl);

    const std::vector<std::string>& History() const { return m_history; }
    // Where Up and Down stand: an entry, or History().size() past the last one.
    int HistoryIndex() const { return m_index; }
    // Appends an entry; the index then points past it.
    void AddHistory(std::string text);

    bool MultiLine() const { return m_multiLine; }
    void SetMultiLine(bool on);

    // Typed text run as commands: it joins the history, then each line is offered to
    // OnInput and, unless that halts, given to OnExecute, in order. Either may close the
    // window that owns the input line: the rest of the lines are then dropped.
    void RunCommands(const std::string& text);

    // Enter with text: the text has been taken and the input cleared.
    std::function<void(const std::string& text)> OnEnter;
    // The completion of a word (at most kCompletionLength bytes), or nothing.
    std::function<std::optional<std::string>(std::string_view word)> OnComplete;
    // ON INPUT for one line; false when an entry halted it.
    std::function<bool(const std::string& line)> OnInput;
    std::function<void(const std::string& line)> OnExecute;

private:
    void enter(bool ctrl);
    void complete();
    void walkHistory(int step);

    InputLineView& m_view;
    TCustomConsole& m_console;
    std::vector<std::string> m_history;
    int m_index = 0;
    bool m_multiLine = false;
    LifetimeGuard m_guard;
};

} // namespace kelrin

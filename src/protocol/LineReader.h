#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kelrin {

// Cuts received bytes into lines: LF ends a line, and one CR right before it is dropped. A
// line may have at most maxLine bytes besides its CR LF: a longer one is cut to fit with
// kCutMark at its end (not inside a UTF-8 character) and the rest of it, up to its LF, is
// skipped as it arrives, so a peer cannot make the buffer grow, and the session goes on.
class LineReader {
public:
    // IRC lines are 512 bytes, tags up to 8 KiB more: room for both, and then some.
    static constexpr std::size_t kMaxLine = 16 * 1024;
    static constexpr std::string_view kCutMark = " [cut]";

    enum class Result { Line, NeedMore };

    explicit LineReader(std::size_t maxLine = kMaxLine)
        : m_maxLine(maxLine) {}

    void append(std::string_view bytes);
    // Takes the next complete (or cut) line out of the buffer. Safe to call again from inside
    // the handling of a line: every call takes the next one.
    Result next(std::string& line);
    std::size_t pending() const { return m_buffer.size() - m_start; }

private:
    void cut(std::string& line);

    std::size_t m_maxLine;
    std::string m_buffer;
    std::size_t m_start = 0;
    bool m_skipping = false; // the rest of a cut line is still arriving
};

} // namespace kelrin

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kelrin {

// Cuts received bytes into lines: LF ends a line, and one CR right before it is dropped. A
// line may have at most maxLine bytes besides its CR LF; a longer one stops the reader, so a
// hostile peer cannot make the buffer grow without bound.
class LineReader {
public:
    static constexpr std::size_t kMaxLine = 1024 * 1024;

    enum class Result { Line, NeedMore, TooLong };

    explicit LineReader(std::size_t maxLine = kMaxLine)
        : m_maxLine(maxLine) {}

    void append(std::string_view bytes);
    // Takes the next complete line out of the buffer. Safe to call again from inside the
    // handling of a line: every call takes the next one.
    Result next(std::string& line);
    std::size_t pending() const { return m_buffer.size() - m_start; }

private:
    std::size_t m_maxLine;
    std::string m_buffer;
    std::size_t m_start = 0;
};

} // namespace kelrin

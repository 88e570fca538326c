#include "protocol/LineReader.h"

#include <algorithm>
#include <cstring>

namespace kelrin {

void LineReader::append(std::string_view bytes) {
    if (m_start == m_buffer.size()) {
        m_buffer.clear();
        m_start = 0;
    } else if (m_start > 0) {
        m_buffer.erase(0, m_start);
        m_start = 0;
    }
    m_buffer.append(bytes);
}

LineReader::Result LineReader::next(std::string& line) {
    for (;;) {
        const char* begin = m_buffer.data() + m_start;
        if (m_skipping) {
            const auto* lf = static_cast<const char*>(std::memchr(begin, '\n', pending()));
            m_start = lf ? static_cast<std::size_t>(lf - m_buffer.data()) + 1 : m_buffer.size();
            if (!lf)
                return Result::NeedMore;
            m_skipping = false;
            continue;
        }
        // The limit counts the line itself; its CR LF may come on top.
        const std::size_t window = std::min(pending(), m_maxLine + 2);
        const auto* lf = static_cast<const char*>(std::memchr(begin, '\n', window));
        if (!lf) {
            const bool crMayFollow = pending() == m_maxLine + 1 && begin[m_maxLine] == '\r';
            if (pending() <= m_maxLine || crMayFollow)
                return Result::NeedMore;
            cut(line);
            return Result::Line;
        }
        std::size_t length = static_cast<std::size_t>(lf - begin);
        if (length > 0 && begin[length - 1] == '\r')
            --length;
        if (length > m_maxLine) {
            cut(line);
            return Result::Line;
        }
        line.assign(begin, length);
        m_start += static_cast<std::size_t>(lf - begin) + 1;
        return Result::Line;
    }
}

// A cut inside a UTF-8 character would turn the whole line into text of another encoding,
// so the cut moves back to the character's first byte.
void LineReader::cut(std::string& line) {
    const char* begin = m_buffer.data() + m_start;
    std::size_t keep = m_maxLine > kCutMark.size() ? m_maxLine - kCutMark.size() : 0;
    for (int back = 0; back < 3 && keep > 0 && (begin[keep] & 0xC0) == 0x80; ++back)
        --keep;
    line.assign(begin, keep);
    line += kCutMark;
    m_start += keep;
    m_skipping = true;
}

} // namespace kelrin

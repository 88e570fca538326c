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
    // The limit counts the line itself; its CR LF may come on top.
    const std::size_t window = std::min(pending(), m_maxLine + 2);
    const char* begin = m_buffer.data() + m_start;
    const auto* lf = static_cast<const char*>(std::memchr(begin, '\n', window));
    if (!lf) {
        const bool crMayFollow = pending() == m_maxLine + 1 && begin[m_maxLine] == '\r';
        return pending() > m_maxLine && !crMayFollow ? Result::TooLong : Result::NeedMore;
    }
    std::size_t length = static_cast<std::size_t>(lf - begin);
    if (length > 0 && begin[length - 1] == '\r')
        --length;
    if (length > m_maxLine)
        return Result::TooLong;
    line.assign(begin, length);
    m_start += static_cast<std::size_t>(lf - begin) + 1;
    return Result::Line;
}

} // namespace kelrin

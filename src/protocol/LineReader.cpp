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
    const std::size_t window = std::min(pending(), m_maxLine + 1);
    const char* begin = m_buffer.data() + m_start;
    const auto* lf = static_cast<const char*>(std::memchr(begin, '\n', window));
    if (!lf)
        return pending() > m_maxLine ? Result::TooLong : Result::NeedMore;
    std::size_t length = static_cast<std::size_t>(lf - begin);
    m_start += length + 1;
    if (length > 0 && begin[length - 1] == '\r')
        --length;
    line.assign(begin, length);
    return Result::Line;
}

} // namespace kelrin

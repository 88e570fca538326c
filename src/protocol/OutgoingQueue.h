#pragma once

#include <cstddef>
#include <deque>
#include <string>

namespace kelrin {

// The lines waiting for the send timer, first in first out, and how many bytes they hold.
class OutgoingQueue {
public:
    const std::deque<std::string>& lines() const { return m_lines; }
    bool empty() const { return m_lines.empty(); }
    std::size_t bytes() const { return m_bytes; }

    void push(const std::string& line) {
        m_lines.push_back(line);
        m_bytes += line.size();
    }
    std::string pop() {
        std::string line = std::move(m_lines.front());
        m_lines.pop_front();
        m_bytes -= line.size();
        return line;
    }
    void clear() {
        m_lines.clear();
        m_bytes = 0;
    }

private:
    std::deque<std::string> m_lines;
    std::size_t m_bytes = 0;
};

} // namespace kelrin

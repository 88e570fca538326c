#include "protocol/PortList.h"

#include "protocol/Decimal.h"

#include <algorithm>
#include <string>

namespace kelrin {

namespace {

constexpr int kDefaultPort = 6667;
constexpr int kLowestPort = 1;
constexpr int kHighestPort = 65535;
constexpr int kMaxPortsPerRange = 1000;

bool validPort(int port) {
    return port >= kLowestPort && port <= kHighestPort;
}

// A typo such as "6667-66690" must not turn into tens of thousands of attempts: a range that
// names something other than a port is dropped, and a range gives a thousand ports at most.
void addRange(std::vector<int>& ports, const std::string& startDigits, int end) {
    const auto start = parseInt32(startDigits);
    if (!start || !validPort(*start) || !validPort(end))
        return;
    for (int port = *start; port <= std::min(end, *start + kMaxPortsPerRange - 1); ++port)
        ports.push_back(port);
}

std::size_t digitRunLength(std::string_view text) {
    std::size_t length = 0;
    while (length < text.size() && text[length] >= '0' && text[length] <= '9')
        ++length;
    return length;
}

} // namespace

std::vector<int> ParsePortList(std::string_view text) {
    if (text.empty())
        return {kDefaultPort};
    std::vector<int> ports;
    std::string current;
    auto addCurrent = [&] {
        if (const auto port = parseInt32(current); port && validPort(*port))
            ports.push_back(*port);
        current.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            current += c;
            ++i;
        } else if (c == '-') {
            // The whole number after '-' ends the range; a missing one means the default port.
            const std::size_t length = digitRunLength(text.substr(i + 1));
            const int end =
                length == 0 ? kDefaultPort : parseInt32(text.substr(i + 1, length)).value_or(0);
            addRange(ports, current, end);
            current.clear();
            i += length + 1;
        } else {
            addCurrent();
            ++i;
        }
    }
    addCurrent();
    return ports;
}

} // namespace kelrin

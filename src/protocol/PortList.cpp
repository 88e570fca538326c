#include "protocol/PortList.h"

#include "protocol/Decimal.h"

#include <string>

namespace kelrin {

namespace {

constexpr int kDefaultPort = 6667;
// A range end is read from this many characters after the '-'; one more is skipped with them.
constexpr std::size_t kRangeEndWidth = 4;

void addRange(std::vector<int>& ports, const std::string& startDigits, int end) {
    const auto start = parseInt32(startDigits);
    if (!start)
        return;
    for (int port = *start; port <= end; ++port)
        ports.push_back(port);
}

} // namespace

std::vector<int> ParsePortList(std::string_view text) {
    if (text.empty())
        return {kDefaultPort};
    std::vector<int> ports;
    std::string current;
    auto addCurrent = [&] {
        if (const auto port = parseInt32(current))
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
            const int end = parseInt32(text.substr(i + 1, kRangeEndWidth)).value_or(kDefaultPort);
            addRange(ports, current, end);
            current.clear();
            i += kRangeEndWidth + 2;
        } else {
            addCurrent();
            ++i;
        }
    }
    addCurrent();
    return ports;
}

} // namespace kelrin

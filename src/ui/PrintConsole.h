#pragma once

#include <string>
#include <vector>

namespace kelrin {

class PrintTarget;

// Prints a window: a header line 1 mm from the left and top edges, then, five lines lower,
// every line one below the other, starting a new page (at the top margin) whenever the next
// line would not fit, so nothing is lost past the first page.
void PrintConsole(PrintTarget& target, const std::string& header,
                  const std::vector<std::string>& lines);

} // namespace kelrin

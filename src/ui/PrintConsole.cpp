#include "ui/PrintConsole.h"

#include "ui/PrintTarget.h"

#include <algorithm>

namespace kelrin {

void PrintConsole(PrintTarget& target, const std::string& header,
                  const std::vector<std::string>& lines) {
    const int margin = target.millimetre();
    const int lineHeight = std::max(1, target.lineHeight());
    const int bottom = target.pageHeight() - margin;
    target.drawText(margin, margin, header);
    int y = margin + 5 * lineHeight;
    for (const std::string& line : lines) {
        // A page always takes at least one line, however small it is.
        if (y + lineHeight > bottom && y > margin) {
            target.newPage();
            y = margin;
        }
        target.drawText(margin, y, line);
        y += lineHeight;
    }
}

} // namespace kelrin

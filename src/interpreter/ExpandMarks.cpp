// Passes 2 to 4 of identifier expansion: the joining marks. Each is one scan from the left,
// so a mark never finds the text another one made.
#include "interpreter/ExpansionPasses.h"

#include <algorithm>

namespace kelrin::expansion {

// "a $+ b" is "ab": the mark goes with the character on each side. At the start of the line
// there is none before it.
CommandText joinPlusMarks(const CommandText& line) {
    std::size_t mark = line.findCode("$+");
    if (mark == CommandText::npos)
        return line;
    CommandText out;
    std::size_t from = 0;
    for (; mark != CommandText::npos; mark = line.findCode("$+", from)) {
        out.append(line, from, mark - from);
        if (!out.empty())
            out.popBack();
        from = std::min(mark + 3, line.size());
    }
    out.append(line, from);
    return out;
}

void dropTrailingSpace(CommandText& line) {
    if (!line.empty() && line.isCodeAt(line.size() - 1, " "))
        line.popBack();
}

// "$# chan" is "#chan".
CommandText joinChannelMarks(const CommandText& line) {
    std::size_t mark = line.findCode("$#");
    if (mark == CommandText::npos)
        return line;
    CommandText out;
    std::size_t from = 0;
    for (; mark != CommandText::npos; mark = line.findCode("$#", from)) {
        out.append(line, from, mark - from);
        out.append('#');
        from = std::min(mark + 3, line.size());
    }
    out.append(line, from);
    return out;
}

} // namespace kelrin::expansion

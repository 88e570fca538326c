// Passes 2 to 4 of identifier expansion: the joining marks. Each is one scan from the left,
// so a mark never finds the text another one made.
#include "interpreter/ExpansionPasses.h"

namespace kelrin::expansion {

// "a $+ b" is "ab": the mark goes with the character on each side. At the start of the line
// there is none before it.
CommandText joinPlusMarks(const CommandText& line) {
    CommandText out;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (!line.isCodeAt(i, "$+")) {
            out.append(line, i, 1);
            continue;
        }
        if (!out.empty())
            out.popBack();
        i += 2;
    }
    return out;
}

void dropTrailingSpace(CommandText& line) {
    if (!line.empty() && line.isCodeAt(line.size() - 1, " "))
        line.popBack();
}

// "$# chan" is "#chan".
CommandText joinChannelMarks(const CommandText& line) {
    CommandText out;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (!line.isCodeAt(i, "$#")) {
            out.append(line, i, 1);
            continue;
        }
        out.append('#');
        i += 2;
    }
    return out;
}

} // namespace kelrin::expansion

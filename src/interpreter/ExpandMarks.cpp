// Passes 2 to 4 of identifier expansion: the joining marks. Each is one scan from the left,
// so a mark never finds the text another one made.
#include "base/TextCodec.h"
#include "interpreter/ExpansionPasses.h"

#include <algorithm>

namespace kelrin::expansion {

namespace {

// A line of valid UTF-8 is read in its characters, any other in bytes (Windows-1252), as
// where it is drawn.
std::size_t charLengthAt(std::string_view text, std::size_t at, bool utf8) {
    return utf8 ? nextCharOffset(text, at) - at : 1;
}

std::size_t charLengthBefore(std::string_view text, bool utf8) {
    std::size_t start = text.size() - 1;
    while (utf8 && start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
        --start;
    return text.size() - start;
}

} // namespace

// "a $+ b" is "ab": the mark goes with the character on each side. At the start of the line
// there is none before it.
CommandText joinPlusMarks(const CommandText& line) {
    std::size_t mark = line.findCode("$+");
    if (mark == CommandText::npos)
        return line;
    const bool utf8 = isValidUtf8(line.text());
    CommandText out;
    std::size_t from = 0;
    for (; mark != CommandText::npos; mark = line.findCode("$+", from)) {
        out.append(line, from, mark - from);
        if (!out.empty())
            out.popBack(charLengthBefore(out.text(), utf8));
        from = mark + 2;
        if (from < line.size())
            from += charLengthAt(line.text(), from, utf8);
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
